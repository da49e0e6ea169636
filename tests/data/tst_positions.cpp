/*
 * Drives a Positions<quint8> through appends, a change of the last value with setLast, a copy and
 * a clear. After these steps it checks every value read back through at(), operator[] and last().
 * The data rows put the first value that no longer fits in a byte at different points: never,
 * partway, at the very first append, or through setLast.
 */
#include "data/Positions.h"

#include <QtTest>

// Positions kept in a narrow type while they fit, at full size from the
// first one that does not; one byte here, so that the change is reached.
class TestPositions : public QObject
{
    Q_OBJECT

private:
    // Reads every element through at(), so the whole stored sequence can be compared as one list.
    static QList<qsizetype> valuesOf(const Positions<quint8> &positions)
    {
        QList<qsizetype> out;
        for (qsizetype i = 0; i < positions.size(); ++i)
            out << positions.at(i);
        return out;
    }

private slots:
    void keptWhateverTheirSize_data()
    {
        QTest::addColumn<QList<qsizetype>>("appended");
        QTest::addColumn<qsizetype>("movedLast"); // -1: the last one stays
        QTest::addColumn<QList<qsizetype>>("appendedAfter");
        QTest::addColumn<QList<qsizetype>>("expected");
        QTest::newRow("all narrow") << QList<qsizetype>{0, 7, 255} << qsizetype(-1) << QList<qsizetype>{}
                                    << QList<qsizetype>{0, 7, 255};
        // 256 is the first value above quint8's top of 255, so it is the value that forces the
        // wide storage. The later 3 must still come back unchanged.
        QTest::newRow("one beyond") << QList<qsizetype>{0, 200, 256} << qsizetype(-1)
                                    << QList<qsizetype>{3, 70000} << QList<qsizetype>{0, 200, 256, 3, 70000};
        QTest::newRow("the first beyond") << QList<qsizetype>{1LL << 40} << qsizetype(-1)
                                          << QList<qsizetype>{1} << QList<qsizetype>{1LL << 40, 1};
        // setLast replaces the last appended value (10) rather than adding one. 250 still fits a
        // byte and 300 does not. In the last row the values are already wider than a byte because
        // of 1000, before 20 is set.
        QTest::newRow("last moved within") << QList<qsizetype>{0, 10} << qsizetype(250) << QList<qsizetype>{5}
                                           << QList<qsizetype>{0, 250, 5};
        QTest::newRow("last moved beyond") << QList<qsizetype>{0, 10} << qsizetype(300) << QList<qsizetype>{5}
                                           << QList<qsizetype>{0, 300, 5};
        QTest::newRow("last moved when wide") << QList<qsizetype>{0, 1000} << qsizetype(20)
                                              << QList<qsizetype>{4096} << QList<qsizetype>{0, 20, 4096};
    }
    void keptWhateverTheirSize()
    {
        QFETCH(QList<qsizetype>, appended);
        QFETCH(qsizetype, movedLast);
        QFETCH(QList<qsizetype>, appendedAfter);
        QFETCH(QList<qsizetype>, expected);
        Positions<quint8> positions;
        QVERIFY(positions.isEmpty());
        // reserve comes before any append, so it is exercised while the storage is still empty.
        positions.reserve(4);
        for (qsizetype p : appended)
            positions.append(p);
        if (movedLast >= 0)
            positions.setLast(movedLast);
        for (qsizetype p : appendedAfter)
            positions.append(p);
        QCOMPARE(valuesOf(positions), expected);
        QCOMPARE(positions.last(), expected.last());
        QCOMPARE(positions[0], expected.first());

        // Copies keep them; cleared, narrow ones are kept again.
        const Positions<quint8> copy = positions;
        positions.clear();
        QVERIFY(positions.isEmpty());
        // The copy is read after the original has been cleared, so its values must not be affected
        // by that clear.
        QCOMPARE(valuesOf(copy), expected);
        positions.append(9);
        positions.append(255);
        QCOMPARE(valuesOf(positions), (QList<qsizetype>{9, 255}));
    }
};

QTEST_APPLESS_MAIN(TestPositions)
#include "tst_positions.moc"
