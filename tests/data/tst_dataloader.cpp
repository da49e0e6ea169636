/*
 * Tests how orvantor::loadDataSets fills the tables and lists in Globals, and how
 * orvantor::loadDataFromHiddenWindow fetches one text into the scratch list
 * Globals::eTempLoadFile. Each slot starts from Globals::resetToInitialState, which init calls.
 * Before a load, a slot may replace a text by its label through DataTextStore::setTextOverride,
 * and cleanup clears these overrides and resets again so nothing leaks into the next slot.
 * initTestCase builds the British translation table once, because loading with
 * Globals::prefspelling set to 2 uses it. The cases cover the built-in texts and their field
 * rules, fetching single texts, British spelling, the question and equation banks, and texts
 * longer or shorter than the tables hold.
 */
#include "TestSupport.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "data/DataTextStore.h"
#include "data/Globals.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Maps a table name used in test data to the global it names; qFatal aborts the whole run on an
// unknown name, so the function never falls off its end.
TextTable &tableNamed(const QString &name)
{
    if (name == u"eGeneral") return Globals::eGeneral;
    if (name == u"eConfig") return Globals::eConfig;
    if (name == u"eCommonCovalent") return Globals::eCommonCovalent;
    if (name == u"eAnyCovalent") return Globals::eAnyCovalent;
    if (name == u"ePosIons") return Globals::ePosIons;
    if (name == u"eNegIons") return Globals::eNegIons;
    if (name == u"eAcids") return Globals::eAcids;
    if (name == u"eJourneyIons") return Globals::eJourneyIons;
    qFatal("unknown table");
}

// Same mapping for the name lists, with the same abort on an unknown name.
QStringList &listNamed(const QString &name)
{
    if (name == u"eEnglish") return Globals::eEnglish;
    if (name == u"eBritish") return Globals::eBritish;
    if (name == u"eFrancais") return Globals::eFrancais;
    if (name == u"eSvensk") return Globals::eSvensk;
    if (name == u"eDeutsch") return Globals::eDeutsch;
    qFatal("unknown list");
}

// The cells of a row joined by "|".
QString row(const TextTable &table, int r)
{
    // Joins every column, so an empty cell shows as an empty field: "CO2|carbon dioxide|" is a
    // three-column row whose last cell is empty.
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells << table(r, c);
    return cells.join(u'|');
}

// True when every cell is empty, which is how tests tell unfilled rows after the loaded ones.
bool rowEmpty(const TextTable &table, int r)
{
    for (int c = 0; c < table.columnCount(); ++c) {
        if (!table(r, c).isEmpty())
            return false;
    }
    return true;
}

// Reads the fixture as UTF-8, so non-ASCII characters such as curly quotes reach the loader
// intact; an unreadable file aborts the run.
QString readFixture(const QString &name)
{
    QFile file(TestSupport::fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return QString::fromUtf8(file.readAll());
}

// Lines "<prefix>1" to "<prefix>count" joined by CR.
QString numberedLines(const QString &prefix, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << prefix + QString::number(i);
    return lines.join(u'\r');
}

// The atomic number is the 1-based row of the symbol in column 1 of the element table; the match
// is case-sensitive and -1 means no row has it.
int atomicNumber(const QString &symbol)
{
    for (int r = 0; r < Globals::eGeneral.rowCount(); ++r) {
        if (Globals::eGeneral(r, 1) == symbol)
            return r + 1;
    }
    return -1;
}

// Electrons of a configuration in the configuration table's notation: a
// noble-gas core in brackets, then subshells such as "4s2" or "3d10",
// with or without "-" between them. -1 when it does not parse.
int electronCount(const QString &configuration)
{
    // Electron counts of the noble-gas cores the configurations may start with.
    static const QHash<QString, int> cores{{"[He]", 2},  {"[Ne]", 10}, {"[Ar]", 18},
                                           {"[Kr]", 36}, {"[Xe]", 54}, {"[Rn]", 86}};
    // Subshell separators are optional here, so run-together configurations still count;
    // subshellsJoined checks the separators separately.
    static const QRegularExpression shape(
        QStringLiteral("^(\\[[A-Z][a-z]\\])?(([1-7][spdf][0-9]{1,2})-?)*$"));
    static const QRegularExpression subshell(QStringLiteral("[1-7][spdf]([0-9]{1,2})"));
    // An empty string passes the shape check and counts 0.
    if (!shape.match(configuration).hasMatch())
        return -1;
    int electrons = 0;
    QString rest = configuration;
    if (rest.startsWith(u'[')) {
        // The shape allows only a two-letter element in brackets, so the core is always four
        // characters; a core not listed, such as an unknown pair of letters, gives -1.
        const QString core = rest.left(4);
        if (!cores.contains(core))
            return -1;
        electrons = cores.value(core);
        rest = rest.mid(4);
    }
    auto it = subshell.globalMatch(rest);
    // Adds each subshell's count. For "[Ar]4s2-3d6" that is 18 + 2 + 6 = 26.
    while (it.hasNext())
        electrons += it.next().captured(1).toInt();
    return electrons;
}

// Whether a configuration writes its subshells joined by "-", as the tables
// do: "[Xe]4f14-5d10", not "[Xe]4f145d10".
bool subshellsJoined(const QString &configuration)
{
    // Unlike the shape in electronCount, every subshell after the first must follow a "-", so
    // "[Xe]4f145d10" fails while a core alone such as "[He]" passes.
    static const QRegularExpression joined(
        QStringLiteral("^(\\[[A-Z][a-z]\\])?([1-7][spdf][0-9]{1,2}(-[1-7][spdf][0-9]{1,2})*)?$"));
    // An empty configuration would match the regular expression, so it is rejected explicitly.
    return !configuration.isEmpty() && joined.match(configuration).hasMatch();
}

} // namespace

