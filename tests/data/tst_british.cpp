#include "data/British.h"

#include <QtTest>

class TestBritish : public QObject
{
    Q_OBJECT

private slots:
    // Before the table is built nothing is translated; this runs first.
    void nothingBeforeTheTableIsBuilt()
    {
        QCOMPARE(british::britishTranslate(QStringLiteral("sulfur color")),
                 QStringLiteral("sulfur color"));
    }

    void buildFillsTheTable()
    {
        british::britishBuildTranslationTable();
        british::britishBuildTranslationTable(); // a second build writes the same
        const TextTable &t = british::BritishTranslationTable;
        QCOMPARE(t.rowCount(), 13);
        QCOMPARE(t(0, 0), QStringLiteral("sulphur"));
        QCOMPARE(t(0, 1), QStringLiteral("sulfur"));
        QCOMPARE(t(12, 0), QStringLiteral("sulphite"));
        QCOMPARE(t(12, 1), QStringLiteral("sulfite"));
        for (int r = 0; r < 13; ++r) {
            QVERIFY(!t(r, 0).isEmpty());
            QVERIFY(!t(r, 1).isEmpty());
        }
    }

    void translate_data()
    {
        QTest::addColumn<QString>("american");
        QTest::addColumn<QString>("british");
        QTest::newRow("sulfur") << "sulfur" << "sulphur";
        QTest::newRow("title case") << "Sulfur dioxide" << "Sulphur dioxide";
        QTest::newRow("capitals stay") << "SULFUR" << "SULFUR";
        QTest::newRow("mixed case stays") << "sULFUR sUlfur" << "sULFUR sUlfur";
        QTest::newRow("aluminum chloride") << "aluminum chloride" << "aluminium chloride";
        QTest::newRow("Cesium") << "Cesium" << "Caesium";
        QTest::newRow("hydrogen sulfide") << "hydrogen sulfide" << "hydrogen sulphide";
        QTest::newRow("inside a word") << "sulfuric acid" << "sulphuric acid";
        QTest::newRow("bisulfite") << "bisulfite" << "bisulphite";
        QTest::newRow("Thiosulfate") << "Thiosulfate" << "Thiosulphate";
        QTest::newRow("Colored") << "Colored" << "Coloured";
        QTest::newRow("colorless") << "colorless" << "colourless";
        QTest::newRow("odorless") << "odorless" << "odourless";
        QTest::newRow("every row") << "center vapor theater favorite Sulfate sulfite"
                                   << "centre vapour theatre favourite Sulphate sulphite";
        QTest::newRow("already British") << "aluminium sulphate caesium coloured"
                                         << "aluminium sulphate caesium coloured";
        QTest::newRow("several lines") << "sulfur\rcolor\r\rodor\r" << "sulphur\rcolour\r\rodour\r";
        QTest::newRow("every occurrence") << "sulfur sulfur Sulfur" << "sulphur sulphur Sulphur";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("nothing to change") << "iron (III) chloride" << "iron (III) chloride";
    }
    void translate()
    {
        QFETCH(QString, american);
        QFETCH(QString, british);
        const QString argument = american;
        QCOMPARE(british::britishTranslate(american), british);
        QCOMPARE(american, argument);
        // Translating twice gives the same as once.
        QCOMPARE(british::britishTranslate(british), british);
    }
};

QTEST_APPLESS_MAIN(TestBritish)
#include "tst_british.moc"
