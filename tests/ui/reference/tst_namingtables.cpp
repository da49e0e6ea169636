/*
 * Checks the rows the naming reference builds from the global data tables: each list's length,
 * chosen rows cell by cell, British spellings, and where a walk over a table stops. rowsOf maps a
 * List value to its naming function, so one data-driven test covers all five lists, and cells
 * turns UTF-16 literals into one expected row. Globals is reset before each test and after the
 * last one. Each test loads the data sets itself after that reset, so no test sees another's
 * spelling or tables.
 */
#include "TestSupport.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "data/Globals.h"
#include "ui/reference/NamingTables.h"

#include <QtTest>

using naming::Rows;

namespace {

enum class List { Positive, Negative, Acids, Covalent, Prefixes };

// Turns each List value into the rows its naming function builds from the matching global table.
// The covalent list takes two tables and continues the first with the second.
Rows rowsOf(List list)
{
    switch (list) {
    case List::Positive:
        return naming::ionRows(Globals::ePosIons);
    case List::Negative:
        return naming::ionRows(Globals::eNegIons);
    case List::Acids:
        return naming::acidRows(Globals::eAcids);
    case List::Covalent:
        return naming::covalentRows(Globals::eCommonCovalent, Globals::eAnyCovalent);
    case List::Prefixes:
        return naming::prefixRows();
    }
    // Only a value outside the five enumerators reaches this line.
    return {};
}

// Takes char16_t literals so subscript digits such as ₄ reach QString through fromUtf16 unchanged.
QStringList cells(std::initializer_list<const char16_t *> texts)
{
    QStringList list;
    for (const char16_t *t : texts)
        list << QString::fromUtf16(t);
    return list;
}

} // namespace

// Registering List with Qt's meta-type system lets addColumn<List> and QFETCH carry it.
Q_DECLARE_METATYPE(List)

