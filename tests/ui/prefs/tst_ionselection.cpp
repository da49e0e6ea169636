/*
 * Tests the ion checklist that IonSelection builds from the positive and negative ion tables. Each
 * test fills a fresh list through builtIn(), which reads the global tables that initTestCase
 * loads, so those tables must be loaded before any slot runs. The tests then tick rows by hand,
 * with the quick-selection calls, or from a tab-separated stored string. They check the rows and
 * ticks that result, the British and American respelling of names, and the positive and negative
 * strings that storedLists() produces from the ticks.
 */
#include "PrefsTestData.h"
#include "TestSupport.h"
#include "challenges/blacksmith/IonLookup.h"
#include "data/Globals.h"
#include "ui/prefs/IonSelection.h"

#include <QtTest>

using prefs::IonSelection;
using prefs::Spelling;

namespace {

// Paired by index with BritishForms: entry i here and entry i there are the two spellings of the
// same ion, and these are the only names the respelling tests expect to change.
const QStringList AmericanForms{"aluminum", "sulfate", "thiosulfate", "cesium",
                                "sulfide", "hydrogen sulfate", "sulfite"};
const QStringList BritishForms{"aluminium", "sulphate", "thiosulphate", "caesium",
                               "sulphide", "hydrogen sulphate", "sulphite"};

// Collects names in row order, not tick order, so callers can compare against an ordered list.
QStringList names(const IonSelection &list, bool checked)
{
    QStringList out;
    for (const IonSelection::Row &row : list.rows()) {
        if (row.checked == checked)
            out << row.name;
    }
    return out;
}

// Linear, case-sensitive search that returns the first exact match, or -1 when no row carries the
// name.
int rowNamed(const IonSelection &list, const QString &name)
{
    for (int r = 0; r < list.size(); ++r) {
        if (list.rows().at(r).name == name)
            return r;
    }
    return -1;
}

// Ticks rows by their shown name; a name missing from the list fails with that name in the message
// instead of ticking a wrong row.
void tick(IonSelection &list, const QStringList &ticked)
{
    for (const QString &name : ticked) {
        const int r = rowNamed(list, name);
        QVERIFY2(r >= 0, qPrintable(name));
        list.setChecked(r, true);
    }
}

} // namespace

class TestIonSelection : public QObject
{
    Q_OBJECT

private:
    // Respelling happens after fill, so the British list keeps the same rows and row order as the
    // American one and differs only in names.
    IonSelection builtIn(Spelling spelling = Spelling::American) const
    {
        IonSelection list;
        list.fill(Globals::ePosIons, Globals::eNegIons);
        if (spelling == Spelling::British)
            list.respell(Spelling::British);
        return list;
    }

private slots:
    void initTestCase() { PrefsTestData::loadBuiltInData(); }
    void cleanupTestCase() { blacksmith::setBritishTranslator({}); }

