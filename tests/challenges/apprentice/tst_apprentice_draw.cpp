/*
 * Tests with QtTest how the apprentice quiz builds and draws compounds: ionic formulas balanced
 * from the ion tables, acid names under each naming setting, the mapping of a kind draw of 0 to 12
 * to a compound kind, and the CompoundDraw history that turns away repeated formulas. Each test
 * makes a Setup before it touches the global tables, reads Settings from the globals, starts a
 * CompoundDraw with the table counts, then fixes the random values the draw will take with script,
 * drawsFor and pickOf, so each outcome is known in advance. Several tests clear or overwrite rows
 * of the Globals tables to build small, empty or unbalanced tables. A draw must be started before
 * draw() is called, and starting it again resets its history to the sentinel alone.
 */
#include "ApprenticeTestData.h"
#include "challenges/apprentice/CompoundDraw.h"
#include "ui/formula/IonicFormula.h"

#include <QSet>
#include <numeric>
#include <QtTest>

using namespace apprentice;
using namespace ApprenticeTestData;

// Registers Kind with the meta-type system so that kinds_data can use it as a column type and
// kinds can QFETCH it.
Q_DECLARE_METATYPE(apprentice::Kind)

namespace {

// Builds the ionic compound for a positive-ion row and a negative-ion row, and stops the whole run
// with qFatal if buildIonicCompound gives nothing. Callers can then use the result unchecked;
// everyBuiltInPairBalances depends on this for all of its pairs.
formula::IonicCompound ionicOf(int posRow, int negRow)
{
    const std::optional<formula::IonicCompound> c = formula::buildIonicCompound(
        formula::ionAt(Globals::ePosIons, posRow), formula::ionAt(Globals::eNegIons, negRow));
    if (!c)
        qFatal("ion rows %d and %d do not balance", posRow, negRow);
    return *c;
}

// Keeps only the row counts from buildWordLists; the tests use them to start each draw and as
// bounds when they loop over table rows.
TableCounts builtInCounts(const Settings &settings)
{
    return buildWordLists(settings).counts;
}

// setOptions writes the option string into the globals, and only then can Settings::fromGlobals
// read it, so the two calls must stay in this order.
Settings settingsFrom(const QString &options)
{
    setOptions(options);
    return Settings::fromGlobals();
}

} // namespace