// The naming reference's lists as the built-in data fill them.
class TestNamingTables : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so a change such as prefspelling in
    // namesAsTheTablesHoldThem never reaches the next test.
    void init() { Globals::resetToInitialState(); }
    void cleanupTestCase() { Globals::resetToInitialState(); }

    void builtInLists_data()
    {
        QTest::addColumn<List>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row"); // -1: the last row
        QTest::addColumn<QStringList>("expected");

        // Every row of a list repeats that list's count: 33 positive ions, 36 negative, 15 acids,
        // 40 covalent, 10 prefixes. Ion rows hold name, charge, formula and a second name, which
        // stays empty when there is none.
        QTest::newRow("positive, first") << List::Positive << 33 << 0
                                         << cells({u"aluminum", u"3+", u"Al", u""});
        QTest::newRow("positive, last") << List::Positive << 33 << -1
                                        << cells({u"zinc", u"2+", u"Zn", u""});
        QTest::newRow("positive, ammonium") << List::Positive << 33 << 1
                                            << cells({u"ammonium", u"1+", u"NH₄", u""});
        QTest::newRow("positive, iron (III)") << List::Positive << 33 << 17
                                              << cells({u"iron (III)", u"3+", u"Fe", u"ferric"});
        QTest::newRow("positive, mercury (I)")
            << List::Positive << 33 << 22 << cells({u"mercury (I)", u"2+", u"Hg₂", u"mercurous"});
        QTest::newRow("negative, first") << List::Negative << 36 << 0
                                         << cells({u"acetate", u"1-", u"CH₃COO", u""});
        QTest::newRow("negative, last") << List::Negative << 36 << -1
                                        << cells({u"thiosulfate", u"2-", u"S₂O₃", u""});
        QTest::newRow("negative, hydrogen carbonate")
            << List::Negative << 36 << 14
            << cells({u"hydrogen carbonate", u"1-", u"HCO₃", u"bicarbonate"});
        QTest::newRow("negative, pyroborate") << List::Negative << 36 << 28
                                              << cells({u"pyroborate", u"4-", u"B₂O₅", u""});
        // Acid rows have three cells (name, formula, systematic name), and prefix rows have two.
        QTest::newRow("acids, first") << List::Acids << 15 << 0
                                      << cells({u"boric acid", u"H₃BO₃", u"trioxoboric acid"});
        QTest::newRow("acids, last")
            << List::Acids << 15 << -1
            << cells({u"sulfurous acid", u"H₂SO₃", u"trioxosulfuric acid"});
        QTest::newRow("acids, HCl")
            << List::Acids << 15 << 4
            << cells({u"hydrochloric acid, hydrogen chloride", u"HCl", u"hydrochloric acid"});
        QTest::newRow("acids, HF")
            << List::Acids << 15 << 9
            << cells({u"hydrofluoric acid, hydrogen fluoride", u"HF", u"hydrofluoric acid"});
        QTest::newRow("acids, H2SO4")
            << List::Acids << 15 << 13
            << cells({u"sulfuric acid", u"H₂SO₄", u"tetraoxosulfuric acid"});
        QTest::newRow("covalent, first") << List::Covalent << 40 << 0
                                         << cells({u"carbon dioxide", u"CO₂", u""});
        // The last basic compound, then the first difficult one.
        QTest::newRow("covalent, ozone") << List::Covalent << 40 << 12
                                         << cells({u"ozone", u"O₃", u"catena-trioxygen"});
        QTest::newRow("covalent, bismuth trichloride")
            << List::Covalent << 40 << 13 << cells({u"bismuth trichloride", u"BiCl₃", u""});
        // Written as 13 + 15 because the difficult compounds start at row 13, just after ozone,
        // and phosphorus trichloride is the sixteenth of them.
        QTest::newRow("covalent, phosphorus trichloride")
            << List::Covalent << 40 << 13 + 15 << cells({u"phosphorus trichloride", u"PCl₃", u""});
        QTest::newRow("covalent, last") << List::Covalent << 40 << -1
                                        << cells({u"xenon hexafluoride", u"XeF₆", u""});
        QTest::newRow("prefixes, first") << List::Prefixes << 10 << 0 << cells({u"mon-", u"1"});
        QTest::newRow("prefixes, tetra") << List::Prefixes << 10 << 3 << cells({u"tetra-", u"4"});
        QTest::newRow("prefixes, last") << List::Prefixes << 10 << -1 << cells({u"deca-", u"10"});
    }
    void builtInLists()
    {
        QFETCH(List, list);
        QFETCH(int, count);
        QFETCH(int, row);
        QFETCH(QStringList, expected);
        // Loading happens after init's reset, so the rows come from the built-in data in the
        // default spelling.
        orvantor::loadDataSets();
        const Rows rows = rowsOf(list);
        QCOMPARE(rows.size(), count);
        // A negative row counts from the end. For example, "positive, last" has row -1 and count
        // 33, so it compares row 32.
        QCOMPARE(rows.at(row < 0 ? count - 1 : row), expected);
        // Every data row also checks that filledRowCount on the global ion tables agrees with the
        // ion list lengths.
        QCOMPARE(naming::filledRowCount(Globals::ePosIons), 33);
        QCOMPARE(naming::filledRowCount(Globals::eNegIons), 36);
    }

    // Only HCl and HF carry a second name.
    void onlyTwoAcidsHaveTwoNames()
    {
        orvantor::loadDataSets();
        int named = 0;
        for (const QStringList &row : naming::acidRows(Globals::eAcids))
            named += row.first().contains(QStringLiteral(", "));
        QCOMPARE(named, 2);
    }

    // British data give British names, shown as the tables hold them.
    void namesAsTheTablesHoldThem()
    {
        // The British translation table is built before loading, so the loader already stores
        // British names. Row 13, sulfuric acid in the default data, becomes "sulphuric acid".
        Globals::prefspelling = 2;
        british::britishBuildTranslationTable();
        orvantor::loadDataSets();
        QCOMPARE(naming::ionRows(Globals::ePosIons).first().first(), QStringLiteral("aluminium"));
        QCOMPARE(naming::acidRows(Globals::eAcids).at(13).first(), QStringLiteral("sulphuric acid"));
    }

    // A walk ends at the first row whose first field is empty, even when
    // later rows hold data; a full table ends at its last row. Cells are
    // kept as they are (blanks, charge texts), only the digits of formulas
    // become subscripts.
    void walksEndAtTheFirstEmptyRow()
    {
        TextTable ions(3, 4);
        ions.set(0, 0, QStringLiteral(" x "));
        ions.set(0, 1, QStringLiteral("+2"));
        ions.set(0, 2, QStringLiteral("X10"));
        ions.set(2, 0, QStringLiteral("hidden"));
        // Row 0 is filled, row 1 is empty and row 2 holds "hidden". The walk stops at row 1,
        // giving a count of 1. "X10" becomes X₁₀, while " x " and "+2" stay as written.
        QCOMPARE(naming::filledRowCount(ions), 1);
        QCOMPARE(naming::ionRows(ions), (Rows{cells({u" x ", u"+2", u"X₁₀", u""})}));

        ions.set(1, 0, QStringLiteral("y"));
        // Once row 1 is filled, no first field is empty, so all three rows count.
        QCOMPARE(naming::filledRowCount(ions), 3);
        QCOMPARE(naming::ionRows(ions).size(), 3);

        TextTable empty(5, 4);
        QCOMPARE(naming::filledRowCount(empty), 0);
        QVERIFY(naming::ionRows(empty).isEmpty());

        // The second covalent table continues the first, which may be empty.
        TextTable basic(2, 3);
        TextTable difficult(2, 3);
        difficult.set(0, 0, QStringLiteral("N2"));
        difficult.set(0, 1, QStringLiteral("nitrogen"));
        // basic is empty, so the rows start with difficult. The table holds the formula in column
        // 0 and the name in column 1, but the row puts the name first.
        QCOMPARE(naming::covalentRows(basic, difficult), (Rows{cells({u"nitrogen", u"N₂", u""})}));
    }
};

// No application object is created, since these tests touch only data and no widgets.
QTEST_APPLESS_MAIN(TestNamingTables)
#include "tst_namingtables.moc"
