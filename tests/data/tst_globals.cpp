/*
 * Checks the starting values of the shared Globals state, that resetToInitialState undoes writes
 * made to it, that a TextTable drops writes outside its bounds, and the values drawn from the
 * ScriptedRandom and SystemRandom number sources. Each test that touches Globals creates a
 * TestSupport::GlobalsGuard first.
 */
#include "TestSupport.h"
#include "data/Globals.h"

#include <QtTest>

class TestGlobals : public QObject
{
    Q_OBJECT

private slots:
    void initialState()
    {
        TestSupport::GlobalsGuard guard;
        QCOMPARE(Globals::c1number, 0);
        QVERIFY(Globals::prefPrefPass.isEmpty());
        QVERIFY(!Globals::globalOpenToLicense);
        QVERIFY(!Globals::globalRandom);
        QCOMPARE(Globals::scoreFile.size(), 1);
        QCOMPARE(Globals::eGeneral.upperBound(), 117);
        QCOMPARE(Globals::eConfig.columnCount(), 9);
        QCOMPARE(Globals::eCommonCovalent.rowCount(), 201);
        QCOMPARE(Globals::ePosIons.rowCount(), 101);
        QCOMPARE(Globals::eEnglish.size(), 118);
        QCOMPARE(Globals::previousQEasy, QList<int>{0});
    }

    void resetUndoesWrites()
    {
        TestSupport::GlobalsGuard guard;
        // Each write below changes a different kind of member (a table cell, two lists and a
        // string), so the reset is checked for each kind.
        Globals::eGeneral.set(117, 4, QStringLiteral("Y"));
        Globals::scoreFile.append(QStringLiteral("1"));
        Globals::previousEWizard.append(3);
        Globals::c7PosIons = QStringLiteral("x");
        Globals::resetToInitialState();
        QVERIFY(Globals::eGeneral(117, 4).isEmpty());
        QCOMPARE(Globals::scoreFile.size(), 1);
        QCOMPARE(Globals::previousEWizard.size(), 1);
        QVERIFY(Globals::c7PosIons.isEmpty());
    }

    void tableIgnoresWritesOutside()
    {
        // Judging by which writes must be dropped, the table has two rows and three columns: row 2
        // and column 3 are one past the end, and a negative row is out as well. Reads outside the
        // table return an empty string rather than failing.
        TextTable t(2, 3);
        t.set(2, 0, QStringLiteral("x"));
        t.set(0, 3, QStringLiteral("x"));
        t.set(-1, 0, QStringLiteral("x"));
        t.set(1, 2, QStringLiteral("kept"));
        QCOMPARE(t(1, 2), QStringLiteral("kept"));
        QVERIFY(t(2, 0).isEmpty());
        QVERIFY(t(0, 3).isEmpty());
    }

    // The expected draws are lo plus the fraction times the four values in 3..6, rounded down:
    // 0.2499 × 4 = 0.9996 gives 3, 0.25 × 4 = 1 gives 4, and 0.9999999 gives 6.
    void randomInRangeCoversEnds_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("expected");
        QTest::newRow("lowest") << 0.0 << 3;
        QTest::newRow("just below a step") << 0.2499 << 3;
        QTest::newRow("second") << 0.25 << 4;
        QTest::newRow("highest") << 0.9999999 << 6;
    }
    void randomInRangeCoversEnds()
    {
        QFETCH(double, fraction);
        QFETCH(int, expected);
        ScriptedRandom r({fraction});
        QCOMPARE(r.inRange(3, 6), expected);
    }

    void systemRandomStaysInRange()
    {
        // The seed is fixed. 2000 draws over five values average 400 each, and every value must
        // come up more than 300 times.
        SystemRandom r(42);
        QList<int> seen(5, 0);
        for (int i = 0; i < 2000; ++i) {
            const int v = r.inRange(0, 4);
            QVERIFY(v >= 0 && v <= 4);
            ++seen[v];
        }
        for (int count : seen)
            QVERIFY(count > 300);
    }
};

QTEST_APPLESS_MAIN(TestGlobals)
#include "tst_globals.moc"