// Each private slot runs as a QtTest case, and each _data slot fills the rows that the slot of the
// same name fetches.
class TestApprenticeDraw : public QObject
{
    Q_OBJECT

private slots:
    // Counts that balance the charges, parentheses only around a polyatomic
    // ion taken twice or more, the names and the traditional names.
    void ionicBuild_data()
    {
        // The two counts say how many units of each ion the formula takes. For example, aluminum
        // 3+ with oxide 2- balances at 2×3 = 3×2 = 6, which gives counts 2 and 3 and the formula
        // Al2O3.
        QTest::addColumn<QString>("positive");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("altName");
        QTest::addColumn<int>("positiveCount");
        QTest::addColumn<int>("negativeCount");

        QTest::newRow("3+ with 2-") << "aluminum" << "oxide" << "Al2O3" << "aluminum oxide" << ""
                                    << 2 << 3;
        QTest::newRow("polyatomic cation taken twice")
            << "ammonium" << "sulfate" << "(NH4)2SO4" << "ammonium sulfate" << "" << 2 << 1;
        QTest::newRow("2+ with 3-") << "calcium" << "phosphate" << "Ca3(PO4)2"
                                    << "calcium phosphate" << "calcium orthophosphate" << 3 << 2;
        // Lead 4+ with phosphate 3- balances at 3×4 = 4×3 = 12, so three lead ions and four
        // phosphate groups.
        QTest::newRow("4+ with 3-") << "lead (IV)" << "phosphate" << "Pb3(PO4)4"
                                    << "lead (IV) phosphate" << "plumbic orthophosphate" << 3 << 4;
        QTest::newRow("hydroxide has no digit but two capitals")
            << "iron (III)" << "hydroxide" << "Fe(OH)3" << "iron (III) hydroxide"
            << "ferric hydroxide" << 1 << 3;
        QTest::newRow("cyanide") << "iron (III)" << "cyanide" << "Fe(CN)3" << "iron (III) cyanide"
                                 << "ferric cyanide" << 1 << 3;
        QTest::newRow("hypochlorite") << "calcium" << "hypochlorite" << "Ca(ClO)2"
                                      << "calcium hypochlorite" << "" << 1 << 2;
        QTest::newRow("hydride takes no parentheses")
            << "calcium" << "hydride" << "CaH2" << "calcium hydride" << "" << 1 << 2;
        // The mercury (I) ion is written Hg2. Taken once, it needs no parentheses, and the 2 in
        // Hg2Cl2 belongs to the ion itself; taken three times, it is wrapped as (Hg2)3.
        QTest::newRow("mercury (I) once: no parentheses")
            << "mercury (I)" << "chloride" << "Hg2Cl2" << "mercury (I) chloride"
            << "mercurous chloride" << 1 << 2;
        QTest::newRow("mercury (I) three times")
            << "mercury (I)" << "phosphate" << "(Hg2)3(PO4)2" << "mercury (I) phosphate"
            << "mercurous orthophosphate" << 3 << 2;
        QTest::newRow("one each, no digits added")
            << "potassium" << "permanganate" << "KMnO4" << "potassium permanganate" << "" << 1 << 1;
        QTest::newRow("only the anion has an old name")
            << "sodium" << "hydrogen carbonate" << "NaHCO3" << "sodium hydrogen carbonate"
            << "sodium bicarbonate" << 1 << 1;
        QTest::newRow("both have old names")
            << "iron (III)" << "hydrogen carbonate" << "Fe(HCO3)3"
            << "iron (III) hydrogen carbonate" << "ferric bicarbonate" << 1 << 3;
        QTest::newRow("4+ with 2-") << "tin (IV)" << "sulfate" << "Sn(SO4)2" << "tin (IV) sulfate"
                                    << "stannic sulfate" << 1 << 2;
        // Silver 1+ against a 4- anion takes four silver ions per anion, and the monatomic cation
        // gets no parentheses.
        QTest::newRow("1+ with 4-, polyatomic anion")
            << "silver" << "pyrophosphate" << "Ag4P2O7" << "silver pyrophosphate" << "" << 4 << 1;
    }
    void ionicBuild()
    {
        QFETCH(QString, positive);
        QFETCH(QString, negative);
        QFETCH(QString, formula);
        QFETCH(QString, name);
        QFETCH(QString, altName);
        QFETCH(int, positiveCount);
        QFETCH(int, negativeCount);
        Setup setup;
        const int p = rowOf(Globals::ePosIons, positive);
        const int n = rowOf(Globals::eNegIons, negative);
        // Stops the test here so that a negative row never reaches ionicOf or ionicCompound.
        QVERIFY(p >= 0 && n >= 0);

        const formula::IonicCompound ionic = ionicOf(p, n);
        QCOMPARE(ionic.formula, formula);
        QCOMPARE(ionic.name, name);
        QCOMPARE(ionic.alternateName, altName);
        QCOMPARE(ionic.counts.cation, positiveCount);
        QCOMPARE(ionic.counts.anion, negativeCount);

        // ionicCompound, the quiz-level build, must give the same formula and names as the
        // formula-level build, marked Ionic and not as an acid.
        const std::optional<Compound> c = ionicCompound(p, n);
        QVERIFY(c);
        QCOMPARE(c->kind, Kind::Ionic);
        QCOMPARE(c->formula, formula);
        QCOMPARE(c->name, name);
        QCOMPARE(c->altName, altName);
        QVERIFY(!c->acid);
    }

