/*
 * Qt Test cases for ApothecaryChallenge, which shows a chemical equation drawn from one of three
 * level banks and judges the coefficients typed into its boxes. The helpers prepare each case:
 * script replaces the global random source with a fixed list of fractions, loadBanks puts given
 * equation texts in place of the built-in banks and reloads them, and the typing helpers fill
 * boxes the way a user would. Many cases drive the challenge through a QuizEngine, so the order of
 * random draws (level, equation, hint, consolation text) is fixed by the scripts. Level histories
 * live in Globals, so they carry from one quiz object to the next.
 */
#include "TestSupport.h"
#include "data/DataLoader.h"
#include "challenges/apothecary/ApothecaryChallenge.h"
#include "data/DataTextStore.h"
#include "quiz/QuizEngine.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <optional>

using namespace apothecary;
using quiz::QuizEngine;
using Phase = QuizEngine::Phase;

namespace {

// A last reactant's canvas ends with two spaces and the arrow character, while the other reactants
// and the non-last products end with two spaces and a plus.
const QString Arrow = QStringLiteral("  ") + ArrowCharacter;

// Level fractions: d = 0, 60 and 90.
constexpr double EasyDraw = 0.0;
// With the level cuts the levels test pins (d up to 40 easy, up to 80 medium), 0.6 falls in medium
// and 0.9 in wizard.
constexpr double MediumDraw = 0.6;
constexpr double WizardDraw = 0.9;

// Each later call to the global random source consumes the next fraction in order, so a test's
// list must hold one entry per draw the challenge makes.
void script(const QList<double> &fractions)
{
    // Replacing the source for each case keeps one test's leftover fractions from reaching the
    // next.
    Globals::globalRandom = std::make_unique<ScriptedRandom>(fractions);
}

// The cast assumes the global source is a ScriptedRandom, so script must have run first; init does
// this before every case.
int drawsTaken()
{
    return static_cast<ScriptedRandom &>(Globals::random()).drawsTaken();
}

// The fraction that draws equation k of a bank of n.
double pick(int k, int n)
{
    return TestSupport::rowFraction(k, n);
}

// A fixture that cannot be opened stops the whole run with qFatal instead of yielding an empty
// bank that would fail later and less clearly.
QString readFixture(const QString &name)
{
    QFile file(TestSupport::fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return QString::fromUtf8(file.readAll());
}

// Loads the data texts with the given bank texts in place of the built-in
// ones; a bank given no text keeps its own.
void loadBanks(std::optional<QString> easy, std::optional<QString> medium = std::nullopt,
               std::optional<QString> wizard = std::nullopt)
{
    // Clearing first keeps overrides set by an earlier call from leaking into banks this call
    // leaves alone.
    DataTextStore::clearTextOverrides();
    if (easy)
        DataTextStore::setTextOverride(QStringLiteral("easyEqDat"), *easy);
    if (medium)
        DataTextStore::setTextOverride(QStringLiteral("medEqDat"), *medium);
    if (wizard)
        DataTextStore::setTextOverride(QStringLiteral("wizardEqDat"), *wizard);
    // Every bank is reparsed here, so bank counts and histories in Globals reflect the overridden
    // texts afterwards.
    orvantor::loadDataSets();
}

// The challenge reads these flags when a quiz starts and keeps that reading for the rest of it, as
// levelPreferencesKeptForTheQuiz shows.
void setLevels(bool easy, bool medium, bool wizard)
{
    Globals::c6EasyEq = easy;
    Globals::c6MediumEq = medium;
    Globals::c6WizardEq = wizard;
}

// Types the equation's coefficients into its boxes.
void typeRightAnswer(ApothecaryChallenge &c)
{
    // The challenge must already have asked a question, since equation() is read from the drawn
    // equation.
    const Equation &e = c.equation();
    // boxOfSpecies maps a species to its box; products begin at the first product box whatever the
    // number of reactants, so the index is not simply s.
    for (int s = 0; s < e.speciesCount(); ++s)
        c.setBoxText(boxOfSpecies(s, e.reactants()), QString::number(e.correctAnswer.at(s)));
}

// Types the texts into the boxes, in order.
void typeBoxes(ApothecaryChallenge &c, const QList<int> &boxes, const QStringList &texts)
{
    // texts.value gives an empty string past the end of the list, so a shorter list leaves the
    // remaining boxes empty.
    for (int i = 0; i < boxes.size(); ++i)
        c.setBoxText(boxes.at(i), texts.value(i));
}

QStringList boxTexts(const ApothecaryChallenge &c)
{
    QStringList texts;
    // Hidden boxes are included, so the result always has BoxCount entries and comparisons can
    // check that hidden boxes stay empty.
    for (int box = 0; box < BoxCount; ++box)
        texts << c.boxText(box);
    return texts;
}

QList<int> visibleBoxes(const ApothecaryChallenge &c)
{
    QList<int> boxes;
    for (int box = 0; box < BoxCount; ++box) {
        // The result lists box numbers in ascending order, which is the order the expected lists
        // in the tests use.
        if (c.isBoxVisible(box))
            boxes << box;
    }
    return boxes;
}

bool allBoxesAre(const ApothecaryChallenge &c, Rgb colour)
{
    for (int box = 0; box < BoxCount; ++box) {
        // Returns false at the first box of another colour; every box, hidden ones included, must
        // match.
        if (c.boxColour(box) != colour)
            return false;
    }
    return true;
}

// The index of the equation last asked from the level.
int lastAsked(Level level)
{
    // Each history begins with a leading 0 entry, as the expected lists in the history tests show,
    // so last() always has an element to return.
    return levelBank(level).history.last();
}

// Four species with coefficients 2, 1, 1 and 2, filling boxes 0, 1, 3 and 4.
const QString Thermite = QStringLiteral("2Al + Fe2O3 > Al2O3 + 2Fe");

} // namespace

// Every case starts from the state init sets up and ends with cleanup, because the challenge keeps
// its banks, scores and preferences in Globals.
class TestApothecary : public QObject
{
    Q_OBJECT

private slots:
    // Forcing the C locale makes typed decimals use a point; the judging row about a comma in the
    // C locale depends on this.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        // Resetting before clearing and reloading means no global left behind by an earlier case
        // changes this one.
        Globals::resetToInitialState();
        DataTextStore::clearTextOverrides();
        // Ten questions per quiz is why several cases expect nine remaining after the first one.
        Globals::c6number = 10;
        setLevels(true, true, true);
        // Three guesses with the limit on gives the "2 guesses remaining" text after one wrong
        // check; block and announce are off.
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 3});
        // One 0.0 draw serves tests that never call script themselves; a test that needs more
        // draws scripts its own.
        script({0.0});
    }
    void cleanup()
    {
        DataTextStore::clearTextOverrides();
        Globals::resetToInitialState();
    }

    // A bank line as the loader reads it, drawn and split: the species on
    // each canvas with its separator, the coefficients and the description.
    void tokenizer_data()
    {
        // Each row's canvases list has six entries, three reactant canvases and then three product
        // canvases; unused canvases are empty.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("canvases");
        QTest::addColumn<QList<int>>("coefficients");
        QTest::addColumn<QString>("description");

        // A token that starts with a lowercase s is a condition and disappears from the canvases
        // without a coefficient; the rows below check this among the reactants, after the products
        // and when digits or a comma follow the s.
        QTest::newRow("one to one, condition among the reactants")
            << "2O3 + slight > 3O2\tUltraviolet light can break ozone into ordinary oxygen molecules."
            << QStringList{"O3" + Arrow, "", "", "O2", "", ""} << QList<int>{2, 3}
            << "Ultraviolet light can break ozone into ordinary oxygen molecules.";
        QTest::newRow("two to one, no description")
            << "2Al + 3Cl2 > 2AlCl3" << QStringList{"Al  +", "Cl2" + Arrow, "", "AlCl3", "", ""}
            << QList<int>{2, 3, 2} << "";
        // A species with no leading digits gets coefficient 1, as Al2O3 and the second reactant
        // show here.
        QTest::newRow("two to two, coefficients of 1 left out")
            << Thermite + "\tIn the \u201Cthermite\u201D reaction, aluminum pulls oxygen from iron oxide."
            << QStringList{"Al  +", "Fe2O3" + Arrow, "", "Al2O3  +", "Fe", ""}
            << QList<int>{2, 1, 1, 2}
            << "In the \u201Cthermite\u201D reaction, aluminum pulls oxygen from iron oxide.";
        QTest::newRow("condition after the products")
            << "2H2 + O2 > 2H2O + sHeat\tThis reaction releases a great deal of energy as heat."
            << QStringList{"H2  +", "O2" + Arrow, "", "H2O", "", ""} << QList<int>{2, 1, 2}
            << "This reaction releases a great deal of energy as heat.";
        QTest::newRow("condition before the arrow")
            << "CuO + H2 + sheat > Cu + H2O"
            << QStringList{"CuO  +", "H2" + Arrow, "", "Cu  +", "H2O", ""} << QList<int>{1, 1, 1, 1}
            << "";
        QTest::newRow("condition with a comma")
            << "N2 + 3H2 + sheat,pressure > 2NH3"
            << QStringList{"N2  +", "H2" + Arrow, "", "NH3", "", ""} << QList<int>{1, 3, 2} << "";
        QTest::newRow("condition with digits")
            << "2HgO + s500degC > 2Hg + O2"
            << QStringList{"HgO" + Arrow, "", "", "Hg  +", "O2", ""} << QList<int>{2, 2, 1} << "";
        QTest::newRow("one to three")
            << "2NaHCO3 + sheat > Na2CO3 + H2O + CO2\tBaking soda gives off carbon dioxide when heated."
            << QStringList{"NaHCO3" + Arrow, "", "", "Na2CO3  +", "H2O  +", "CO2"}
            << QList<int>{2, 1, 1, 1} << "Baking soda gives off carbon dioxide when heated.";
        QTest::newRow("three to three")
            << "2KI + H2O2 + H2SO4 > I2 + K2SO4 + 2H2O"
            << QStringList{"KI  +", "H2O2  +", "H2SO4" + Arrow, "I2  +", "K2SO4  +", "H2O"}
            << QList<int>{2, 1, 1, 1, 1, 2} << "";
        // Only a lowercase s starts a condition, so S and Si stay species.
        QTest::newRow("capital S is a species")
            << "2FeCl3 + H2S > 2FeCl2 + S + 2HCl"
            << QStringList{"FeCl3  +", "H2S" + Arrow, "", "FeCl2  +", "S  +", "HCl"}
            << QList<int>{2, 1, 2, 1, 2} << "";
        QTest::newRow("Si is not a condition")
            << "SiH4 + 2O2 > SiO2 + 2H2O"
            << QStringList{"SiH4  +", "O2" + Arrow, "", "SiO2  +", "H2O", ""}
            << QList<int>{1, 2, 1, 2} << "";
        QTest::newRow("two-digit coefficients")
            << "2C10H22 + 31O2 > 20CO2 + 22H2O"
            << QStringList{"C10H22  +", "O2" + Arrow, "", "CO2  +", "H2O", ""}
            << QList<int>{2, 31, 20, 22} << "";
        QTest::newRow("parentheses")
            << "(C2H5)2O + 6O2 > 4CO2 + 5H2O"
            << QStringList{"(C2H5)2O  +", "O2" + Arrow, "", "CO2  +", "H2O", ""}
            << QList<int>{1, 6, 4, 5} << "";
        // The expected list pins how each leading number is read: 1 and 100 and 10 are kept, while
        // 0 and 101 come out as 1.
        QTest::newRow("coefficients 1, 0, 100, above 100, 10")
            << "1Fe + 0S > 100FeS + 101X + 10H2O"
            << QStringList{"Fe  +", "S" + Arrow, "", "FeS  +", "X  +", "H2O"}
            << QList<int>{1, 1, 100, 1, 10} << "";
        // The reactant canvas holds only the arrow and the product canvas is empty, yet both are
        // species; the tokenizer case adds the product box by hand.
        QTest::newRow("digits only")
            << "2 > 5" << QStringList{Arrow, "", "", "", "", ""} << QList<int>{2, 5} << "";
        // Splitting on single blanks turns the double blank into an empty species with coefficient
        // 1 and its own plus separator.
        QTest::newRow("two blanks leave an empty species")
            << "2H2 +  O2 > 2H2O"
            << QStringList{"H2  +", "  +", "O2" + Arrow, "H2O", "", ""} << QList<int>{2, 1, 1, 2}
            << "";
        QTest::newRow("no arrow: all are products")
            << "2H2 + O2" << QStringList{"", "", "", "H2  +", "O2", ""} << QList<int>{2, 1} << "";
        // Only the last > splits the sides, so the first > becomes a reactant species.
        QTest::newRow("the last arrow splits")
            << "A > B > C" << QStringList{"A  +", ">  +", "B" + Arrow, "C", "", ""}
            << QList<int>{1, 1, 1, 1} << "";
    }
    // The row's line becomes the whole easy bank. With only easy levels on, the script gives one
    // level draw and then 0.0 to pick the bank's only equation.
    void tokenizer()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, canvases);
        QFETCH(QList<int>, coefficients);
        QFETCH(QString, description);
        loadBanks(line);
        setLevels(true, false, false);
        script({EasyDraw, 0.0});
        ApothecaryChallenge c;
        c.prepareQuiz();
        c.askQuestion();
        // An empty failure text means the line was accepted; the failure cases elsewhere expect a
        // message here.
        QVERIFY(c.questionFailure().isEmpty());
        QStringList drawn;
        QList<int> shown;
        for (int k = 0; k < BoxCount; ++k) {
            drawn << c.speciesText(k);
            if (c.isBoxVisible(k))
                shown << k;
        }
        QCOMPARE(drawn, canvases);
        // Coefficients follow species order, reactants first, without the gaps that unused boxes
        // leave.
        QCOMPARE(c.equation().correctAnswer, coefficients);
        // Exactly the boxes of the species show, all empty.
        QList<int> expectedBoxes;
        for (int k = 0; k < BoxCount; ++k) {
            if (!canvases.at(k).isEmpty())
                expectedBoxes << k;
        }
        // The expected boxes come from non-empty canvases, but this row's product canvas is empty,
        // so its box is added by hand.
        if (line == QLatin1String("2 > 5")) // its product is an empty text
            expectedBoxes << FirstProductBox;
        QCOMPARE(shown, expectedBoxes);
        // QStringList(BoxCount) is BoxCount empty strings: a new question starts with every box
        // blank.
        QCOMPARE(boxTexts(c), QStringList(BoxCount));
        QCOMPARE(c.drawnEquation()->description, description);
        // An empty description still leaves the text ending in the blank line that would sit
        // before it.
        QVERIFY(c.questionText().endsWith(QStringLiteral("\n\n") + description));
    }

    void questionTexts_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("text");
        // The trailing blank after 'Check'. before the blank line is part of the expected text and
        // must match exactly.
        const QString instructions =
            "Put numbers in the boxes to balance the equation, then click 'Check'.\n"
            "If the equation is already balanced, simply click 'Check'. \n\n";
        // With no description, the text starts with an empty line and then the instructions; with
        // one, the description follows them after a blank line.
        QTest::newRow("none: an empty first line") << "" << "\n" + instructions;
        QTest::newRow("after an empty line")
            << "Hydrogen peroxide decomposes into water and oxygen."
            << instructions + "Hydrogen peroxide decomposes into water and oxygen.";
    }
    void questionTexts()
    {
        QFETCH(QString, description);
        QFETCH(QString, text);
        QCOMPARE(questionText(description), text);
    }

    // Each row gives a first-draw fraction and the level it must choose; the pairs straddle the
    // level cuts closely, 0.4049 against 0.4051 and 0.8049 against 0.8051.
    void levels_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("level");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("40") << 0.4049 << 0;
        QTest::newRow("41") << 0.4051 << 1;
        QTest::newRow("80") << 0.8049 << 1;
        QTest::newRow("81") << 0.8051 << 2;
        QTest::newRow("100") << 0.99999 << 2;
    }
    void levels()
    {
        QFETCH(double, fraction);
        QFETCH(int, level);
        loadBanks(std::nullopt);
        // The second fraction, 0.0, picks equation index 0 of the chosen bank.
        script({fraction, 0.0});
        ApothecaryChallenge c;
        c.prepareQuiz();
        c.askQuestion();
        const Level expected = Level(level);
        QCOMPARE(c.drawnEquation()->level, expected);
        QCOMPARE(c.drawnEquation()->index, 0);
        // Bank lists are one-based, with a placeholder entry 0, so equation index 0 is the text at
        // position 1.
        QCOMPARE(c.drawnEquation()->text, levelBank(expected).equations.at(1));
        const QString labels[] = {"Easy Equation", "Medium Equation", "Wizard Equation"};
        // Colours are in level order, easy, medium, wizard, matching the labels above.
        const Rgb colours[] = {{0, 155, 0}, {0, 125, 255}, {255, 0, 0}};
        QCOMPARE(c.difficultyText(), labels[level]);
        QVERIFY(c.difficultyColour() == colours[level]);
        // Asking the question records index 0 in the level's history.
        QCOMPARE(lastAsked(expected), 0);
    }

    // The weights of the level draw: 41 of the 101 values of d are easy,
    // 40 medium and 20 wizard.
    void levelWeights()
    {
        // levelOfDraw is called directly for d from 0 to 100, so no random source is involved.
        int counts[3] = {0, 0, 0};
        for (int d = 0; d <= 100; ++d)
            ++counts[int(levelOfDraw(d))];
        QCOMPARE(counts[0], 41);
        QCOMPARE(counts[1], 40);
        QCOMPARE(counts[2], 20);
    }

    // Levels that are off, and levels without equations, are drawn again.
    void levelsOutOfPlayAreDrawnAgain_data()
    {
        QTest::addColumn<QList<bool>>("on");
        QTest::addColumn<bool>("emptyEasyBank");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("draws");
        // Level draws follow the script, easy, medium, wizard, and the final 0.0 picks the
        // equation. Draws taken are the level draws up to the first usable level plus one: wizard
        // only takes 3 plus 1, medium only 2 plus 1.
        QTest::newRow("wizard only") << QList<bool>{false, false, true} << false << 2 << 4;
        QTest::newRow("medium only") << QList<bool>{false, true, false} << false << 1 << 3;
        // With every level off, the first easy draw is accepted, so only two draws are taken.
        QTest::newRow("all off asks easy equations") << QList<bool>{false, false, false} << false
                                                     << 0 << 2;
        // Easy is on but its bank is emptied below, so the easy draw is rejected and the medium
        // draw accepted: 3 draws.
        QTest::newRow("easy bank empty") << QList<bool>{true, true, false} << true << 1 << 3;
    }
    void levelsOutOfPlayAreDrawnAgain()
    {
        QFETCH(QList<bool>, on);
        QFETCH(bool, emptyEasyBank);
        QFETCH(int, level);
        QFETCH(int, draws);
        loadBanks(std::nullopt);
        if (emptyEasyBank) {
            // The bank keeps only its placeholder entry and the count is zero, leaving the easy
            // level nothing to draw.
            Globals::eEasyApothecary = {QString()};
            Globals::totalEasyApothecary = 0;
        }
        setLevels(on.at(0), on.at(1), on.at(2));
        script({EasyDraw, MediumDraw, WizardDraw, 0.0});
        ApothecaryChallenge c;
        c.prepareQuiz();
        c.askQuestion();
        QVERIFY(c.questionFailure().isEmpty());
        QCOMPARE(int(c.drawnEquation()->level), level);
        QCOMPARE(drawsTaken(), draws);
    }

    // Two quizzes of one run on a bank of four: no equation comes twice
    // until three have been asked; then the history starts again and any of
    // the four may come, the one just asked included.
    void historyAcrossTwoQuizzes()
    {
        // The fixture replaces only the easy bank; the count check guards the trace in the script
        // below.
        loadBanks(readFixture(QStringLiteral("apothecary_small_bank")));
        QCOMPARE(Globals::totalEasyApothecary, 4);
        setLevels(true, false, false);
        Globals::c6number = 2;
        // Quiz 1 draws 2, then 2 again, which is refused, so level and equation are drawn anew and
        // 0 is taken. Quiz 2 draws 0 and 2, both refused, then 3. The history, now full, starts
        // again and the last draw takes 3 once more. That is 6 plus 8 draws, 14 in all.
        script({EasyDraw, pick(2, 4), EasyDraw, pick(2, 4), EasyDraw, pick(0, 4), // quiz 1
                EasyDraw, pick(0, 4), EasyDraw, pick(2, 4), EasyDraw, pick(3, 4), // quiz 2
                EasyDraw, pick(3, 4)});
        // Each call builds a fresh challenge and engine; only the globals link the two quizzes.
        const auto playQuiz = [] {
            QList<int> asked;
            ApothecaryChallenge c;
            QuizEngine e(c);
            e.initializeQuiz();
            // initializeQuiz asks the first question, and each right check asks the next until the
            // quiz leaves the Asking phase.
            while (e.phase() == Phase::Asking) {
                asked << c.drawnEquation()->index;
                typeRightAnswer(c);
                e.check();
            }
            return asked;
        };
        QCOMPARE(playQuiz(), QList<int>({2, 0}));
        // The history is left with its leading 0, then 2 and 0 in the order asked.
        QCOMPARE(Globals::previousEEasy, QList<int>({0, 2, 0}));
        QCOMPARE(Globals::scoreC6, 2);
        QCOMPARE(playQuiz(), QList<int>({3, 3}));
        // The restarted history holds only the leading 0 and the 3 asked after the restart.
        QCOMPARE(Globals::previousEEasy, QList<int>({0, 3}));
        QCOMPARE(drawsTaken(), 14);
        // Medium and wizard were off, so their histories keep only the leading 0.
        QCOMPARE(Globals::previousEMedium, QList<int>{0});
        QCOMPARE(Globals::previousEWizard, QList<int>{0});
    }

    // An equation drawn again draws its level anew as well.
    void repeatDrawsANewLevel()
    {
        loadBanks(std::nullopt);
        // Equation 5 is marked as already asked in the easy history.
        Globals::previousEEasy = {0, 5};
        // The easy pick of 5 is a repeat, so the next draw goes to the level again, landing on
        // wizard, and the last fraction picks wizard equation 7 of 33.
        script({EasyDraw, pick(5, 79), WizardDraw, pick(7, 33)});
        ApothecaryChallenge c;
        c.prepareQuiz();
        c.askQuestion();
        QCOMPARE(c.drawnEquation()->level, Level::Wizard);
        QCOMPARE(c.drawnEquation()->index, 7);
        // The refused easy pick leaves the easy history as it was.
        QCOMPARE(Globals::previousEEasy, QList<int>({0, 5}));
        QCOMPARE(Globals::previousEWizard, QList<int>({0, 7}));
    }

    // The typed values against "2H2 + O2 > 2H2O" (boxes 0, 1 and 3).
    void judging_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("right");
        // An empty box counts as 1, so it passes only where the coefficient is 1.
        QTest::newRow("1 left empty") << QStringList{"2", "", "2"} << true;
        QTest::newRow("1 typed") << QStringList{"2", "1", "2"} << true;
        QTest::newRow("leading zero") << QStringList{"02", "1", "2"} << true;
        QTest::newRow("blanks around") << QStringList{" 2", "1 ", "2"} << true;
        // Typed values are rounded to whole numbers, halves up: .9 and .5 read as 1, and 1.5 reads
        // as 2.
        QTest::newRow(".9 rounds to 1") << QStringList{"2", ".9", "2"} << true;
        QTest::newRow("2. is 2") << QStringList{"2.", "", "2."} << true;
        QTest::newRow(".5 rounds up to 1") << QStringList{"2", ".5", "2"} << true;
        QTest::newRow("1.5 rounds to 2") << QStringList{"2", "1.5", "2"} << false;
        QTest::newRow("doubled") << QStringList{"4", "2", "4"} << false;
        QTest::newRow("one box wrong") << QStringList{"2", "1", "3"} << false;
        QTest::newRow("empty where 2 belongs") << QStringList{"2", "", ""} << false;
        QTest::newRow("all empty") << QStringList{"", "", ""} << false;
        QTest::newRow("zero") << QStringList{"2", "0", "2"} << false;
        QTest::newRow("negative") << QStringList{"2", "-1", "2"} << false;
        QTest::newRow("not a number") << QStringList{"2", "x", "2"} << false;
        // A lone blank does not count as an empty box, so it does not stand for 1.
        QTest::newRow("a blank is not empty") << QStringList{"2", " ", "2"} << false;
        QTest::newRow("comma in the C locale") << QStringList{"2", "1,", "2"} << false;
    }
    void judging()
    {
        QFETCH(QStringList, boxes);
        QFETCH(bool, right);
        loadBanks(QStringLiteral("2H2 + O2 > 2H2O"));
        ApothecaryChallenge c;
        c.prepareQuiz();
        c.askQuestion();
        // The equation has three species, in reactant boxes 0 and 1 and product box 3.
        QCOMPARE(visibleBoxes(c), QList<int>({0, 1, 3}));
        typeBoxes(c, {0, 1, 3}, boxes);
        // A hidden box plays no part.
        c.setBoxText(2, QStringLiteral("7"));
        // The argument text is the same in every row, while the verdict follows the boxes, so the
        // boxes are what is judged.
        const quiz::Verdict verdict = c.isTextCorrect(QStringLiteral("2 1 2"));
        QCOMPARE(verdict.right, right);
        QVERIFY(verdict.announce);
        QVERIFY(verdict.hint);
    }

    void typedCoefficients_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // An empty text reads as 1 and text that is not a number reads as 0; the rows also pin
        // rounding of halves away from zero.
        QTest::newRow("empty") << "C" << "" << 1;
        QTest::newRow("plain") << "C" << "12" << 12;
        QTest::newRow("plus sign") << "C" << "+3" << 3;
        QTest::newRow("half up") << "C" << "2.5" << 3;
        QTest::newRow("negative half away from zero") << "C" << "-.5" << -1;
        QTest::newRow("letters") << "C" << "ab" << 0;
        QTest::newRow("lone point") << "C" << "." << 0;
        // A value too large for an int reads as the largest int, while a non-finite one such as
        // inf reads as 0.
        QTest::newRow("huge") << "C" << "9e99" << std::numeric_limits<int>::max();
        QTest::newRow("not finite") << "C" << "inf" << 0;
        // The locale passed in decides the decimal separator: a comma in German and a point in
        // American English.
        QTest::newRow("German comma") << "de_DE" << ",9" << 1;
        QTest::newRow("German comma half") << "de_DE" << "1,5" << 2;
        QTest::newRow("German point is no decimal") << "de_DE" << ".9" << 0;
        QTest::newRow("American point") << "en_US" << ".9" << 1;
    }
    void typedCoefficients()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(typedCoefficient(text, QLocale(locale)), value);
    }

    void allOnesRightWithEveryBoxEmpty()
    {
        // Every coefficient is 1 and the condition token adds none, so untouched boxes already
        // hold the right answer.
        loadBanks(QStringLiteral("Fe + S + sheat > FeS"));
        ApothecaryChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        e.check();
        QCOMPARE(Globals::scoreC6, 1);
        // The first check scores and moves on, leaving nine of the ten questions.
        QCOMPARE(e.remainingQuestions(), 9);
    }

    // The first counted wrong guess fills one box, chosen among the species
    // with equal chances; later ones fill nothing more. A product's box
    // lies after the three reactant boxes however many reactants the
    // equation has.
    void hintOncePerEquation_data()
    {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("coefficient");
        // The thermite species sit in boxes 0, 1, 3 and 4. The hint fraction picks a species among
        // them, so 0.6 of four lands on the third species, the first product, in box 3.
        const QList<int> thermiteBoxes{0, 1, 3, 4};
        QTest::newRow("reactant 1") << Thermite << thermiteBoxes << 0.0 << 0 << "2";
        QTest::newRow("reactant 2") << Thermite << thermiteBoxes << 0.3 << 1 << "1";
        QTest::newRow("product 1") << Thermite << thermiteBoxes << 0.6 << 3 << "1";
        QTest::newRow("product 2") << Thermite << thermiteBoxes << 0.99 << 4 << "2";
        // Here there are three species; 0.4 lands on the second, the first product, in box 3 even
        // though only one reactant box is in use.
        QTest::newRow("product 1 of one reactant and two products")
            << QStringLiteral("2H2O2 > 2H2O + O2") << QList<int>{0, 3, 4} << 0.4 << 3 << "2";
    }
    void hintOncePerEquation()
    {
        QFETCH(QString, equation);
        QFETCH(QList<int>, shown);
        QFETCH(double, fraction);
        QFETCH(int, box);
        QFETCH(QString, coefficient);
        loadBanks(equation);
        // Draws: level, equation, the hint's species fraction; the final 0.0 is not expected to be
        // consumed.
        script({EasyDraw, 0.0, fraction, 0.0});
        ApothecaryChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        // Before any wrong guess there is no hint, shown by a hint box of -1.
        QCOMPARE(c.hintBox(), -1);
        QVERIFY(!c.revealedHint());
        const QStringList threes(shown.size(), QStringLiteral("3"));
        // Threes are wrong in every box of both equations, so the first check is a counted wrong
        // guess.
        typeBoxes(c, shown, threes);
        e.check();
        QCOMPARE(e.guessText(), QStringLiteral("2 guesses remaining"));
        QVERIFY(c.revealedHint());
        QCOMPARE(c.hintBox(), box);
        QStringList expected(BoxCount);
        for (int b : shown)
            expected[b] = QStringLiteral("3");
        expected[box] = coefficient;
        // Only the hint box changes, to its correct coefficient; the other boxes keep the user's
        // threes.
        QCOMPARE(boxTexts(c), expected);
        QVERIFY(allBoxesAre(c, Black));
        // Three draws: level, equation, and the one for the hint.
        QCOMPARE(drawsTaken(), 3);

        // The hint box stays editable; no second hint follows.
        c.setBoxText(box, QStringLiteral("9"));
        e.check();
        QCOMPARE(e.guessText(), QStringLiteral("1 guess remaining"));
        expected[box] = QStringLiteral("9");
        QCOMPARE(boxTexts(c), expected);
        QCOMPARE(c.hintBox(), box);
        QCOMPARE(drawsTaken(), 3);
        // The draw count stays at three, so the second wrong guess made no new hint draw.
        QVERIFY(e.isEntryEnabled());
    }

    void hintOnTheLosingGuessThenReveal()
    {
        // A limit of one guess makes the first wrong check the last.
        Globals::prefincorrect = 1;
        loadBanks(Thermite);
        // The hint fraction 0.6 picks box 3, the first product.
        script({EasyDraw, 0.0, 0.6});
        ApothecaryChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        c.setBoxText(0, QStringLiteral("5"));
        e.check();
        QCOMPARE(e.guessText(), QStringLiteral("0 guesses remaining"));
        QCOMPARE(c.hintBox(), 3);
        QCOMPARE(e.phase(), Phase::Revealed);
        // After the reveal the boxes hold the whole answer, the hint box included.
        QCOMPARE(boxTexts(c), QStringList({"2", "1", "", "1", "2", ""}));
    }

    void noHintWithoutTheGuessLimit()
    {
        // With the guess limit off, wrong checks neither hint nor end the question.
        Globals::prefIncorrectLimitToggle = false;
        loadBanks(Thermite);
        script({EasyDraw, 0.0});
        ApothecaryChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        typeBoxes(c, {0, 1, 3, 4}, {"1", "1", "1", "1"});
        e.check();
        e.check();
        QVERIFY(!c.revealedHint());
        QCOMPARE(boxTexts(c), QStringList({"1", "1", "", "1", "1", ""}));
        // Only the level and equation draws are taken, so no hint draw happened.
        QCOMPARE(drawsTaken(), 2);
        QVERIFY(e.isEntryEnabled());
        typeRightAnswer(c);
        e.check();
        QCOMPARE(Globals::scoreC6, 1);
    }

    void reveal_data()
    {
        QTest::addColumn<bool>("showAnswer");
        QTest::newRow("answer shown") << true;
        QTest::newRow("consolation instead") << false;
    }
    void reveal()
    {
        QFETCH(bool, showAnswer);
        Globals::prefshowCorrectToggle = showAnswer;
        Globals::c6number = 2;
        loadBanks(Thermite);
        // Draw, hint on product 2, the consolation text, the next draw.
        script({EasyDraw, 0.0, 0.99, 0.0, EasyDraw, 0.0});
        ApothecaryChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        // All four boxes are wrong; the empty boxes read as 1, which is wrong for the second
        // product.
        typeBoxes(c, {0, 1, 3, 4}, {"4", "", "", "7"});
        // Three wrong checks use up the three guesses, and the first of them fills box 4 with its
        // hint.
        for (int i = 0; i < 3; ++i)
            e.check();
        QCOMPARE(e.phase(), Phase::Revealed);
        QCOMPARE(e.remainingQuestions(), 1);
        QVERIFY(!e.isEntryEnabled());
        QVERIFY(e.isExplanationVisible());
        QVERIFY(e.isAnswerButtonVisible());
        QCOMPARE(e.answerButtonCaption(), QStringLiteral("Continue"));
        if (showAnswer) {
            QCOMPARE(e.explanationText(), QStringLiteral("The correct answer is\ndisplayed above."));
            // Every species' coefficient, a 1 included, in red; the hidden
            // boxes stay empty.
            QCOMPARE(boxTexts(c), QStringList({"2", "1", "", "1", "2", ""}));
            QVERIFY(allBoxesAre(c, Red));
        } else {
            QCOMPARE(e.explanationText(), QStringLiteral("Sorry, that isn't the right answer."));
            // Without the answer, the boxes keep the typed values, except box 4, where the hint's
            // 2 replaced the 7.
            QCOMPARE(boxTexts(c), QStringList({"4", "", "", "", "2", ""}));
            QVERIFY(allBoxesAre(c, Black));
        }

        // Continue asks the next question, which clears the boxes, the colours and the hint.
        e.pressAnswerButton();
        QCOMPARE(e.phase(), Phase::Asking);
        QCOMPARE(e.answerButtonCaption(), QStringLiteral("Check"));
        QVERIFY(e.isEntryEnabled());
        QVERIFY(!e.isExplanationVisible());
        QVERIFY(allBoxesAre(c, Black));
        QCOMPARE(boxTexts(c), QStringList(BoxCount));
        QVERIFY(!c.revealedHint());
        QCOMPARE(c.hintBox(), -1);
        // Five draws with the answer shown: level, equation and hint, then level and equation for
        // the next question; the consolation text adds a sixth.
        QCOMPARE(drawsTaken(), showAnswer ? 5 : 6);
    }

    void timeOutJudgesTheBoxes_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right boxes score") << true;
        QTest::newRow("wrong boxes: a guess, the hint, one reveal") << false;
    }
    void timeOutJudgesTheBoxes()
    {
        QFETCH(bool, right);
        // A one-guess limit lets a single time-out end the question when the boxes are wrong.
        Globals::prefincorrect = 1;
        loadBanks(Thermite);
        script({EasyDraw, 0.0, 0.0});
        ApothecaryChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        if (right)
            typeRightAnswer(c);
        // The loop ticks the question clock sixty times, which the assertions expect to end the
        // question's time and judge the boxes as a check would.
        for (int i = 0; i < 60; ++i)
            e.questionTick();
        // A right answer and a reveal both count the question as done, so nine remain either way.
        QCOMPARE(e.remainingQuestions(), 9);
        if (right) {
            QCOMPARE(Globals::scoreC6, 1);
            QCOMPARE(e.phase(), Phase::Asking);
        } else {
            QCOMPARE(Globals::scoreC6, 0);
            QCOMPARE(e.phase(), Phase::Revealed);
            // The time-out counts as the losing guess, so the hint is drawn with fraction 0.0 and
            // lands on box 0.
            QCOMPARE(c.hintBox(), 0);
            QCOMPARE(e.guessText(), QStringLiteral("0 guesses remaining"));
        }
    }

    // What the window shows at the start of a question.
    void questionOnShow()
    {
        loadBanks(std::nullopt);
        setLevels(false, false, true);
        // Only wizard is on; pick(0, 33) takes wizard equation index 0.
        script({WizardDraw, pick(0, 33)});
        ApothecaryChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        QCOMPARE(c.drawnEquation()->text, QStringLiteral("2C10H22 + 31O2 > 20CO2 + 22H2O"));
        QCOMPARE(c.difficultyText(), QStringLiteral("Wizard Equation"));
        QVERIFY(c.difficultyColour() == Red);
        // This equation has no description, so the text matches the one built for an empty
        // description.
        QCOMPARE(c.questionText(), questionText(QString()));
        QVERIFY(e.isAnswerButtonVisible());
        QCOMPARE(e.answerButtonCaption(), QStringLiteral("Check"));
        QCOMPARE(e.windowTitle(), QStringLiteral("Apothecary's Challenge"));
        QCOMPARE(visibleBoxes(c), QList<int>({0, 1, 3, 4}));
        QCOMPARE(c.speciesText(5), QString());
        QCOMPARE(c.speciesText(6), QString());
        // Canvas indices outside the boxes, including negative ones, give an empty text rather
        // than failing.
        QCOMPARE(c.speciesText(-1), QString());
        QVERIFY(!c.isBoxVisible(6));
        QVERIFY(allBoxesAre(c, Black));
    }

    // The level preferences are read when a quiz starts and kept for it;
    // the next quiz takes them as they then stand.
    void levelPreferencesKeptForTheQuiz()
    {
        loadBanks(std::nullopt);
        setLevels(true, false, false);
        // Question 2 refuses medium and wizard because the quiz kept its easy-only levels, then
        // takes easy index 1. The next quiz has medium only: easy is refused, medium accepted, 9
        // draws in all.
        script({EasyDraw, pick(0, 79),                               // question 1
                MediumDraw, WizardDraw, EasyDraw, pick(1, 79),       // question 2
                EasyDraw, MediumDraw, pick(0, 54)});                 // the next quiz
        {
            ApothecaryChallenge c;
            QuizEngine e(c);
            e.initializeQuiz();
            QCOMPARE(c.drawnEquation()->level, Level::Easy);
            setLevels(false, true, true);
            // Changing the question count mid-quiz has no effect: the readout still says out of
            // 10.
            Globals::c6number = 25;
            typeRightAnswer(c);
            e.check();
            QCOMPARE(e.remainingQuestions(), 9);
            QCOMPARE(e.scoreReadoutText(), QStringLiteral("Current score: 1/10"));
            QCOMPARE(c.drawnEquation()->level, Level::Easy);
            QCOMPARE(c.drawnEquation()->index, 1);
            QCOMPARE(c.difficultyText(), QStringLiteral("Easy Equation"));
            QVERIFY(c.levels().easy && !c.levels().medium && !c.levels().wizard);
            setLevels(false, false, false);
            // The levels the challenge reports are the copy taken at the quiz start, unaffected by
            // later changes to the globals.
            QVERIFY(c.levels().easy);
        }
        setLevels(false, true, false);
        ApothecaryChallenge next;
        QuizEngine e(next);
        e.initializeQuiz();
        QCOMPARE(next.drawnEquation()->level, Level::Medium);
        QCOMPARE(drawsTaken(), 9);
    }

    // No equation can be drawn: the quiz holds with a message, shows no
    // boxes and no button, and Stop Quiz Now ends it.
    void failureWhileTheQuizStarts_data()
    {
        // The bank texts and counts are written into Globals directly, with no loader, so a count
        // can claim more equations than the bank holds.
        QTest::addColumn<QString>("bank"); // the easy bank; empty for none
        QTest::addColumn<int>("claimedCount");
        QTest::addColumn<QList<bool>>("on");
        QTest::addColumn<double>("pickFraction");
        QTest::addColumn<QString>("message");
        QTest::newRow("no equations")
            << "" << 0 << QList<bool>{true, true, true} << 0.0
            << "Error-Apothecary: Tried to access item 0 of question type 0 which doesn't exist.";
        QTest::newRow("no wizard equations")
            << "" << 0 << QList<bool>{false, false, true} << 0.0
            << "Error-Apothecary: Tried to access item 0 of question type 2 which doesn't exist.";
        QTest::newRow("bank shorter than its count")
            << "2Na + Cl2 > 2NaCl" << 5 << QList<bool>{true, false, false} << pick(3, 5)
            << "Error-Apothecary: Tried to access item 3 of question type 0 which doesn't exist.";
        // A blank line and an equation with four products cannot be shown, and both give the same
        // failure as a missing equation.
        QTest::newRow("a blank line")
            << " " << 1 << QList<bool>{true, false, false} << 0.0
            << "Error-Apothecary: Tried to access item 0 of question type 0 which doesn't exist.";
        QTest::newRow("four products")
            << "2KClO3 > KCl + KCl + O2 + 2O2" << 1 << QList<bool>{true, false, false} << 0.0
            << "Error-Apothecary: Tried to access item 0 of question type 0 which doesn't exist.";
    }
    void failureWhileTheQuizStarts()
    {
        QFETCH(QString, bank);
        QFETCH(int, claimedCount);
        QFETCH(QList<bool>, on);
        QFETCH(double, pickFraction);
        QFETCH(QString, message);
        if (!bank.isEmpty())
            Globals::eEasyApothecary = {QString(), bank};
        Globals::eEasyApothecaryDescription = {QString(), QString()};
        Globals::totalEasyApothecary = claimedCount;
        setLevels(on.at(0), on.at(1), on.at(2));
        // The second fraction picks the item named in the message; pick(3, 5) asks for item 3 in a
        // bank holding only one line.
        script({EasyDraw, pickFraction});
        ApothecaryChallenge c;
        QuizEngine e(c);
        QSignalSpy failures(&e, &QuizEngine::questionFailed);
        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        e.initializeQuiz();
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().toString(), message);
        QCOMPARE(c.questionFailure(), message);
        // A failed question stalls the quiz: no button, no timer, no boxes, and empty question and
        // level texts.
        QCOMPARE(e.phase(), Phase::Stalled);
        QVERIFY(!e.isAnswerButtonVisible());
        QVERIFY(!e.isQuestionTimerRunning());
        QCOMPARE(visibleBoxes(c), QList<int>());
        QCOMPARE(c.questionText(), QString());
        QCOMPARE(c.difficultyText(), QString());

        // While stalled, ticks and checks do nothing and never ask for results.
        for (int i = 0; i < 100; ++i)
            e.questionTick();
        e.check();
        QCOMPARE(e.phase(), Phase::Stalled);
        QCOMPARE(results.count(), 0);
        // Only Stop Quiz Now ends a stalled quiz, emitting the results once with a score of 0.
        QVERIFY(e.stopQuizNow());
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().first().value<quiz::QuizOutcome>(),
                 (quiz::QuizOutcome{6, 0, Globals::c6number, 0.0}));
        QCOMPARE(Globals::scoreC6, 0);
    }

    // Every coefficient of the built-in banks fits its box, and every
    // equation has a box for each species.
    void bankCoefficientsFitTheBoxes()
    {
        loadBanks(std::nullopt);
        // The expected counts guard the loop below, which walks each bank from position 1 to count
        // because entry 0 is the placeholder.
        const QList<QPair<Level, int>> banks{{Level::Easy, 79}, {Level::Medium, 54}, {Level::Wizard, 33}};
        for (const auto &[level, count] : banks) {
            const LevelBank bank = levelBank(level);
            QCOMPARE(bank.count, count);
            for (int k = 1; k <= bank.count; ++k) {
                const Equation e = parseEquation(bank.equations.at(k));
                const QByteArray where = bank.equations.at(k).toUtf8();
                // The equation text is the failure message, so a failing check names the line at
                // fault.
                QVERIFY2(e.fitsTheBoxes(), where.constData());
                for (int c : e.correctAnswer) {
                    QVERIFY2(c >= 1 && QString::number(c).size() <= BoxLengthLimit, where.constData());
                    // Writing each coefficient out and reading it back as a typed value must give
                    // the same number, so the right answer typed in is judged right.
                    QCOMPARE(typedCoefficient(QString::number(c)), c);
                }
            }
        }
    }
};

// No QApplication is created for these cases; the moc include supplies the meta-object code the
// Q_OBJECT class in this file needs.
QTEST_APPLESS_MAIN(TestApothecary)
#include "tst_apothecary.moc"
