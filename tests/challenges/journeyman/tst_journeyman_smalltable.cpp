/*
 * Checks smallTableCell, which maps an atomic number from 1 to 118 to a column from 0 to 31 and a
 * row from 0 to 6, with columns 3 to 16 of rows 5 and 6 holding Ce to Lu and Th to Lr. It also
 * checks smallTableCellRect, which turns a cell into its pixel square on a SmallTableWidth by
 * SmallTableHeight canvas. Data rows pin chosen elements, and numbers outside the elements must
 * give no cell. A sweep over all 118 checks that every cell is distinct and lies inside the
 * canvas.
 */
#include "challenges/journeyman/SmallTable.h"

#include <QtTest>

using namespace journeyman;

class TestJourneymanSmallTable : public QObject
{
    Q_OBJECT

private slots:
    // Each row pins an element at a period edge or a block boundary. He, Ne and the other last
    // elements of each period share column 31. B, Al and Ga start column 26. Ti, Zr, Hf and Rf sit
    // at column 17, just after the inline series.
    void cellOfAtomicNumber_data()
    {
        QTest::addColumn<int>("atomicNumber");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("H") << 1 << 0 << 0;
        QTest::newRow("He") << 2 << 31 << 0;
        QTest::newRow("Li") << 3 << 0 << 1;
        QTest::newRow("Be") << 4 << 1 << 1;
        QTest::newRow("B") << 5 << 26 << 1;
        QTest::newRow("Ne") << 10 << 31 << 1;
        QTest::newRow("Na") << 11 << 0 << 2;
        QTest::newRow("Al") << 13 << 26 << 2;
        QTest::newRow("Ar") << 18 << 31 << 2;
        QTest::newRow("K") << 19 << 0 << 3;
        QTest::newRow("Sc") << 21 << 2 << 3;
        QTest::newRow("Ti") << 22 << 17 << 3;
        QTest::newRow("Zn") << 30 << 25 << 3;
        QTest::newRow("Ga") << 31 << 26 << 3;
        QTest::newRow("Kr") << 36 << 31 << 3;
        QTest::newRow("Rb") << 37 << 0 << 4;
        QTest::newRow("Y") << 39 << 2 << 4;
        QTest::newRow("Zr") << 40 << 17 << 4;
        QTest::newRow("Xe") << 54 << 31 << 4;
        QTest::newRow("Cs") << 55 << 0 << 5;
        QTest::newRow("La") << 57 << 2 << 5;
        QTest::newRow("Ce") << 58 << 3 << 5;
        QTest::newRow("Lu") << 71 << 16 << 5;
        QTest::newRow("Hf") << 72 << 17 << 5;
        QTest::newRow("Rn") << 86 << 31 << 5;
        QTest::newRow("Fr") << 87 << 0 << 6;
        QTest::newRow("Ac") << 89 << 2 << 6;
        QTest::newRow("Th") << 90 << 3 << 6;
        QTest::newRow("Lr") << 103 << 16 << 6;
        QTest::newRow("Rf") << 104 << 17 << 6;
        QTest::newRow("Og") << 118 << 31 << 6;
    }
    void cellOfAtomicNumber()
    {
        QFETCH(int, atomicNumber);
        QFETCH(int, column);
        QFETCH(int, row);
        const std::optional<SmallTableCell> cell = smallTableCell(atomicNumber);
        // QVERIFY on the optional stops the row before the dereferences below if the number has no
        // cell.
        QVERIFY(cell);
        QCOMPARE(cell->column, column);
        QCOMPARE(cell->row, row);
    }

    void noCellOutsideTheElements_data()
    {
        QTest::addColumn<int>("atomicNumber");
        // Zero, a negative, 119 and both int extremes must all give an empty optional.
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("119") << 119;
        QTest::newRow("lowest") << std::numeric_limits<int>::min();
        QTest::newRow("highest") << std::numeric_limits<int>::max();
    }
    void noCellOutsideTheElements()
    {
        QFETCH(int, atomicNumber);
        QVERIFY(!smallTableCell(atomicNumber));
    }

    void cellSquares_data()
    {
        QTest::addColumn<int>("atomicNumber");
        QTest::addColumn<QRect>("square");
        // Cells lie on a 9-pixel pitch and are 8 pixels square, with inclusive corners. La at
        // column 2, row 5 spans 18 to 25 and 45 to 52. Og at column 31, row 6 spans 279 to 286 and
        // 54 to 61, so the canvas is 31*9+8 = 287 wide and 6*9+8 = 62 high.
        QTest::newRow("La") << 57 << QRect(QPoint(18, 45), QPoint(25, 52));
        QTest::newRow("Og, the last pixels") << 118 << QRect(QPoint(279, 54), QPoint(286, 61));
        QTest::newRow("H, the first pixels") << 1 << QRect(0, 0, 8, 8);
    }
    void cellSquares()
    {
        QFETCH(int, atomicNumber);
        QFETCH(QRect, square);
        // Every data row uses a number that has a cell, so the optional is dereferenced without a
        // check.
        QCOMPARE(smallTableCellRect(*smallTableCell(atomicNumber)), square);
        QCOMPARE(SmallTableWidth, 287);
        QCOMPARE(SmallTableHeight, 62);
    }

    // Every element has a cell of its own, inside the canvas, and the
    // columns 3 to 16 of periods 4 and 5 stay empty.
    void everyElementHasItsOwnCell()
    {
        // Holds the (column, row) pairs already handed out; a repeat would mean two elements share
        // one square.
        QSet<QPair<int, int>> seen;
        const QRect canvas(0, 0, SmallTableWidth, SmallTableHeight);
        for (int z = 1; z <= 118; ++z) {
            const std::optional<SmallTableCell> cell = smallTableCell(z);
            QVERIFY(cell);
            // The atomic number is the failure message, so a square outside the canvas names its
            // element.
            QVERIFY2(canvas.contains(smallTableCellRect(*cell)), qPrintable(QString::number(z)));
            QVERIFY(!seen.contains({cell->column, cell->row}));
            seen.insert({cell->column, cell->row});
            if (cell->row == 3 || cell->row == 4)
                QVERIFY(cell->column < 3 || cell->column > 16);
        }
    }
};

// No QApplication is created, because these tests only call plain functions and compare QRect
// values.
QTEST_APPLESS_MAIN(TestJourneymanSmallTable)
#include "tst_journeyman_smalltable.moc"