// Each private slot is one test case, and a slot with the _data suffix supplies rows for the slot
// of the same name without it.
class TestDataLoader : public QObject
{
    Q_OBJECT

private slots:
    // Built once for the whole run, since resetting Globals in init does not rebuild the
    // translation table.
    void initTestCase() { british::britishBuildTranslationTable(); }
    void init() { Globals::resetToInitialState(); }
    void cleanup()
    {
        // Clearing the overrides before resetting keeps a text set in one slot from reaching the
        // next slot's load.
        DataTextStore::clearTextOverrides();
        Globals::resetToInitialState();
    }

    // ---- The built-in texts, loaded in American spelling -------------------

    void tableRows_data()
    {
        // capacity is the table's row count and filled is how many leading rows the built-in text
        // fills; first and last are those rows joined by "|".
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("elements") << "eGeneral" << 118 << 118 << "hydrogen|H|1.00794|1|N"
                                  << "ununoctium|Uuo|nul|18|Y";
        QTest::newRow("configurations") << "eConfig" << 118 << 118
                                        << "1s1|2.1|-72.8|37|13.598|154|+1|+1|30"
                                        << "nul|nul|nul|nul|nul|nul|nul|nul|nul";
        QTest::newRow("basic covalent") << "eCommonCovalent" << 201 << 13 << "CO2|carbon dioxide|"
                                        << "O3|ozone|catena-trioxygen";
        QTest::newRow("difficult covalent") << "eAnyCovalent" << 201 << 27
                                            << "BiCl3|bismuth trichloride|"
                                            << "XeF6|xenon hexafluoride|";
        QTest::newRow("positive ions") << "ePosIons" << 101 << 33 << "aluminum|3+|Al|"
                                       << "zinc|2+|Zn|";
        QTest::newRow("negative ions") << "eNegIons" << 101 << 36 << "acetate|1-|CH3COO|"
                                       << "thiosulfate|2-|S2O3|";
        QTest::newRow("acids") << "eAcids" << 101 << 15 << "H3BO3|boric acid||trioxoboric acid"
                               << "H2SO3|sulfurous acid||trioxosulfuric acid";
        QTest::newRow("journeyman ions") << "eJourneyIons" << 101 << 29 << "hydride|1-|H||1s2|[He]"
                                         << "nickel (III)|3+|Ni|nickelic|[Ar]3d7|[Ar]3d7";
    }
    void tableRows()
    {
        QFETCH(QString, table);
        QFETCH(int, capacity);
        QFETCH(int, filled);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The loader is expected to run with the default spelling, since init has just reset
        // Globals.
        orvantor::loadDataSets();
        const TextTable &t = tableNamed(table);
        QCOMPARE(t.rowCount(), capacity);
        QCOMPARE(row(t, 0), first);
        QCOMPARE(row(t, filled - 1), last);
        // Loaded rows are recognized by a non-empty first cell, and every row after them must be
        // wholly empty.
        for (int r = 0; r < filled; ++r)
            QVERIFY2(!t(r, 0).isEmpty(), qPrintable(QString::number(r)));
        for (int r = filled; r < capacity; ++r)
            QVERIFY2(rowEmpty(t, r), qPrintable(QString::number(r)));
    }