    // Every pair of the built-in ions balances with the lowest counts.
    void everyBuiltInPairBalances()
    {
        Setup setup;
        // Default Settings count the full built-in tables: 33 positive and 36 negative ions.
        const TableCounts counts = builtInCounts(Settings());
        QCOMPARE(counts.totalPosIons, 33);
        QCOMPARE(counts.totalNegIons, 36);
        QSet<QString> formulas;
        for (int p = 0; p < counts.totalPosIons; ++p) {
            for (int n = 0; n < counts.totalNegIons; ++n) {
                const formula::IonicCompound c = ionicOf(p, n);
                // Takes the first character of the charge column as its size, so "3+" gives 3;
                // this only works for single-digit charges.
                const int qA = Globals::ePosIons.at(p, 1).left(1).toInt();
                const int qB = Globals::eNegIons.at(n, 1).left(1).toInt();
                // The charge times the count must match on both sides, and a gcd of 1 means the
                // counts are the lowest ones, for example 2 and 3 rather than 4 and 6.
                QCOMPARE(qA * c.counts.cation, qB * c.counts.anion);
                QVERIFY(std::gcd(c.counts.cation, c.counts.anion) == 1);
                formulas.insert(c.formula);
            }
        }
        // All 1188 pairs must give different formulas, so no two ion pairs produce the same
        // question.
        QCOMPARE(formulas.size(), 33 * 36);
    }

    // The names of an acid under each acid-name setting.
    void acidNames_data()
    {
        QTest::addColumn<QString>("formula");
        // In the rows, 0 names an acid traditionally, 1 by IUPAC, and 2 gives the traditional name
        // with the IUPAC one as the alternate. HCl is named the same under all three settings.
        QTest::addColumn<int>("acidNames");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("altName");

        QTest::newRow("HCl traditional") << "HCl" << 0 << "hydrochloric acid" << "hydrogen chloride";
        QTest::newRow("HCl IUPAC") << "HCl" << 1 << "hydrochloric acid" << "hydrogen chloride";
        QTest::newRow("HCl both") << "HCl" << 2 << "hydrochloric acid" << "hydrogen chloride";
        QTest::newRow("HF IUPAC") << "HF" << 1 << "hydrofluoric acid" << "hydrogen fluoride";
        QTest::newRow("H2SO4 traditional") << "H2SO4" << 0 << "sulfuric acid" << "";
        QTest::newRow("H2SO4 IUPAC") << "H2SO4" << 1 << "tetraoxosulfuric acid" << "";
        QTest::newRow("H2SO4 both") << "H2SO4" << 2 << "sulfuric acid" << "tetraoxosulfuric acid";
        QTest::newRow("CH3COOH both") << "CH3COOH" << 2 << "acetic acid" << "ethanoic acid";
    }
    void acidNames()
    {
        QFETCH(QString, formula);
        QFETCH(int, acidNames);
        QFETCH(QString, name);
        QFETCH(QString, altName);
        Setup setup;

        // acidCompound takes the formula's row in the acid table and the acid-name setting.
        const Compound c = acidCompound(rowOf(Globals::eAcids, formula), acidNames);
        QCOMPARE(c.formula, formula);
        QCOMPARE(c.name, name);
        QCOMPARE(c.altName, altName);
        QVERIFY(c.acid);
        QCOMPARE(c.kind, Kind::Acid);

        // The draw names it the same under the preference.
        Globals::c2AcidNames = acidNames;
        Globals::c2Acids = true;
        const Settings settings = Settings::fromGlobals();
        CompoundDraw draw;
        draw.start(settings, builtInCounts(settings));
        // drawsFor turns a "kind:formula" spec into the random values that make the draw produce
        // that compound, and script queues them for the next draw.
        script(drawsFor(QStringLiteral("acid:") + formula));
        const std::optional<Compound> drawn = draw.draw();
        QVERIFY(drawn);
        QCOMPARE(drawn->name, name);
        QCOMPARE(drawn->altName, altName);
        QVERIFY(drawn->acid);
    }

    // Which kind each draw of 0 to 12 gives under the options; a kind that is
    // off gives an ionic compound.
    void kinds_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("kindDraw");
        QTest::addColumn<Kind>("kind");