    // Rows 0 to 32 come from the positive table and rows 33 to 68 from the negative table, so the
    // list has 33 + 36 = 69 rows. Each symbol is shown as the table's symbol followed by its
    // charge in brackets.
    void rowsComeFromBothTablesInTheirOrder_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("positive");
        QTest::newRow("first") << 0 << "Al (3+)" << "aluminum" << true;
        QTest::newRow("ammonium") << 1 << "NH4 (1+)" << "ammonium" << true;
        QTest::newRow("mercury (I)") << 22 << "Hg2 (2+)" << "mercury (I)" << true;
        QTest::newRow("last positive") << 32 << "Zn (2+)" << "zinc" << true;
        QTest::newRow("first negative") << 33 << "CH3COO (1-)" << "acetate" << false;
        QTest::newRow("dichromate") << 42 << "Cr2O7 (2-)" << "dichromate" << false;
        QTest::newRow("last") << 68 << "S2O3 (2-)" << "thiosulfate" << false;
    }
    void rowsComeFromBothTablesInTheirOrder()
    {
        QFETCH(int, row);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QFETCH(bool, positive);
        const IonSelection list = builtIn();
        // A freshly filled list has every row unticked.
        QCOMPARE(list.size(), 69);
        QCOMPARE(list.rows().at(row).symbol, symbol);
        QCOMPARE(list.rows().at(row).name, name);
        QCOMPARE(IonSelection::isPositive(list.rows().at(row)), positive);
        QCOMPARE(list.checkedCount(), 0);
    }

    // Every row of a table is looked at: a row without a name in the middle
    // adds nothing and ends nothing.
    void rowsWithoutANameArePassedOver()
    {
        TextTable positive(5, 4);
        TextTable negative(5, 4);
        positive.set(1, 0, QStringLiteral("sodium"));
        positive.set(1, 1, QStringLiteral("1+"));
        positive.set(1, 2, QStringLiteral("Na"));
        positive.set(3, 0, QStringLiteral("zinc"));
        positive.set(3, 1, QStringLiteral("2+"));
        positive.set(3, 2, QStringLiteral("Zn"));
        negative.set(4, 0, QStringLiteral("oxide"));
        negative.set(4, 1, QStringLiteral("2-"));
        negative.set(4, 2, QStringLiteral("O"));
        IonSelection list;
        list.fill(positive, negative);
        QCOMPARE(names(list, false), QStringList({"sodium", "zinc", "oxide"}));
        // Sodium, zinc and oxide sit in table rows 1, 3 and 4, but blank rows are skipped, so
        // oxide lands at list row 2. Its symbol is built as "O" + " (" + "2-" + ")".
        QCOMPARE(list.rows().at(2).symbol, QStringLiteral("O (2-)"));
    }

    void quickSelections_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("unticked");
        QTest::newRow("All Ions") << 0 << 69 << QStringList{"aluminum", "cyanide", "thiosulfate"}
                                  << QStringList{};
        // CN counts as polyatomic, as everywhere else in the program.
        QTest::newRow("Only Polyatomic Ions")
            << 1 << 31
            << QStringList{"ammonium", "mercury (I)", "cyanide", "hydroxide", "hypochlorite", "acetate",
                           "thiosulfate"}
            << QStringList{"aluminum", "mercury (II)", "bromide", "chloride", "oxide", "sulfide"};
        QTest::newRow("No Polyatomic Ions")
            << 2 << 38
            << QStringList{"aluminum", "mercury (II)", "bromide", "chloride", "fluoride", "hydride",
                           "iodide", "oxide", "sulfide"}
            << QStringList{"ammonium", "mercury (I)", "cyanide", "hydroxide", "hypochlorite"};
    }
    void quickSelections()
    {
        QFETCH(int, button);
        QFETCH(int, count);
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, unticked);
        IonSelection list = builtIn();
        // Each replaces whatever was ticked before.
        list.applySelection(QStringLiteral("aluminum\tcyanide\tbromide"));
        // The button index maps as 0 = All, 1 = Only Polyatomic and any other value = No
        // Polyatomic.
        switch (button) {
        case 0:
            list.checkAll();
            break;
        case 1:
            list.checkOnlyPolyatomic();
            break;
        default:
            list.checkNoPolyatomic();
            break;
        }
        QCOMPARE(list.checkedCount(), count);
        const QStringList on = names(list, true);
        for (const QString &name : ticked)
            QVERIFY2(on.contains(name), qPrintable(name));
        for (const QString &name : unticked)
            QVERIFY2(!on.contains(name), qPrintable(name));
    }

    void onlyAndNoPolyatomicSplitTheList()
    {
        IonSelection only = builtIn();
        only.checkOnlyPolyatomic();
        IonSelection none = builtIn();
        none.checkNoPolyatomic();
        // Every row is ticked by exactly one of the two buttons, which is why 31 + 38 adds up to
        // all 69 rows.
        for (int r = 0; r < only.size(); ++r)
            QVERIFY(only.rows().at(r).checked != none.rows().at(r).checked);
    }

    void storedSelectionTicksItsRows_data()
    {
        QTest::addColumn<bool>("britishList");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("ticked");
        // Matching ignores letter case but not blanks: "ALUMINUM" ticks aluminum, while "
        // aluminum" ticks nothing. Repeated names, empty fields and unknown names add no extra
        // ticks, and "sulfate" does not also tick "hydrogen sulfate" or "thiosulfate".
        QTest::newRow("empty") << false << "" << QStringList{};
        QTest::newRow("capitals") << false << "ALUMINUM" << QStringList{"aluminum"};
        QTest::newRow("leading blank") << false << " aluminum" << QStringList{};
        QTest::newRow("trailing blank") << false << "aluminum " << QStringList{};
        QTest::newRow("twice") << false << "zinc\tzinc" << QStringList{"zinc"};
        QTest::newRow("empty field between tabs") << false << "aluminum\t\tzinc"
                                                  << QStringList{"aluminum", "zinc"};
        QTest::newRow("unknown name") << false << "unobtainium\tzinc" << QStringList{"zinc"};
        QTest::newRow("whole names only") << false << "sulfate" << QStringList{"sulfate"};
        QTest::newRow("both signs, list order kept")
            << false << "oxide\tsodium" << QStringList{"sodium", "oxide"};
        // A list stored under the other spelling keeps its ions.
        QTest::newRow("British names, American list")
            << false << "aluminium\tcaesium\tsulphate\tthiosulphate\thydrogen sulphate\tsulphide\tsulphite"
            << QStringList{"aluminum", "cesium", "hydrogen sulfate", "sulfate", "sulfide", "sulfite",
                           "thiosulfate"};
        QTest::newRow("American names, British list")
            << true << "aluminum\tcesium\tsulfate\tthiosulfate\thydrogen sulfate\tsulfide\tsulfite"
            << QStringList{"aluminium", "caesium", "hydrogen sulphate", "sulphate", "sulphide",
                           "sulphite", "thiosulphate"};
        QTest::newRow("British names, British list")
            << true << "Aluminium\tzinc" << QStringList{"aluminium", "zinc"};
    }
    void storedSelectionTicksItsRows()
    {
        QFETCH(bool, britishList);
        QFETCH(QString, stored);
        QFETCH(QStringList, ticked);
        IonSelection list = builtIn(britishList ? Spelling::British : Spelling::American);
        // Everything is ticked first, so any row the stored string does not name must come out
        // unticked. An empty string therefore clears the list.
        list.checkAll();
        list.applySelection(stored);
        // Compared in row order, which is why "oxide\tsodium" yields sodium before oxide.
        QCOMPARE(names(list, true), ticked);
    }

    void defaultListsTickTheir54RowsInEitherSpelling_data()
    {
        QTest::addColumn<bool>("britishList");
        QTest::addColumn<QStringList>("unticked");
        const QStringList positive{"antimony", "barium", "bismuth", "cadmium", "gold (I)", "gold (III)"};
        QTest::newRow("American") << false
                                  << positive + QStringList{"borate", "borohydride", "cyanide", "formate",
                                                            "oxalate", "pyroborate", "pyrophosphate",
                                                            "tetraborate", "thiosulfate"};
        QTest::newRow("British") << true
                                 << positive + QStringList{"borate", "borohydride", "cyanide", "formate",
                                                           "oxalate", "pyroborate", "pyrophosphate",
                                                           "tetraborate", "thiosulphate"};
    }
    void defaultListsTickTheir54RowsInEitherSpelling()
    {
        QFETCH(bool, britishList);
        QFETCH(QStringList, unticked);
        IonSelection list = builtIn(britishList ? Spelling::British : Spelling::American);
        // The two default strings are joined with a tab into one selection. Of the 69 rows, 54 are
        // ticked and 15 are left: 6 positive and 9 negative, as listed in the data.
        list.applySelection(blacksmith::defaultPosIons() + QLatin1Char('\t')
                            + blacksmith::defaultNegIons());
        QCOMPARE(list.checkedCount(), 54);
        QCOMPARE(names(list, false), unticked);
    }

    void respellingChangesTheSevenNamesOnly_data()
    {
        QTest::addColumn<int>("pair");
        for (int i = 0; i < AmericanForms.size(); ++i)
            QTest::newRow(qPrintable(AmericanForms.at(i))) << i;
    }
    void respellingChangesTheSevenNamesOnly()
    {
        QFETCH(int, pair);
        IonSelection list = builtIn();
        // Copied before anything is ticked, so the original has the American names and no ticks.
        const IonSelection original = list;
        const int row = rowNamed(list, AmericanForms.at(pair));
        QVERIFY(row >= 0);
        list.setChecked(row, true);

        list.respell(Spelling::British);
        // The row keeps its place and its tick, and only the name changes to the paired British
        // form.
        QCOMPARE(list.rows().at(row).name, BritishForms.at(pair));
        QVERIFY(list.rows().at(row).checked);
        QCOMPARE(list.rows().at(row).symbol, original.rows().at(row).symbol);
        // Respelling twice changes nothing more.
        const IonSelection once = list;
        list.respell(Spelling::British);
        for (int r = 0; r < list.size(); ++r)
            QCOMPARE(list.rows().at(r).name, once.rows().at(r).name);

        list.respell(Spelling::American);
        for (int r = 0; r < list.size(); ++r)
            QCOMPARE(list.rows().at(r).name, original.rows().at(r).name);
        // The single tick made above has survived respelling to British and back to American.
        QCOMPARE(list.checkedCount(), 1);
    }

    void respellingLeavesOtherNames()
    {
        IonSelection list = builtIn();
        list.respell(Spelling::British);
        int changed = 0;
        const IonSelection american = builtIn();
        for (int r = 0; r < list.size(); ++r)
            changed += list.rows().at(r).name != american.rows().at(r).name ? 1 : 0;
        // Exactly seven names differ between the two spellings, matching the size of the paired
        // lists.
        QCOMPARE(changed, 7);
        // Respelling renames a row in place, so "hydrogen sulphate" sits at the same row index as
        // "hydrogen sulfate".
        QCOMPARE(rowNamed(list, QStringLiteral("hydrogen sulphate")), rowNamed(american, "hydrogen sulfate"));
    }

    void storedListsFromTheTicks_data()
    {
        QTest::addColumn<bool>("britishList");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("positive");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<bool>("tooFew");
        const QString defaultsPos = blacksmith::defaultPosIons();
        const QString defaultsNeg = blacksmith::defaultNegIons();
        // With fewer than five ticks, tooFew is set and both strings fall back to the defaults.
        // Zero and four ticks both take this path.
        QTest::newRow("none") << false << QStringList{} << defaultsPos << defaultsNeg << true;
        QTest::newRow("four") << false << QStringList{"zinc", "oxide", "sodium", "iodide"} << defaultsPos
                              << defaultsNeg << true;
        // The strings follow row order, not tick order: zinc, sodium and aluminum are ticked in
        // that order but are stored as "aluminum\tsodium\tzinc". The negative ions are split out
        // into their own string.
        QTest::newRow("five, in row order") << false
                                            << QStringList{"zinc", "oxide", "sodium", "iodide", "aluminum"}
                                            << "aluminum\tsodium\tzinc" << "iodide\toxide" << false;
        // When only positive ions are ticked, the negative string is empty, and five ticks still
        // count as enough.
        QTest::newRow("five positive") << false
                                       << QStringList{"zinc", "barium", "sodium", "silver", "lithium"}
                                       << "barium\tlithium\tsilver\tsodium\tzinc" << "" << false;
        // Names are stored in the spelling the list currently shows, so a British list stores
        // "aluminium" and "sulphate".
        QTest::newRow("in the spelling shown")
            << true << QStringList{"aluminium", "caesium", "sulphate", "hydrogen sulphate", "zinc"}
            << "aluminium\tcaesium\tzinc" << "hydrogen sulphate\tsulphate" << false;
    }
    void storedListsFromTheTicks()
    {
        QFETCH(bool, britishList);
        QFETCH(QStringList, ticked);
        QFETCH(QString, positive);
        QFETCH(QString, negative);
        QFETCH(bool, tooFew);
        IonSelection list = builtIn(britishList ? Spelling::British : Spelling::American);
        tick(list, ticked);
        const IonSelection::Lists lists = list.storedLists();
        QCOMPARE(lists.positive, positive);
        QCOMPARE(lists.negative, negative);
        QCOMPARE(lists.tooFew, tooFew);
        // Too few leaves the ticks as they were.
        QCOMPARE(list.checkedCount(), ticked.size());
    }

    // Ticking the default selection and storing it again reproduces both default strings character
    // for character.
    void defaultRowsStoreTheDefaultListsExactly()
    {
        IonSelection list = builtIn();
        list.applySelection(blacksmith::defaultPosIons() + QLatin1Char('\t')
                            + blacksmith::defaultNegIons());
        const IonSelection::Lists lists = list.storedLists();
        QVERIFY(!lists.tooFew);
        QCOMPARE(lists.positive, blacksmith::defaultPosIons());
        QCOMPARE(lists.negative, blacksmith::defaultNegIons());
    }
};

// Runs without a GUI application object; the tests need only the list model, not any widgets.
QTEST_GUILESS_MAIN(TestIonSelection)
#include "tst_ionselection.moc"
