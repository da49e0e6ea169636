/*
 * Checks the American-to-British spelling translation against the global translation table and a
 * plain replace-all helper. Qt runs the slots in the order they are declared, and they share that
 * table. The first slot relies on the table not yet being built, buildFillsTheTable builds it, and
 * followsChangesOfTheTable edits one row and then rebuilds it. sameAsReplacingRowByRow takes its
 * word pieces from the built table. The test fixes the rules of the translation: only lower-case
 * and title-case forms are replaced, every occurrence changes, the caller's string is left alone,
 * and a second pass changes nothing.
 */
#include "data/British.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The translation done the plain way: for each row in order, a replace-all
// of the lower-case and then of the title-case form.
QString replaceAllRowByRow(QString text)
{
    // Column 1 holds the American form and column 0 the British one, so each replace call turns
    // column 1 into column 0.
    const TextTable &t = british::BritishTranslationTable;
    // Upper-cases only the first character, so "sulfur" becomes "Sulfur". An empty word stays
    // empty because left(1) and mid(1) are both empty.
    const auto title = [](const QString &w) { return w.left(1).toUpper() + w.mid(1); };
    // Rows are applied one after another, so a later row sees the output of earlier ones; the
    // translation under test must give the same result as this order.
    for (int r = 0; r < t.rowCount(); ++r) {
        text.replace(t(r, 1), t(r, 0), Qt::CaseSensitive);
        text.replace(title(t(r, 1)), title(t(r, 0)), Qt::CaseSensitive);
    }
    return text;
}

} // namespace

// Each private slot is one test case, and a slot named with the _data suffix supplies the rows for
// the slot of the same name without it.
class TestBritish : public QObject
{
    Q_OBJECT

private slots:
    // Before the table is built nothing is translated; this runs first.
    void nothingBeforeTheTableIsBuilt()
    {
        // No rows exist yet, so even words that appear in the table come back unchanged.
        QCOMPARE(british::britishTranslate(QStringLiteral("sulfur color")),
                 QStringLiteral("sulfur color"));
    }

    void buildFillsTheTable()
    {
        british::britishBuildTranslationTable();
        // Building again must not append rows, which the row count of 13 below confirms.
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
        // Only the lower-case and title-case forms are replaced, so all-capital and mixed-case
        // words pass through.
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
        // Lines are separated by CR alone, and empty lines between them must survive.
        QTest::newRow("several lines") << "sulfur\rcolor\r\rodor\r" << "sulphur\rcolour\r\rodour\r";
        QTest::newRow("every occurrence") << "sulfur sulfur Sulfur" << "sulphur sulphur Sulphur";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("nothing to change") << "iron (III) chloride" << "iron (III) chloride";
    }
    void translate()
    {
        QFETCH(QString, american);
        QFETCH(QString, british);
        // Keeps a copy so the next check can show that translating did not alter the caller's
        // string.
        const QString argument = american;
        QCOMPARE(british::britishTranslate(american), british);
        QCOMPARE(american, argument);
        // Translating twice gives the same as once.
        QCOMPARE(british::britishTranslate(british), british);
    }

    // The translation follows the table as it stands, also for words the
    // built table does not hold (one letter, or not plain ASCII).
    void followsChangesOfTheTable_data()
    {
        QTest::addColumn<QString>("american");
        QTest::addColumn<QString>("british");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII word") << "gray" << "grey" << "Gray gray color";
        QTest::newRow("one letter") << "z" << "s" << "organize Zone color";
        QTest::newRow("accented") << u"é"_qs << "e" << u"émigré colored"_qs;
    }
    void followsChangesOfTheTable()
    {
        QFETCH(QString, american);
        QFETCH(QString, british);
        QFETCH(QString, text);
        // Rebuilds first, so row 5 starts from the built contents whatever an earlier row of data
        // left behind.
        british::britishBuildTranslationTable();
        british::BritishTranslationTable.set(5, 1, american);
        british::BritishTranslationTable.set(5, 0, british);
        // Translates before the table is restored, because the point is that the edited row takes
        // effect at once.
        const QString translated = british::britishTranslate(text);
        const QString expected = replaceAllRowByRow(text);
        // Restores the table before any check, since a failing QCOMPARE returns from the slot and
        // would otherwise leave row 5 edited for later slots.
        british::britishBuildTranslationTable();
        QCOMPARE(translated, expected);
        // Guards against data rows that the edited row would not change at all, which would make
        // the comparison above pass trivially.
        QVERIFY(translated != text);
        // Confirms the rebuilt table translates normally again.
        QCOMPARE(british::britishTranslate(QStringLiteral("center")), QStringLiteral("centre"));
    }

    // Texts packed with the table's words, whole and in pieces, in both
    // cases, against the plain row-by-row replace-alls.
    void sameAsReplacingRowByRow()
    {
        const TextTable &t = british::BritishTranslationTable;
        // Separators and common suffixes, so that words from the table are followed by endings or
        // run into each other.
        QStringList pieces{" ", "\r", "-", "ed", "s", "ic", "less", "ite", "ane", "ous"};
        for (int r = 0; r < t.rowCount(); ++r) {
            for (int c = 0; c < 2; ++c) {
                const QString word = t(r, c);
                // Adds each word in lower and title case, and every split of it into a prefix and
                // a suffix. For "sulfur" that gives "s"/"ulfur" through "sulfu"/"r", so random
                // texts can reassemble words across piece boundaries.
                for (const QString &w : {word, word.left(1).toUpper() + word.mid(1)}) {
                    pieces << w;
                    for (int k = 1; k < w.size(); ++k)
                        pieces << w.left(k) << w.mid(k);
                }
            }
        }
        // A fixed seed gives the same 20000 texts on every run, so a failure can be reproduced.
        QRandomGenerator generator(20240611);
        for (int n = 0; n < 20000; ++n) {
            QString text;
            // bounded(1, 8) yields 1 to 7 pieces, since its upper bound is exclusive.
            const int count = generator.bounded(1, 8);
            for (int k = 0; k < count; ++k)
                text += pieces.at(generator.bounded(int(pieces.size())));
            QCOMPARE(british::britishTranslate(text), replaceAllRowByRow(text));
        }
    }
};

// Builds a main() that runs the slots without creating any QApplication.
QTEST_APPLESS_MAIN(TestBritish)
#include "tst_british.moc"