        // With no options set, every kind draw gives Ionic.
        for (int r : {0, 4, 5, 7, 8, 9, 10, 12})
            QTest::addRow("all off, %d", r) << "" << r << Kind::Ionic;
        const QString all = QStringLiteral("acids,basic,difficult");
        // With all kinds on, these rows put the boundaries between 4 and 5 (ionic to basic), 7 and
        // 8 (basic to difficult), and 9 and 10 (difficult to acid).
        QTest::newRow("all on, 4") << all << 4 << Kind::Ionic;
        QTest::newRow("all on, 5") << all << 5 << Kind::BasicCovalent;
        QTest::newRow("all on, 7") << all << 7 << Kind::BasicCovalent;
        QTest::newRow("all on, 8") << all << 8 << Kind::DifficultCovalent;
        QTest::newRow("all on, 9") << all << 9 << Kind::DifficultCovalent;
        QTest::newRow("all on, 10") << all << 10 << Kind::Acid;
        QTest::newRow("all on, 12") << all << 12 << Kind::Acid;
        QTest::newRow("acids only, 6") << "acids" << 6 << Kind::Ionic;
        QTest::newRow("acids only, 9") << "acids" << 9 << Kind::Ionic;
        QTest::newRow("acids only, 11") << "acids" << 11 << Kind::Acid;
        QTest::newRow("basic only, 10") << "basic" << 10 << Kind::Ionic;
        QTest::newRow("difficult only, 5") << "difficult" << 5 << Kind::Ionic;
        QTest::newRow("difficult only, 8") << "difficult" << 8 << Kind::DifficultCovalent;
    }
    void kinds()
    {
        QFETCH(QString, options);
        QFETCH(int, kindDraw);
        QFETCH(Kind, kind);
        Setup setup;
        const Settings settings = settingsFrom(options);
        // Checks the mapping through kindOfDraw directly, and then again through a full draw that
        // starts from the same kind draw.
        QCOMPARE(kindOfDraw(kindDraw, settings), kind);

        CompoundDraw draw;
        draw.start(settings, builtInCounts(settings));
        // The kind draw, then the row draws (one or two, all the first row).
        ScriptedRandom *random = script({pickOf(kindDraw, 12), 0.0, 0.0});
        const std::optional<Compound> c = draw.draw();
        QVERIFY(c);
        QCOMPARE(c->kind, kind);
        QCOMPARE(c->acid, kind == Kind::Acid);
        // An ionic compound takes two row draws, one for each ion, while the other kinds take one.
        // That makes 3 or 2 values in all, including the kind draw.
        QCOMPARE(random->drawsTaken(), kind == Kind::Ionic ? 3 : 2);
        // Each expected formula is built from the first rows: for ionic, the first positive ion
        // with the first negative ion; for the other kinds, row 0 of that kind's table.
        const QString expected = kind == Kind::Ionic              ? QStringLiteral("Al(CH3COO)3")
                                 : kind == Kind::BasicCovalent     ? QStringLiteral("CO2")
                                 : kind == Kind::DifficultCovalent ? QStringLiteral("BiCl3")
                                                                   : QStringLiteral("H3BO3");
        QCOMPARE(c->formula, expected);
    }

    // A kind switched on over a table without rows is never drawn from: its
    // draws give ionic compounds and no row -1 is read.
    void kindOverAnEmptyTableGivesIonic()
    {
        Setup setup;
        // Empties the acid and any-covalent tables, so those kinds are on but have no rows.
        Globals::eAcids.clear();
        Globals::eAnyCovalent.clear();
        const Settings settings = settingsFrom(QStringLiteral("acids,difficult"));
        const TableCounts counts = builtInCounts(settings);
        QCOMPARE(counts.totalAcids, 0);
        QCOMPARE(counts.totalAnyCovalent, 0);
        CompoundDraw draw;
        draw.start(settings, counts);
        // Only the ion pairs remain in the pool: 33 × 36 = 1188.
        QCOMPARE(draw.poolSize(), 33 * 36);
        // A kind draw of 12 would mean acid and 8 would mean difficult covalent, and both fall
        // back to ionic. The values go in order: kind, positive row 0, then negative row negRow
        // out of 0 to 35.
        for (const auto &[r, negRow] : {std::pair{12, 35}, std::pair{8, 34}}) {
            script({pickOf(r, 12), 0.0, pickOf(negRow, 35)});
            const std::optional<Compound> c = draw.draw();
            QVERIFY(c);
            QCOMPARE(c->kind, Kind::Ionic);
        }
    }

    // A repeated formula (compared without regard to letter case, whatever
    // the kind) is turned away and the kind drawn again.
    void repeatIsDrawnAgain()
    {
        Setup setup;
        const Settings settings = settingsFrom(QStringLiteral("difficult"));
        CompoundDraw draw;
        draw.start(settings, builtInCounts(settings));
        // A freshly started draw's history holds only the sentinel.
        QCOMPARE(draw.previousQuestions(), QStringList{CompoundDraw::historySentinel()});

        const QList<double> bismuthChloride = drawsFor(QStringLiteral("ionic:bismuth/chloride"));
        const QList<double> trichloride = drawsFor(QStringLiteral("difficult:BiCl3"));
        const QList<double> alumina = drawsFor(QStringLiteral("ionic:aluminum/oxide"));
        ScriptedRandom *random =
            script(bismuthChloride + trichloride + bismuthChloride + alumina + QList<double>{0.5});

        std::optional<Compound> c = draw.draw();
        QCOMPARE(c->formula, QStringLiteral("BiCl3"));
        QCOMPARE(c->kind, Kind::Ionic);
        QCOMPARE(random->drawsTaken(), 3);

        // The covalent BiCl3 and the ionic one again are both turned away.
        c = draw.draw();
        QCOMPARE(c->formula, QStringLiteral("Al2O3"));
        QCOMPARE(random->drawsTaken(), 3 + 2 + 3 + 3);
        // Only accepted formulas join the history after the sentinel; the two rejected BiCl3 draws
        // add nothing.
        QCOMPARE(draw.previousQuestions(),
                 (QStringList{CompoundDraw::historySentinel(), "BiCl3", "Al2O3"}));

        // A new quiz starts with the sentinel alone, and Al2O3 may come first.
        draw.start(settings, builtInCounts(settings));
        // Starting again drops the earlier formulas, so Al2O3 counts as new.
        QCOMPARE(draw.previousQuestions(), QStringList{CompoundDraw::historySentinel()});
        script(alumina);
        QCOMPARE(draw.draw()->formula, QStringLiteral("Al2O3"));
    }

    // The formulas that more than one compound of a quiz gives, by the
    // tables in play: only the ions and the difficult covalent table meet,
    // on three formulas, found whatever their letter case.
    void formulasGivenTwice_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("twice");
        // The "old" and "both" options only change names, so they do not affect which formulas
        // meet.
        QTest::newRow("everything on") << "old,acids,both,basic,difficult"
                                       << QStringList{"BiCl3", "SbCl3", "SbF3"};
        QTest::newRow("difficult covalent off") << "old,acids,both,basic" << QStringList{};
    }
    void formulasGivenTwice()
    {
        QFETCH(QString, options);
        QFETCH(QStringList, twice);
        Setup setup;
        const Settings settings = settingsFrom(options);
        CompoundDraw draw;
        draw.start(settings, builtInCounts(settings));
        for (const QString &formula : twice) {
            // Looking up the lower-case formula still finds both compounds, so the lookup ignores
            // case. The ionic compound comes first, and the covalent one keeps the case of its own
            // table.
            const QList<Compound> same = draw.compoundsWithFormula(formula.toLower());
            QCOMPARE(same.size(), 2);
            QCOMPARE(same.at(0).kind, Kind::Ionic);
            QCOMPARE(same.at(1).kind, Kind::DifficultCovalent);
            QCOMPARE(same.at(1).formula, formula);
        }
        QSet<QString> formulas;
        // Collects each covalent or acid table formula that more than one compound of the started
        // draw gives.
        const auto tally = [&](const TextTable &table, int rows) {
            for (int row = 0; row < rows; ++row) {
                const QString formula = table.at(row, 0);
                if (draw.compoundsWithFormula(formula).size() > 1)
                    formulas.insert(formula);
            }
        };
        const TableCounts counts = builtInCounts(settings);
        tally(Globals::eCommonCovalent, counts.totalCommonCovalent);
        tally(Globals::eAnyCovalent, counts.totalAnyCovalent);
        tally(Globals::eAcids, counts.totalAcids);
        QCOMPARE(formulas, QSet<QString>(twice.cbegin(), twice.cend()));
        // The ion tables always give BiCl3, and the covalent table adds a second source only when
        // difficult covalents are on.
        QCOMPARE(draw.compoundsWithFormula(QStringLiteral("BiCl3")).size(), twice.isEmpty() ? 1 : 2);
        // No compound in either setup gives H2O, so the lookup returns an empty list.
        QVERIFY(draw.compoundsWithFormula(QStringLiteral("H2O")).isEmpty());
    }

    // 600 formulas, all different; the 601st question starts a fresh history.
    void historyCutBackAfter600()
    {
        Setup setup;
        const Settings settings = settingsFrom(QStringLiteral("acids,basic,difficult,both"));
        // A seeded SystemRandom replaces the script, so this long run repeats exactly.
        Globals::globalRandom = std::make_unique<SystemRandom>(7u);
        CompoundDraw draw;
        draw.start(settings, builtInCounts(settings));
        QSet<QString> seen;
        // Every one of the HistoryLimit draws must give a case-folded formula not seen before in
        // this quiz.
        for (int i = 0; i < CompoundDraw::HistoryLimit; ++i) {
            const QString f = draw.draw()->formula.toCaseFolded();
            QVERIFY2(!seen.contains(f), qPrintable(f));
            seen.insert(f);
        }
        // The history holds the sentinel plus the 600 accepted formulas.
        QCOMPARE(draw.previousQuestions().size(), 601);
        const std::optional<Compound> next = draw.draw();
        QVERIFY(next);
        // The next draw drops the full history, leaving only the sentinel and its own formula.
        QCOMPARE(draw.previousQuestions(),
                 (QStringList{CompoundDraw::historySentinel(), next->formula}));
    }

    // Tables that give fewer formulas than the quiz asks: once every one was
    // asked, the history starts again instead of drawing for ever.
    void smallTablesNeverHang()
    {
        Setup setup;
        // Replaces the ion tables with one cation and two anions, so the pool is just NaCl and
        // Na2O.
        for (TextTable *t : {&Globals::ePosIons, &Globals::eNegIons})
            t->clear();
        Globals::ePosIons.set(0, 0, QStringLiteral("sodium"));
        Globals::ePosIons.set(0, 1, QStringLiteral("1+"));
        Globals::ePosIons.set(0, 2, QStringLiteral("Na"));
        Globals::eNegIons.set(0, 0, QStringLiteral("chloride"));
        Globals::eNegIons.set(0, 1, QStringLiteral("1-"));
        Globals::eNegIons.set(0, 2, QStringLiteral("Cl"));
        Globals::eNegIons.set(1, 0, QStringLiteral("oxide"));
        Globals::eNegIons.set(1, 1, QStringLiteral("2-"));
        Globals::eNegIons.set(1, 2, QStringLiteral("O"));
        // An empty option string turns every extra kind off, so only ionic compounds can be drawn.
        const Settings settings = settingsFrom(QString());
        CompoundDraw draw;
        draw.start(settings, builtInCounts(settings));
        QCOMPARE(draw.poolSize(), 2);

        Globals::globalRandom = std::make_unique<SystemRandom>(3u);
        QStringList asked;
        // Six draws make three passes through the two-formula pool.
        for (int i = 0; i < 6; ++i)
            asked << draw.draw()->formula;
        // Each pair of questions asks both formulas.
        for (int i = 0; i < 6; i += 2)
            QCOMPARE(QSet<QString>({asked.at(i), asked.at(i + 1)}),
                     QSet<QString>({"NaCl", "Na2O"}));
    }

    // A pair of ions whose charges do not balance is never asked: the draw
    // turns it away like a repeat, and ions that never balance leave no
    // ionic compound to draw.
    void unbalancedPairIsDrawnAgain()
    {
        Setup setup;
        for (TextTable *t : {&Globals::ePosIons, &Globals::eNegIons})
            t->clear();
        // Fills the name, charge and formula columns of one ion row.
        auto setIon = [](TextTable &table, int row, const char *name, const char *charge,
                         const char *formula) {
            table.set(row, 0, QString::fromLatin1(name));
            table.set(row, 1, QString::fromLatin1(charge));
            table.set(row, 2, QString::fromLatin1(formula));
        };
        setIon(Globals::ePosIons, 0, "sodium", "1+", "Na");
        // A charge of 0 can never balance chloride, so ionicCompound gives nothing for this pair.
        setIon(Globals::ePosIons, 1, "neutral", "0", "Xx");
        setIon(Globals::eNegIons, 0, "chloride", "1-", "Cl");
        QVERIFY(!ionicCompound(1, 0));

        const Settings settings = settingsFrom(QString());
        CompoundDraw draw;
        draw.start(settings, builtInCounts(settings));
        // The pool counts only the pairs that balance, which here is sodium chloride alone.
        QCOMPARE(draw.poolSize(), 1);
        // The unbalanced pair first, then sodium chloride.
        ScriptedRandom *random =
            script({pickOf(IonicDraw, 12), 1.0, 0.0, pickOf(IonicDraw, 12), 0.0, 0.0});
        const std::optional<Compound> c = draw.draw();
        QVERIFY(c);
        QCOMPARE(c->formula, QStringLiteral("NaCl"));
        // The rejected neutral pair used 3 values (1.0 picks the last positive row) and the retry
        // used 3 more.
        QCOMPARE(random->drawsTaken(), 6);
        QCOMPARE(draw.previousQuestions(), (QStringList{CompoundDraw::historySentinel(), "NaCl"}));

        // Only unbalanced ions, with acids on: every question is an acid.
        setIon(Globals::ePosIons, 0, "neutral", "0", "Xx");
        // Blanks the name in row 1, which leaves the neutral ion in row 0.
        Globals::ePosIons.set(1, 0, QString());
        const Settings acids = settingsFrom(QStringLiteral("acids"));
        draw.start(acids, builtInCounts(acids));
        // No ion pair balances, so the pool is the acid rows alone.
        QCOMPARE(draw.poolSize(), countRecords(Globals::eAcids));
        // The ionic kind draw finds no ionic compound, so the kind is drawn again and comes out as
        // acid, and 0.0 picks acid row 0.
        script({pickOf(IonicDraw, 12), pickOf(AcidDraw, 12), 0.0});
        const std::optional<Compound> acid = draw.draw();
        QVERIFY(acid);
        QCOMPARE(acid->kind, Kind::Acid);

        // And without acids, nothing to draw.
        draw.start(settings, builtInCounts(settings));
        // With an empty pool, canDraw reports false and draw returns an empty optional instead of
        // looping.
        QVERIFY(!draw.canDraw());
        QVERIFY(!draw.draw());
    }

    // No ions and no other kind: nothing to draw, and the draw says so.
    void nothingToDraw()
    {
        Setup setup;
        // Clearing the negative ions alone is enough to leave no ion pair.
        Globals::eNegIons.clear();
        const Settings settings = settingsFrom(QString());
        CompoundDraw draw;
        draw.start(settings, builtInCounts(settings));
        QVERIFY(!draw.canDraw());
        QVERIFY(!draw.draw());

        // Without ions, a kind that has rows is still drawn.
        const Settings acids = settingsFrom(QStringLiteral("acids"));
        draw.start(acids, builtInCounts(acids));
        // As with the unbalanced ions, the ionic kind draw is drawn again until it gives an acid.
        script({pickOf(IonicDraw, 12), pickOf(AcidDraw, 12), 0.0});
        const std::optional<Compound> c = draw.draw();
        QVERIFY(c);
        QCOMPARE(c->kind, Kind::Acid);
    }
};

// Runs the test class without a GUI application; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_GUILESS_MAIN(TestApprenticeDraw)
#include "tst_apprentice_draw.moc"