    void nameLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("element names") << "eEnglish" << "hydrogen" << "ununoctium";
        QTest::newRow("British") << "eBritish" << "hydrogen" << "element118";
        QTest::newRow("French") << "eFrancais" << "hydrogène" << "element118";
        QTest::newRow("Swedish") << "eSvensk" << "väte" << "grundämne118";
        QTest::newRow("German-named") << "eDeutsch" << "väte" << "ununoctium";
    }
    void nameLists()
    {
        QFETCH(QString, list);
        QFETCH(QString, first);
        QFETCH(QString, last);
        orvantor::loadDataSets();
        const QStringList &names = listNamed(list);
        // Every list holds one name per element, 118 in all.
        QCOMPARE(names.size(), 118);
        QCOMPARE(names.first(), first);
        QCOMPARE(names.last(), last);
        // Every name present and unique without regard to letter case.
        QSet<QString> seen;
        for (const QString &name : names) {
            QVERIFY(!name.isEmpty());
            QVERIFY2(!seen.contains(name.toLower()), qPrintable(name));
            seen.insert(name.toLower());
        }
    }

    void spelledAsWritten_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("expected");
        // "list index" of the cell.
        QTest::newRow("French 50") << "eFrancais 49" << "etain";
        QTest::newRow("French 91") << "eFrancais 90" << "proactinium";
        QTest::newRow("Swedish 109") << "eSvensk 108" << "meiterium";
        QTest::newRow("German-named 109") << "eDeutsch 108" << "meiterium";
        QTest::newRow("British 13") << "eBritish 12" << "aluminium";
        QTest::newRow("British 16") << "eBritish 15" << "sulphur";
        QTest::newRow("British 55") << "eBritish 54" << "caesium";
        QTest::newRow("British 111") << "eBritish 110" << "roentgenium";
        QTest::newRow("British 112") << "eBritish 111" << "ununbium";
        QTest::newRow("British 114") << "eBritish 113" << "ununquadium";
        QTest::newRow("British 115") << "eBritish 114" << "element115";
    }
    void spelledAsWritten()
    {
        QFETCH(QString, where);
        QFETCH(QString, expected);
        orvantor::loadDataSets();
        const QStringList parts = where.split(u' ');
        // The first part picks the list and the second is the index into it.
        QCOMPARE(listNamed(parts[0]).at(parts[1].toInt()), expected);
    }

    void oddCellsAsWritten()
    {
        // Pins exact cells as the built-in texts have them, including unusual forms such as "±4,2"
        // and "nul" in the group column.
        orvantor::loadDataSets();
        QCOMPARE(Globals::eJourneyIons(13, 0), QStringLiteral("silver"));
        QCOMPARE(Globals::eJourneyIons(23, 0), QStringLiteral("silver (I)"));
        QCOMPARE(row(Globals::ePosIons, 22), QStringLiteral("mercury (I)|2+|Hg2|mercurous"));
        QCOMPARE(Globals::eNegIons(13, 0), QStringLiteral("hypochlorite"));
        QCOMPARE(row(Globals::eAcids, 4),
                 QStringLiteral("HCl|hydrochloric acid|hydrogen chloride|hydrochloric acid"));
        QCOMPARE(row(Globals::eConfig, 5),
                 QStringLiteral("[He]2s2-2p2|2.5|-122|77|11.2603|260|+4|±4,2|77"));
        QCOMPARE(row(Globals::eConfig, 25),
                 QStringLiteral("[Ar]4s2-3d6|1.8|-15.7|126|7.9024|82|+3|+2,3|116"));
        QCOMPARE(row(Globals::eGeneral, 42), QStringLiteral("technetium|Tc|99|7|Y"));
        QCOMPARE(row(Globals::eGeneral, 57), QStringLiteral("cerium|Ce|140.116|nul|N"));
        QCOMPARE(row(Globals::eGeneral, 112), QStringLiteral("ununtrium|Uut|nul|13|Y"));
        QCOMPARE(row(Globals::eGeneral, 109), QStringLiteral("darmstadtium|Ds|281|10|Y"));
    }

    // The rows a student was taught wrong by: ground-state configurations,
    // an ion's name, gold (I)'s subshells run together, the element spelled
    // "phosphorous". Whole rows, in both spellings (the British one changes
    // none of them). Darmstadtium and roentgenium keep their predictions.
    void correctedRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("expected");
        // The eight configuration-table columns after the configuration, all "nul" on these rows.
        const QString rest = QStringLiteral("|nul|nul|nul|nul|nul|nul|nul|nul");
        const QList<std::pair<int, QString>> configurations{
            {43, "[Kr]5s2-4d5"},      {58, "[Xe]6s2-4f1-5d1"},  {94, "[Rn]7s2-5f6"},
            {97, "[Rn]7s2-5f9"},      {98, "[Rn]7s2-5f10"},     {99, "[Rn]7s2-5f11"},
            {100, "[Rn]7s2-5f12"},    {101, "[Rn]7s2-5f13"},    {102, "[Rn]7s2-5f14"},
            {103, "[Rn]7s2-5f14-7p1"}, {110, "[Rn]7s1-5f14-6d9"}, {111, "[Rn]7s1-5f14-6d10"},
        };
        // z is the atomic number, so the table row is z - 1.
        for (const auto &[z, configuration] : configurations)
            QTest::addRow("configuration %d", z) << "eConfig" << z - 1 << configuration + rest;
        QTest::newRow("manganese (VII)") << "eJourneyIons" << 18
                                         << "manganese (VII)|7+|Mn||[Ne]3s2-3p6|[Ar]";
        QTest::newRow("gold (I)") << "eJourneyIons" << 22
                                  << "gold (I)|1+|Au|aurous|[Xe]4f14-5d10|[Xe]4f14-5d10";
        QTest::newRow("PBr3") << "eAnyCovalent" << 14 << "PBr3|phosphorus tribromide|";
        QTest::newRow("PCl3") << "eAnyCovalent" << 15 << "PCl3|phosphorus trichloride|";
        QTest::newRow("PCl5") << "eAnyCovalent" << 16 << "PCl5|phosphorus pentachloride|";
    }
    void correctedRows()
    {
        QFETCH(QString, table);
        QFETCH(int, r);
        QFETCH(QString, expected);
        // Loads under the default and the British spelling. Each pass resets first, because
        // prefspelling must be set on a fresh state and the previous load's tables must not carry
        // over.
        for (int spelling : {0, 2}) {
            Globals::resetToInitialState();
            Globals::prefspelling = spelling;
            orvantor::loadDataSets();
            QCOMPARE(row(tableNamed(table), r), expected);
        }
    }

    void germanNamedListDiffersFromSwedishOnThreeLines()
    {
        orvantor::loadDataSets();
        // Holds 1-based element numbers, so the list index 109 checked below is element 110.
        QList<int> differing;
        for (int i = 0; i < 118; ++i) {
            if (Globals::eDeutsch[i] != Globals::eSvensk[i])
                differing << i + 1;
        }
        QCOMPARE(differing, (QList<int>{110, 116, 118}));
        QCOMPARE(Globals::eDeutsch[109], QStringLiteral("ununnilium"));
        QCOMPARE(Globals::eDeutsch[115], QStringLiteral("ununhexium"));
    }

    void elementTableFields()
    {
        orvantor::loadDataSets();
        QSet<QString> symbols;
        for (int r = 0; r < 118; ++r) {
            const int z = r + 1;
            const QString where = QString::number(z);
            // Symbols are compared in lower case, so "CO" and "Co" would clash.
            QVERIFY2(!symbols.contains(Globals::eGeneral(r, 1).toLower()), qPrintable(where));
            symbols.insert(Globals::eGeneral(r, 1).toLower());
            QCOMPARE(Globals::eEnglish[r], Globals::eGeneral(r, 0));

            const QString mass = Globals::eGeneral(r, 2);
            // Only elements 43, 61 and 84 onwards carry "Y" in column 4.
            const bool unstable = z == 43 || z == 61 || z >= 84;
            QCOMPARE(Globals::eGeneral(r, 4), QString(unstable ? "Y" : "N"));
            // From element 113 the mass is "nul"; unstable elements carry a whole mass number such
            // as "99" for technetium, and all others a decimal mass.
            if (z >= 113)
                QCOMPARE(mass, QStringLiteral("nul"));
            else if (unstable)
                QVERIFY2(QRegularExpression("^[0-9]+$").match(mass).hasMatch(), qPrintable(where));
            else
                QVERIFY2(QRegularExpression("^[0-9]+\\.[0-9]+$").match(mass).hasMatch(),
                         qPrintable(where));

            // Elements 58 to 71 and 90 to 103 have "nul" for group, and every other element a
            // group from 1 to 18.
            const bool noGroup = (z >= 58 && z <= 71) || (z >= 90 && z <= 103);
            if (noGroup) {
                QCOMPARE(Globals::eGeneral(r, 3), QStringLiteral("nul"));
            } else {
                const int group = Globals::eGeneral(r, 3).toInt();
                QVERIFY2(group >= 1 && group <= 18, qPrintable(where));
            }
        }
    }

    // Each configuration holds as many electrons as its element, with its
    // subshells joined by "-", and names one element only (a question shows
    // it and asks for the element); the further fields are "nul" except on
    // the three lines that carry values.
    void configurationTableFields()
    {
        orvantor::loadDataSets();
        QSet<QString> configurations;
        for (int r = 0; r < 118; ++r) {
            const int z = r + 1;
            const QString where = QString::number(z);
            // Rows for 113 onwards carry "nul" in all nine columns and are exempt from the other
            // checks.
            if (z >= 113) {
                QCOMPARE(row(Globals::eConfig, r), QStringLiteral("nul|nul|nul|nul|nul|nul|nul|nul|nul"));
                continue;
            }
            QCOMPARE(electronCount(Globals::eConfig(r, 0)), z);
            QVERIFY2(subshellsJoined(Globals::eConfig(r, 0)), qPrintable(where));
            QVERIFY2(!configurations.contains(Globals::eConfig(r, 0)), qPrintable(where));
            configurations.insert(Globals::eConfig(r, 0));
            // Only hydrogen and helium are written without a bracketed core.
            QCOMPARE(Globals::eConfig(r, 0).startsWith(u'['), z > 2);
            const bool carriesValues = z == 1 || z == 6 || z == 26;
            for (int c = 1; c < 9; ++c)
                QVERIFY2((Globals::eConfig(r, c) == u"nul") != carriesValues, qPrintable(where));
        }
    }

    void journeymanConfigurationsMatchCharges()
    {
        orvantor::loadDataSets();
        // Walks only the loaded rows, whose count the loader stores in totalJourneyIons.
        for (int r = 0; r < Globals::totalJourneyIons; ++r) {
            const QString name = Globals::eJourneyIons(r, 0);
            const QString charge = Globals::eJourneyIons(r, 1);
            // Charges are a single digit followed by a sign, such as "3+" or "1-".
            QVERIFY2(QRegularExpression("^[1-9][+-]$").match(charge).hasMatch(), qPrintable(name));
            // The symbol in column 2 must name an element in the element table, no higher than
            // 109.
            const int z = atomicNumber(Globals::eJourneyIons(r, 2));
            QVERIFY2(z > 0 && z <= 109, qPrintable(name));
            // For example "3+" gives 3 and "1-" gives -1.
            const int ionCharge = charge.left(1).toInt() * (charge.endsWith(u'+') ? 1 : -1);
            // Both configuration columns must hold z minus the charge. Nickel (III) has z 28 and
            // charge 3, so 25 electrons, and "[Ar]3d7" gives 18 + 7 = 25. Hydride has z 1 and
            // charge -1, so 2 electrons, which matches "[He]".
            QCOMPARE(electronCount(Globals::eJourneyIons(r, 4)), z - ionCharge);
            QCOMPARE(electronCount(Globals::eJourneyIons(r, 5)), z - ionCharge);
            QVERIFY2(subshellsJoined(Globals::eJourneyIons(r, 4)), qPrintable(name));
            QVERIFY2(subshellsJoined(Globals::eJourneyIons(r, 5)), qPrintable(name));
        }
    }

    void listFieldsCounted_data()
    {
        QTest::addColumn<QString>("table");
        // optionalColumn is the column counted when non-empty, withOptional is how many loaded
        // rows fill it, and chargeSign, when given, is the sign every charge must end with.
        QTest::addColumn<int>("optionalColumn");
        QTest::addColumn<int>("withOptional");
        QTest::addColumn<QString>("chargeSign");
        QTest::newRow("basic covalent alternates") << "eCommonCovalent" << 2 << 4 << QString();
        QTest::newRow("difficult covalent alternates") << "eAnyCovalent" << 2 << 8 << QString();
        QTest::newRow("positive traditional names") << "ePosIons" << 3 << 18 << "+";
        QTest::newRow("negative traditional names") << "eNegIons" << 3 << 3 << "-";
        QTest::newRow("acid alternates") << "eAcids" << 2 << 2 << QString();
        QTest::newRow("journeyman traditional names") << "eJourneyIons" << 3 << 7 << QString();
    }
    void listFieldsCounted()
    {
        QFETCH(QString, table);
        QFETCH(int, optionalColumn);
        QFETCH(int, withOptional);
        QFETCH(QString, chargeSign);
        orvantor::loadDataSets();
        const TextTable &t = tableNamed(table);
        int count = 0;
        // Stops at the first row whose first cell is empty. Every table shown has more capacity
        // than filled rows, so an empty row always ends the walk.
        for (int r = 0; !t(r, 0).isEmpty(); ++r) {
            if (!t(r, optionalColumn).isEmpty())
                ++count;
            if (!chargeSign.isEmpty())
                QVERIFY2(QRegularExpression("^[1-4]\\" + chargeSign + "$").match(t(r, 1)).hasMatch(),
                         qPrintable(t(r, 0)));
        }
        QCOMPARE(count, withOptional);
    }

    // ---- Fetching one text ---------------------------------------------------

    void fetchLineCounts_data()
    {
        QTest::addColumn<QString>("key");
        // lines is the count the fetch returns, and lastStored is the last line that fits in the
        // scratch list, kept raw with its spaces or tabs.
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("lastStored");
        QTest::newRow("elements") << "GeneralDat" << 119 << "ununoctium Uuo nul 18 Y";
        // Rows with "generaldat" and "DEUTSCHDAT" show that the key is matched without regard to
        // letter case.
        QTest::newRow("elements, lower case key") << "generaldat" << 119 << "ununoctium Uuo nul 18 Y";
        QTest::newRow("configurations") << "eConfigDat" << 118 << "nul nul nul nul nul nul nul nul nul";
        QTest::newRow("British names") << "BritishDat" << 119 << "element118";
        QTest::newRow("French names") << "FrancaisDat" << 119 << "element118";
        QTest::newRow("Swedish names") << "SvenskDat" << 119 << "grundämne118";
        QTest::newRow("German-named") << "DEUTSCHDAT" << 119 << "ununoctium";
        QTest::newRow("basic covalent") << "CommonCovalentDat" << 13 << "O3\tozone\tcatena-trioxygen";
        QTest::newRow("difficult covalent") << "AnyCovalentDat" << 27 << "XeF6\txenon hexafluoride";
        // A text that ends with a line break has an empty last line, so the last stored line here
        // is empty.
        QTest::newRow("positive ions") << "PosIonsDat" << 34 << "";
        QTest::newRow("negative ions") << "NegIonsDat" << 37 << "";
        QTest::newRow("acids") << "AcidsDat" << 15 << "H2SO3\tsulfurous acid\t\ttrioxosulfuric acid";
        QTest::newRow("journeyman ions") << "journeymanIonDat" << 29
                                         << "nickel (III)\t3+\tNi\tnickelic\t[Ar]3d7\t[Ar]3d7";
    }
    void fetchLineCounts()
    {
        QFETCH(QString, key);
        QFETCH(int, lines);
        QFETCH(QString, lastStored);
        // A full fetch first, so that leftovers of it would show.
        orvantor::loadDataFromHiddenWindow(QStringLiteral("FrancaisDat"));
        QCOMPARE(orvantor::loadDataFromHiddenWindow(key), lines);
        // The scratch list keeps 118 slots whatever the text's length.
        QCOMPARE(Globals::eTempLoadFile.size(), 118);
        // Lines past the 118th are counted but not stored; for GeneralDat's 119 lines the last
        // stored index is 117.
        const int stored = std::min(lines, 118);
        QCOMPARE(Globals::eTempLoadFile[stored - 1], lastStored);
        for (int i = stored; i < 118; ++i)
            QVERIFY2(Globals::eTempLoadFile[i].isEmpty(), qPrintable(QString::number(i)));
        // A single fetch leaves the store open; only a full load closes it.
        QVERIFY(DataTextStore::isOpen());
    }

    void unknownKeyFetchesTheEmptyText()
    {
        orvantor::loadDataFromHiddenWindow(QStringLiteral("GeneralDat"));
        // An unknown key yields a text of one empty line, and every slot is cleared.
        QCOMPARE(orvantor::loadDataFromHiddenWindow(QStringLiteral("NoSuchDat")), 1);
        QCOMPARE(Globals::eTempLoadFile.size(), 118);
        for (const QString &line : std::as_const(Globals::eTempLoadFile))
            QVERIFY(line.isEmpty());
    }

    void loadingEndsWithScratchShrunkAndStoreClosed()
    {
        orvantor::loadDataSets();
        // A full load ends by shrinking the scratch list to one element and closing the store.
        QCOMPARE(Globals::eTempLoadFile.size(), 1);
        QVERIFY(!DataTextStore::isOpen());
        QCOMPARE(Globals::totalJourneyIons, 29);
    }

    void loadingTwiceGivesTheSameTables()
    {
        // 20 question lines make 2 questions, at ten lines each.
        DataTextStore::setTextOverride(QStringLiteral("easyQuestDat"), numberedLines("q", 20));
        // A tab separates an equation from its description.
        DataTextStore::setTextOverride(QStringLiteral("easyEqDat"), QStringLiteral("A > B\tab"));
        orvantor::loadDataSets();
        const QString general = row(Globals::eGeneral, 117);
        const QString acids = row(Globals::eAcids, 14);
        // The scratch list is down to one element now; a second load must
        // neither read nor write past it.
        orvantor::loadDataSets();
        QCOMPARE(row(Globals::eGeneral, 117), general);
        QCOMPARE(row(Globals::eAcids, 14), acids);
        QCOMPARE(Globals::eTempLoadFile.size(), 1);
        // The banks start again from element 1.
        QCOMPARE(Globals::eEasyOrvantor.size(), 21);
        QCOMPARE(Globals::totalEasyOrvantor, 2);
        QCOMPARE(Globals::eEasyApothecary, (QStringList{"", "A > B"}));
        QCOMPARE(Globals::eEasyApothecaryDescription, (QStringList{"", "ab"}));
    }

    // ---- Spelling ---------------------------------------------------------------

    void britishLoading_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("expected");
        // Rows are loaded with prefspelling 2. "sulfane" is expected unchanged while "sulfide"
        // becomes "sulphide", so only the table's words change.
        QTest::newRow("aluminium") << "eGeneral" << 12 << "aluminium|Al|26.9815386|13|N";
        QTest::newRow("sulphur") << "eGeneral" << 15 << "sulphur|S|32.065|16|N";
        QTest::newRow("caesium") << "eGeneral" << 54 << "caesium|Cs|132.9054519|1|N";
        QTest::newRow("positive ion aluminium") << "ePosIons" << 0 << "aluminium|3+|Al|";
        QTest::newRow("positive ion caesium") << "ePosIons" << 7 << "caesium|1+|Cs|";
        QTest::newRow("negative ion sulphate") << "eNegIons" << 31 << "sulphate|2-|SO4|";
        QTest::newRow("bisulphate") << "eNegIons" << 15 << "hydrogen sulphate|1-|HSO4|bisulphate";
        QTest::newRow("thiosulphate") << "eNegIons" << 35 << "thiosulphate|2-|S2O3|";
        QTest::newRow("sulfane stays") << "eCommonCovalent" << 6 << "H2S|hydrogen sulphide|sulfane";
        QTest::newRow("disulphide") << "eAnyCovalent" << 3 << "CS2|carbon disulphide|";
        QTest::newRow("cyclo-octasulphur") << "eAnyCovalent" << 18 << "S8|sulphur|cyclo-octasulphur";
        QTest::newRow("sulphuric") << "eAcids" << 13
                                   << "H2SO4|sulphuric acid||tetraoxosulphuric acid";
        QTest::newRow("journeyman sulphide") << "eJourneyIons" << 6
                                             << "sulphide|2-|S||[Ne]3s2-3p6|[Ar]";
        QTest::newRow("journeyman caesium") << "eJourneyIons" << 17
                                            << "caesium|1+|Cs||[Kr]5s2-4d10-5p6|[Xe]";
    }
    void britishLoading()
    {
        QFETCH(QString, table);
        QFETCH(int, r);
        QFETCH(QString, expected);
        Globals::prefspelling = 2;
        orvantor::loadDataSets();
        QCOMPARE(row(tableNamed(table), r), expected);
    }

    void britishLeavesNameListsAndConfigurations()
    {
        orvantor::loadDataSets();
        // Copies the lists and configuration rows as loaded under the default spelling, for
        // comparison after a British load.
        const QStringList british = Globals::eBritish, french = Globals::eFrancais,
                          swedish = Globals::eSvensk, german = Globals::eDeutsch;
        QStringList configurations;
        for (int r = 0; r < 118; ++r)
            configurations << row(Globals::eConfig, r);

        Globals::resetToInitialState();
        Globals::prefspelling = 2;
        orvantor::loadDataSets();
        QCOMPARE(Globals::eBritish, british);
        QCOMPARE(Globals::eFrancais, french);
        QCOMPARE(Globals::eSvensk, swedish);
        QCOMPARE(Globals::eDeutsch, german);
        // The Swedish list keeps its own spelling even under British loading.
        QCOMPARE(Globals::eSvensk[54], QStringLiteral("cesium"));
        for (int r = 0; r < 118; ++r)
            QCOMPARE(row(Globals::eConfig, r), configurations[r]);
        // The element names follow the element table.
        QCOMPARE(Globals::eEnglish[12], QStringLiteral("aluminium"));
        QCOMPARE(Globals::eEnglish[15], QStringLiteral("sulphur"));
        QCOMPARE(Globals::eEnglish[54], QStringLiteral("caesium"));
    }

    void otherSpellingsLeaveTexts_data()
    {
        QTest::addColumn<int>("spelling");
        // Every spelling value other than 2 must leave texts in American spelling.
        for (int s : {0, 1, 3, 4, 5})
            QTest::addRow("spelling %d", s) << s;
    }
    void otherSpellingsLeaveTexts()
    {
        QFETCH(int, spelling);
        Globals::prefspelling = spelling;
        DataTextStore::setTextOverride(QStringLiteral("easyQuestDat"), QStringLiteral("sulfur (S)"));
        orvantor::loadDataSets();
        QCOMPARE(Globals::eEnglish[12], QStringLiteral("aluminum"));
        // The British name list is spelled British whatever the setting.
        QCOMPARE(Globals::eBritish[12], QStringLiteral("aluminium"));
        QCOMPARE(Globals::eNegIons(31, 0), QStringLiteral("sulfate"));
        QCOMPARE(Globals::eEasyOrvantor[1], QStringLiteral("sulfur (S)"));
    }

    // ---- Banks (small stand-ins for the built-in ones) ------------------------

    void questionBankCounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("questions");
        // The bank holds lines + 1 elements because element 0 is empty, and the question total is
        // lines divided by ten, rounded down: 505 lines give 50 and 9 give 0. A final line break
        // adds an empty 11th line, which still makes 1 question. An empty text is one empty line,
        // so 1 element and 0 questions.
        QTest::newRow("50 questions") << numberedLines("q", 500) << 500 << 50;
        QTest::newRow("505 lines") << numberedLines("q", 505) << 505 << 50;
        QTest::newRow("9 lines") << numberedLines("q", 9) << 9 << 0;
        QTest::newRow("final line break") << numberedLines("q", 10) + "\r" << 11 << 1;
        QTest::newRow("empty text") << QString() << 1 << 0;
    }
    void questionBankCounts()
    {
        QFETCH(QString, text);
        QFETCH(int, elements);
        QFETCH(int, questions);
        for (const char *label : {"easyQuestDat", "medQuestDat", "wizardQuestDat"})
            DataTextStore::setTextOverride(QString::fromLatin1(label), text);
        orvantor::loadDataSets();
        for (const QStringList *bank :
             {&Globals::eEasyOrvantor, &Globals::eMediumOrvantor, &Globals::eWizardOrvantor}) {
            QCOMPARE(bank->size(), elements + 1);
            QVERIFY(bank->at(0).isEmpty());
            // The empty text has nothing past the empty line, so the content checks are skipped
            // for it.
            if (elements > 1 || !text.isEmpty()) {
                QCOMPARE(bank->at(1), QStringLiteral("q1"));
                // A text ending in a line break leaves its last element empty.
                QCOMPARE(bank->at(elements), text.endsWith(u'\r') ? QString()
                                                                   : "q" + QString::number(elements));
            }
        }
        QCOMPARE(Globals::totalEasyOrvantor, questions);
        QCOMPARE(Globals::totalMediumOrvantor, questions);
        QCOMPARE(Globals::totalWizardOrvantor, questions);
    }

    void questionBanksKeptApart()
    {
        DataTextStore::setTextOverride(QStringLiteral("easyQuestDat"), numberedLines("e", 20));
        DataTextStore::setTextOverride(QStringLiteral("medQuestDat"), numberedLines("m", 30));
        DataTextStore::setTextOverride(QStringLiteral("wizardQuestDat"), numberedLines("w", 10));
        orvantor::loadDataSets();
        // Totals are 20, 30 and 10 lines each divided by ten.
        QCOMPARE(Globals::totalEasyOrvantor, 2);
        QCOMPARE(Globals::totalMediumOrvantor, 3);
        QCOMPARE(Globals::totalWizardOrvantor, 1);
        // Question q occupies elements 10q + 1 to 10q + 10.
        QCOMPARE(Globals::eEasyOrvantor[11], QStringLiteral("e11"));
        QCOMPARE(Globals::eMediumOrvantor[30], QStringLiteral("m30"));
        QCOMPARE(Globals::eWizardOrvantor[10], QStringLiteral("w10"));
    }

    void questionLinesKeptAsWritten()
    {
        // Blanks at the end and two in a row stay; "nul" is stored as it is.
        const QString text = QStringLiteral("Which one?  Think. \rmercury\rnul\r\r");
        DataTextStore::setTextOverride(QStringLiteral("easyQuestDat"), text);
        orvantor::loadDataSets();
        // Five lines plus element 0: trailing spaces, doubled spaces and the text "nul" are kept,
        // and "\r\r" at the end gives two empty lines.
        QCOMPARE(Globals::eEasyOrvantor,
                 (QStringList{"", "Which one?  Think. ", "mercury", "nul", "", ""}));
    }

    void equationBankSplit()
    {
        DataTextStore::setTextOverride(QStringLiteral("easyEqDat"), readFixture("data_equations"));
        orvantor::loadDataSets();
        // The equation total counts lines one for one, unlike the question banks' division by ten.
        QCOMPARE(Globals::totalEasyApothecary, 6);
        // Each line splits at its tab into equation and description, and the two lists stay index
        // for index. A line without a description leaves that entry empty, as at element 1, and a
        // line with only a description leaves the equation empty, as at element 4.
        QCOMPARE(Globals::eEasyApothecary,
                 (QStringList{"", "2Al + 3Cl2 > 2AlCl3", "2H2O2 > 2H2O + O2", "2O3 + slight > 3O2",
                              "", "2C10H22 + 31O2 > 20CO2 + 22H2O", "2H2 + O2 > 2H2O + sHeat"}));
        QCOMPARE(Globals::eEasyApothecaryDescription,
                 (QStringList{"", "", "Hydrogen peroxide decomposes into water and oxygen.",
                              "Ultraviolet light can break ozone into ordinary oxygen molecules.",
                              "A line with only a description.", "", "“Heat” is given off."}));
    }

    void equationBanksParallelWithFinalBreak()
    {
        DataTextStore::setTextOverride(QStringLiteral("medEqDat"), QStringLiteral("A > B\tone\rC > D\r"));
        DataTextStore::setTextOverride(QStringLiteral("wizardEqDat"), QStringLiteral("E + F > G"));
        orvantor::loadDataSets();
        // The final line break counts as a third, empty line in both parallel lists.
        QCOMPARE(Globals::totalMediumApothecary, 3);
        QCOMPARE(Globals::eMediumApothecary, (QStringList{"", "A > B", "C > D", ""}));
        QCOMPARE(Globals::eMediumApothecaryDescription, (QStringList{"", "one", "", ""}));
        QCOMPARE(Globals::totalWizardApothecary, 1);
        QCOMPARE(Globals::eWizardApothecary, (QStringList{"", "E + F > G"}));
        // A line with no tab gives an empty description.
        QCOMPARE(Globals::eWizardApothecaryDescription, (QStringList{"", ""}));
    }

    void banksTakeBritishSpelling()
    {
        // With British spelling, question and equation texts are translated as well.
        Globals::prefspelling = 2;
        DataTextStore::setTextOverride(QStringLiteral("medQuestDat"),
                                       QStringLiteral("What colour?\rsulfur (S)\rCesium"));
        DataTextStore::setTextOverride(QStringLiteral("easyEqDat"),
                                       QStringLiteral("S + O2 > SO2\tSulfur burns to sulfur dioxide."));
        orvantor::loadDataSets();
        // "colour" is already British, "sulfur" is lower case, and "Cesium" is title case, which
        // becomes "Caesium".
        QCOMPARE(Globals::eMediumOrvantor, (QStringList{"", "What colour?", "sulphur (S)", "Caesium"}));
        QCOMPARE(Globals::eEasyApothecaryDescription[1],
                 QStringLiteral("Sulphur burns to sulphur dioxide."));
    }

    // ---- Texts beyond the limits of the tables ---------------------------------

    void longTextsStayWithinTables()
    {
        QStringList ions;
        // 150 lines are more than the 101-row ion tables hold.
        for (int i = 1; i <= 150; ++i)
            ions << QStringLiteral("ion%1\t1+\tX%1").arg(i);
        DataTextStore::setTextOverride(QStringLiteral("positiveIonDat"), ions.join(u'\r'));
        DataTextStore::setTextOverride(QStringLiteral("journeymanIonDat"), ions.join(u'\r'));
        DataTextStore::setTextOverride(QStringLiteral("GeneralDat"), numberedLines("name S", 130));
        DataTextStore::setTextOverride(QStringLiteral("BritishDat"), numberedLines("b", 130));
        orvantor::loadDataSets();
        // Row 100, the 101st line, is the last one kept; the rest are dropped.
        QCOMPARE(Globals::ePosIons(100, 0), QStringLiteral("ion101"));
        // The journeyman total stops at the table's 101 rows rather than the text's 150 lines.
        QCOMPARE(Globals::totalJourneyIons, 101);
        QCOMPARE(Globals::eJourneyIons(100, 2), QStringLiteral("X101"));
        // Element lines split on spaces, so "name S118" fills only two columns and the other three
        // stay empty; lines past 118 are dropped.
        QCOMPARE(row(Globals::eGeneral, 117), QStringLiteral("name|S118|||"));
        QCOMPARE(Globals::eBritish.size(), 118);
        // The name list is cut at 118 entries too.
        QCOMPARE(Globals::eBritish[117], QStringLiteral("b118"));
    }

    void shortTextsLeaveRowsEmpty()
    {
        DataTextStore::setTextOverride(QStringLiteral("GeneralDat"),
                                       QStringLiteral("hydrogen H 1.00794 1 N extra field\rhelium He"));
        DataTextStore::setTextOverride(QStringLiteral("commonCovalentDat"),
                                       QStringLiteral("CO2\tcarbon dioxide\t\tfourth\tfifth"));
        orvantor::loadDataSets();
        QCOMPARE(row(Globals::eGeneral, 0), QStringLiteral("hydrogen|H|1.00794|1|N"));
        QCOMPARE(row(Globals::eGeneral, 1), QStringLiteral("helium|He|||"));
        for (int r = 2; r < 118; ++r)
            QVERIFY(rowEmpty(Globals::eGeneral, r));
        // Element names follow the element table, so an unfilled row gives an empty name.
        QCOMPARE(Globals::eEnglish[2], QString());
        QCOMPARE(row(Globals::eCommonCovalent, 0), QStringLiteral("CO2|carbon dioxide|"));
        QVERIFY(rowEmpty(Globals::eCommonCovalent, 1));
    }

    // ---- The built-in banks, where this build has them ---------------------------

    void builtInBanks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("expected");
        QTest::newRow("easy questions") << "easyQuestDat" << 50;
        QTest::newRow("medium questions") << "medQuestDat" << 42;
        QTest::newRow("wizard questions") << "wizardQuestDat" << 33;
        QTest::newRow("easy equations") << "easyEqDat" << 79;
        QTest::newRow("medium equations") << "medEqDat" << 54;
        QTest::newRow("wizard equations") << "wizardEqDat" << 33;
    }
    void builtInBanks()
    {
        QFETCH(QString, label);
        QFETCH(int, expected);
        // Runs only when the bank is present in the program's resources; otherwise the row is
        // reported as skipped.
        if (!QFile::exists(":/datatexts/" + label))
            QSKIP("this build has no such bank");
        orvantor::loadDataSets();
        // Maps each label to the total the load computed for its bank.
        const QHash<QString, int> totals{
            {"easyQuestDat", Globals::totalEasyOrvantor},
            {"medQuestDat", Globals::totalMediumOrvantor},
            {"wizardQuestDat", Globals::totalWizardOrvantor},
            {"easyEqDat", Globals::totalEasyApothecary},
            {"medEqDat", Globals::totalMediumApothecary},
            {"wizardEqDat", Globals::totalWizardApothecary}};
        QCOMPARE(totals.value(label), expected);
        // The first two easy equations pin the split: the first has no description and the second
        // has one.
        if (label == u"easyEqDat") {
            QCOMPARE(Globals::eEasyApothecary[1], QStringLiteral("2Al + 3Cl2 > 2AlCl3"));
            QVERIFY(Globals::eEasyApothecaryDescription[1].isEmpty());
            QCOMPARE(Globals::eEasyApothecary[2], QStringLiteral("2Al + Fe2O3 > Al2O3 + 2Fe"));
            QVERIFY(!Globals::eEasyApothecaryDescription[2].isEmpty());
        }
    }
};

// Builds a main() that runs the slots without creating any QApplication.
QTEST_APPLESS_MAIN(TestDataLoader)
#include "tst_dataloader.moc"
