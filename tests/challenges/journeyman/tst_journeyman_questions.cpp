/*
 * Checks how the journeyman challenge picks its questions: which kind a format and its kind draws
 * select, the texts, answers, prefill and small-table cells of a question, and the history of
 * asked rows that keeps a row from returning until the history starts over. Draws come either from
 * script() or from a seeded SystemRandom, and whole quizzes are played through a QuizEngine that
 * answers every question right. Element and ion questions share one history, which begins with a
 * sentinel and starts over when it is full or when an ion draw finds no row left. The preferences
 * read at a quiz's start hold for the whole quiz even if Globals change between questions.
 */
#include "JourneymanTestData.h"
#include "quiz/QuizEngine.h"

#include <QSignalSpy>
#include <QtTest>

using namespace JourneymanTestData;
using journeyman::QuestionKind;
using quiz::QuizEngine;

namespace {

// Every history begins with this value, so a history after n questions holds n + 1 entries.
constexpr int S = JourneymanChallenge::HistorySentinel;

// Answers every question right until the quiz ends; gives up after a
// thousand questions. Returns the history after each question was asked.
QList<QList<int>> playToTheEnd(JourneymanChallenge &challenge, QuizEngine &engine)
{
    QList<QList<int>> histories;
    // The cap of 1000 ends the loop if the engine never leaves Asking, so a quiz that does not end
    // fails a size compare instead of hanging.
    for (int i = 0; i < 1000 && engine.phase() == QuizEngine::Phase::Asking; ++i) {
        // The history is read before the answer, so entry i is the history right after question i
        // + 1 was asked.
        histories << challenge.previousQuestions();
        engine.setEntryText(challenge.correctAnswer());
        engine.check();
    }
    return histories;
}

// 29 questions play the whole pool of 29 once; 40 run 11 questions past it, into a fresh history.
void addQuizLengths()
{
    QTest::addColumn<int>("questions");
    QTest::newRow("29 questions") << 29;
    QTest::newRow("40 questions") << 40;
}

// Plays a quiz of the given kinds and length at a pool of 29, every answer
// right, and gives the history after each question was asked.
void playAtPoolOf29(int format, int questions, QList<QList<int>> &histories)
{
    Globals::c5format = format;
    Globals::c5includeElements = 29;
    Globals::c5number = questions;
    JourneymanChallenge challenge;
    QuizEngine engine(challenge);
    QSignalSpy results(&engine, &QuizEngine::resultsRequested);
    engine.initializeQuiz();
    histories = playToTheEnd(challenge, engine);
    // A failing QCOMPARE returns only from this helper, which is why every caller checks
    // QTest::currentTestFailed() before it reads histories.
    QCOMPARE(histories.size(), questions);
    QCOMPARE(results.count(), 1);
    QCOMPARE(Globals::scoreC5, questions);
}

} // namespace

class TestJourneymanQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init() { loadAll(); }
    void cleanup() { Globals::resetToInitialState(); }

    void questions_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<double>>("fractions");
        QTest::addColumn<QuestionKind>("kind");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("answerB");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("reveal");

        const auto E2C = QuestionKind::ElementToConfiguration;
        const auto C2E = QuestionKind::ConfigurationToElement;
        const auto Ion = QuestionKind::IonToConfiguration;
        // The row draw for an ion is scaled over the 29 ion rows.
        const double ion29 = 29;
        QTest::newRow("boron's configuration")
            << 2 << QList<double>{row(Boron), kind(6)} << E2C << "boron (B)" << ""
            << "[He]2s2-2p1" << "[He]2s2-2p1" << "[He]" << Boron << "[He]2s2-2p1";
        // A noble gas also answers by its own bracketed symbol, which the reveal lists as the
        // second form.
        QTest::newRow("neon, a noble gas, also by its core")
            << 2 << QList<double>{row(Neon), kind(0)} << E2C << "neon (Ne)" << ""
            << "[He]2s2-2p6" << "[Ne]" << "[He]" << Neon << "[He]2s2-2p6 or [Ne]";
        // Hydrogen and helium have no noble-gas core before them, so their entry starts empty.
        QTest::newRow("hydrogen starts empty")
            << 2 << QList<double>{row(Hydrogen), kind(3)} << E2C << "hydrogen (H)" << ""
            << "1s1" << "1s1" << "" << Hydrogen << "1s1";
        QTest::newRow("helium starts empty")
            << 2 << QList<double>{row(Helium), kind(3)} << E2C << "helium (He)" << ""
            << "1s2" << "[He]" << "" << Helium << "1s2 or [He]";
        QTest::newRow("boron from its configuration")
            << 1 << QList<double>{row(Boron)} << C2E << "[He]2s2-2p1" << "" << "boron" << "B"
            << "" << Boron << "boron or B";
        // Format 0 chooses the kind by draws: kind(6) asks for the element, while kind(5) takes a
        // second kind draw, where 6 asks for the configuration and 7 for an ion.
        QTest::newRow("both kinds: 6 asks for the element")
            << 0 << QList<double>{row(Boron), kind(6)} << C2E << "[He]2s2-2p1" << "" << "boron"
            << "B" << "" << Boron << "boron or B";
        QTest::newRow("both kinds: 5 then 6 asks for the configuration")
            << 0 << QList<double>{row(Boron), kind(5), kind(6)} << E2C << "boron (B)" << ""
            << "[He]2s2-2p1" << "[He]2s2-2p1" << "[He]" << Boron << "[He]2s2-2p1";
        QTest::newRow("both kinds: 5 then 7 asks for an ion")
            << 0 << QList<double>{row(Boron), kind(5), kind(7), row(Fluoride, ion29)} << Ion << ""
            << "fluoride    (F-)" << "[He]2s2-2p6" << "[Ne]" << "[He]" << Fluorine
            << "[He]2s2-2p6 or [Ne]";
        // In format 2 one kind draw decides between the element's configuration and an ion, so 7
        // here asks for an ion without a second kind draw.
        QTest::newRow("configurations: 7 asks for an ion")
            << 2 << QList<double>{row(Boron), kind(7), row(IronII, ion29)} << Ion << ""
            << "iron (II)    (Fe2+)" << "[Ar]3d6" << "[Ar]3d6" << "[Ar]" << Iron << "[Ar]3d6";
        // The lithium ion's element is row 2 (atomic number 3), and its charge 1+ is written as a
        // bare "+".
        QTest::newRow("a charge of 1+ shows its sign only")
            << 2 << QList<double>{row(Boron), kind(10), row(Lithium, ion29)} << Ion << ""
            << "lithium    (Li+)" << "1s2" << "[He]" << "" << 2 << "1s2 or [He]";
        QTest::newRow("hydride")
            << 2 << QList<double>{row(Boron), kind(10), row(Hydride, ion29)} << Ion << ""
            << "hydride    (H-)" << "1s2" << "[He]" << "" << Hydrogen << "1s2 or [He]";
        // Both forms are "[Kr]4d10", so the reveal shows the form once; silver's row is 46, atomic
        // number 47.
        QTest::newRow("silver's two answers alike")
            << 2 << QList<double>{row(Boron), kind(10), row(Silver, ion29)} << Ion << ""
            << "silver    (Ag+)" << "[Kr]4d10" << "[Kr]4d10" << "[Kr]" << 46 << "[Kr]4d10";
        // A format outside 0 to 2 takes the same kind draws as format 0.
        QTest::newRow("unknown format asks every kind")
            << 9 << QList<double>{row(Boron), kind(6)} << C2E << "[He]2s2-2p1" << "" << "boron"
            << "B" << "" << Boron << "boron or B";
    }
    void questions()
    {
        QFETCH(int, format);
        QFETCH(QList<double>, fractions);
        QFETCH(QuestionKind, kind);
        QFETCH(QString, shown);
        QFETCH(QString, drawn);
        QFETCH(QString, answer);
        QFETCH(QString, answerB);
        QFETCH(QString, entry);
        QFETCH(int, element);
        QFETCH(QString, reveal);
        Globals::c5format = format;
        // One guess, so the wrong answer at the end reveals the answer.
        Globals::prefincorrect = 1;
        script(fractions);
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        // Every scripted fraction must be taken, so a challenge that draws more or fewer times
        // than the row expects fails here.
        QCOMPARE(drawsTaken(), fractions.size());
        QCOMPARE(challenge.kind(), kind);
        const QString header = kind == QuestionKind::ElementToConfiguration
                                   ? JourneymanChallenge::elementHeader()
                               : kind == QuestionKind::ConfigurationToElement
                                   ? JourneymanChallenge::configurationHeader()
                                   : JourneymanChallenge::ionHeader();
        QCOMPARE(challenge.questionHeader(), header);
        QCOMPARE(challenge.questionText(), shown);
        QCOMPARE(challenge.usingIon(), kind == QuestionKind::IonToConfiguration);
        QCOMPARE(challenge.drawnIonFormula(), drawn);
        QCOMPARE(challenge.correctAnswer(), answer);
        QCOMPARE(challenge.correctAnswerB(), answerB);
        QCOMPARE(engine.entryText(), entry);
        QCOMPARE(challenge.currentElement(), element);
        // The marked cell is that of the atomic number, the row plus one; for an ion it is the
        // ion's element.
        QCOMPARE(challenge.markedCell(), journeyman::smallTableCell(element + 1));

        // The history holds the ion's row for an ion, else the element's.
        const int asked = kind == QuestionKind::IonToConfiguration
                              ? qRound(fractions.last() * 28)
                              : element;
        QCOMPARE(challenge.previousQuestions(), QList<int>({S, asked}));

        // With one guess this wrong answer reveals at once, which makes the reveal text readable.
        engine.setEntryText(QStringLiteral("wrong"));
        engine.check();
        QCOMPARE(engine.explanationText(), QStringLiteral("The correct answer was: \n") + reveal);
    }

    // Pins the three header texts word for word; the other tests compare headers through these
    // functions.
    void headerTextsAsWritten()
    {
        QCOMPARE(JourneymanChallenge::elementHeader(),
                 QStringLiteral("What is the ground state electron configuration for the "
                                "following element?"));
        QCOMPARE(JourneymanChallenge::configurationHeader(),
                 QStringLiteral("What element (symbol or name) has the following ground state "
                                "electron configuration?"));
        QCOMPARE(JourneymanChallenge::ionHeader(),
                 QStringLiteral("What is the ground state electron configuration for the "
                                "following ion?"));
    }

    // Case is ignored, but the text must be exactly one of the six symbols: blanks, brackets,
    // extra letters, the empty text and other symbols such as Og all fail.
    void isNobleGas_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("noble");
        for (const char *gas : {"He", "Ne", "Ar", "Kr", "Xe", "Rn", "he", "NE", "aR"})
            QTest::newRow(gas) << gas << true;
        for (const char *other : {"H", "N", "Og", "F", "", "He ", "[He]", "Hel"})
            QTest::newRow(qPrintable(QStringLiteral("not ") + other)) << other << false;
    }
    void isNobleGas()
    {
        QFETCH(QString, symbol);
        QFETCH(bool, noble);
        QCOMPARE(journeyman::isNobleGas(symbol), noble);
    }

    // A charge of one drops its digit, 1+ becoming "+"; other charges stay as given, and the empty
    // charge stays empty.
    void writtenCharges_data()
    {
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("written");
        QTest::newRow("1+") << "1+" << "+";
        QTest::newRow("1-") << "1-" << "-";
        QTest::newRow("2+") << "2+" << "2+";
        QTest::newRow("2-") << "2-" << "2-";
        QTest::newRow("7+") << "7+" << "7+";
        QTest::newRow("empty") << "" << "";
    }
    void writtenCharges()
    {
        QFETCH(QString, charge);
        QFETCH(QString, written);
        QCOMPARE(journeyman::writtenCharge(charge), written);
        // ionFormulaText joins the name, four blanks and the symbol with the written charge in
        // brackets: "x", "Y" and "2+" give "x    (Y2+)".
        QCOMPARE(journeyman::ionFormulaText(QStringLiteral("x"), QStringLiteral("Y"), charge),
                 QStringLiteral("x    (Y") + written + QLatin1Char(')'));
    }

    // Format 1 never asks about an ion; formats 0 and 2 do, and format 2
    // never asks for an element.
    void kindsOfAFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("elements");
        QTest::addColumn<bool>("elementConfigurations");
        QTest::addColumn<bool>("ions");
        QTest::newRow("both") << 0 << true << true << true;
        QTest::newRow("elements from configurations") << 1 << true << false << false;
        QTest::newRow("configurations from elements") << 2 << false << true << true;
    }
    // 100 questions from seed 17 over all 111 elements; correctAnswerB must be right for every
    // kind, so the score reaches 100, and the set of kinds seen shows which kinds the format asks.
    void kindsOfAFormat()
    {
        QFETCH(int, format);
        QFETCH(bool, elements);
        QFETCH(bool, elementConfigurations);
        QFETCH(bool, ions);
        Globals::c5format = format;
        Globals::c5includeElements = 111;
        Globals::c5number = 100;
        Globals::globalRandom = std::make_unique<SystemRandom>(17u);
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        QSet<QuestionKind> kinds;
        for (int i = 0; i < 100; ++i) {
            kinds.insert(challenge.kind());
            QVERIFY(challenge.currentElement() >= 0 && challenge.currentElement() < 111);
            engine.setEntryText(challenge.correctAnswerB());
            engine.check();
        }
        QCOMPARE(engine.phase(), QuizEngine::Phase::Ended);
        QCOMPARE(Globals::scoreC5, 100);
        QCOMPARE(kinds.contains(QuestionKind::ConfigurationToElement), elements);
        QCOMPARE(kinds.contains(QuestionKind::ElementToConfiguration), elementConfigurations);
        QCOMPARE(kinds.contains(QuestionKind::IonToConfiguration), ions);
    }

    // The pool preference is bounded: above 111 it takes 112 rows, so the highest draw gives row
    // 111, and at or below zero only hydrogen, row 0, is asked; 0.9999999 stands for the top of
    // the pool.
    void poolEnds_data()
    {
        QTest::addColumn<int>("preference");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("row");
        QTest::newRow("default pool, highest") << 36 << 0.9999999 << 35;
        QTest::newRow("default pool, lowest") << 36 << 0.0 << 0;
        QTest::newRow("any elements: roentgenium") << 111 << 0.9999999 << 110;
        QTest::newRow("above the configurations") << 118 << 0.9999999 << 111;
        QTest::newRow("far above") << 100000 << 0.9999999 << 111;
        QTest::newRow("zero asks hydrogen") << 0 << 0.9999999 << 0;
        QTest::newRow("negative asks hydrogen") << -4 << 0.9999999 << 0;
    }
    void poolEnds()
    {
        QFETCH(int, preference);
        QFETCH(double, fraction);
        QFETCH(int, row);
        Globals::c5includeElements = preference;
        Globals::c5format = 1;
        script({fraction});
        JourneymanChallenge challenge;
        challenge.prepareQuiz();
        challenge.askQuestion();
        QCOMPARE(challenge.currentElement(), row);
        // Column 1 of the element's general row is the second answer form, as in "boron" and "B".
        QCOMPARE(challenge.correctAnswerB(), Globals::eGeneral(row, 1));
        QVERIFY(!challenge.questionText().isEmpty());
        QVERIFY(challenge.questionText() != QLatin1String("nul"));
    }

    // An asked ion row k keeps element row k out, and an asked element row
    // k keeps ion row k out, until the history is emptied.
    void elementsAndIonsShareTheHistory()
    {
        Globals::c5format = 2;
        script({row(3), kind(7), row(5, 29),          // ion row 5 for element 3
                row(5), row(6), kind(0),              // element 5 is kept out
                row(7), kind(7), row(6, 29), row(7, 29), row(2, 29)}); // ion 6 and 7 too
        JourneymanChallenge challenge;
        challenge.prepareQuiz();
        challenge.askQuestion();
        // The history holds ion row 5, not the drawn element 3.
        QCOMPARE(challenge.previousQuestions(), QList<int>({S, 5}));
        QCOMPARE(challenge.ionFormula(), QStringLiteral("oxide    (O2-)"));
        // The first row draw, 5, is refused because ion row 5 is in the history; element 6 is
        // drawn again and kind(0) asks its configuration.
        challenge.askQuestion();
        QCOMPARE(challenge.previousQuestions(), QList<int>({S, 5, 6}));
        QCOMPARE(challenge.currentElement(), 6);
        challenge.askQuestion();
        // Ion rows 6 and 7 are passed over, and ion row 2, chloride, is asked.
        QCOMPARE(challenge.previousQuestions(), QList<int>({S, 5, 6, 2}));
        QCOMPARE(challenge.ionFormula(), QStringLiteral("chloride    (Cl-)"));
        // 3 draws for the first question, 3 for the second and 5 for the third.
        QCOMPARE(drawsTaken(), 11);
    }

    // A quiz of the whole pool answers each element once; the 30th question
    // starts a fresh history, so the first 29 may come again.
    void historyStartsOverAtTheThirtiethQuestion_data() { addQuizLengths(); }
    void historyStartsOverAtTheThirtiethQuestion()
    {
        QFETCH(int, questions);
        QList<double> fractions;
        for (int r = 0; r < 29; ++r)
            fractions << row(r, 29);
        script(fractions);
        QList<QList<int>> histories;
        playAtPoolOf29(1, questions, histories);
        if (QTest::currentTestFailed())
            return;
        // Question q up to 29 has rows 0 to q − 1; question 30 meets a full history of 30 entries,
        // starts over and asks row 0 again, so question 35 holds S and rows 0 to 5.
        for (int q = 1; q <= questions; ++q) {
            const QList<int> &h = histories.at(q - 1);
            if (q <= 29) {
                QCOMPARE(h.size(), q + 1);
                QCOMPARE(h.last(), q - 1);
            } else {
                QCOMPARE(h.size(), q - 29 + 1);
                QCOMPARE(h.last(), q - 30);
            }
        }
    }

    // With a pool of 29 and every question an ion question, the 29th ion
    // draw meets every ion row in the history; the history starts over
    // there and the quiz goes on to its end.
    void ionDrawWithNoRowLeftStartsOver_data() { addQuizLengths(); }
    void ionDrawWithNoRowLeftStartsOver()
    {
        QFETCH(int, questions);
        QList<double> fractions;
        // Questions 1 to 28: element 28, then ion q - 1.
        for (int q = 1; q <= 28; ++q)
            fractions << row(28, 29) << kind(10) << row(q - 1, 29);
        // Question 29: element 28 is the only free one and leaves no ion
        // row; ion 5 after the fresh start.
        fractions << row(28, 29) << kind(10) << row(5, 29);
        // Later questions: element 28 and ions 6, 7, ... after the fresh
        // start.
        for (int q = 30; q <= 40; ++q)
            fractions << row(28, 29) << kind(10) << row(q - 24, 29);
        script(fractions);
        QList<QList<int>> histories;
        playAtPoolOf29(2, questions, histories);
        if (QTest::currentTestFailed())
            return;
        // Each question took exactly three draws: an element row, a kind and an ion row.
        QCOMPARE(drawsTaken(), 3 * questions);
        QList<int> upTo28{S};
        for (int r = 0; r < 28; ++r)
            upTo28 << r;
        // After question 28 the history holds S and ion rows 0 to 27.
        QCOMPARE(histories.at(27), upTo28);
        // Question 29 started over, so only the ion asked after the fresh start, row 5, is left.
        QCOMPARE(histories.at(28), QList<int>({S, 5}));
        // Questions 29 to 40 asked ion rows 5 to 16 in turn, twelve rows after the start over.
        if (questions == 40)
            QCOMPARE(histories.at(39), QList<int>({S, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    }

    // Runs of a real generator at a pool of 29 end, never ask a row twice
    // before the history starts over, and start over where the history is
    // full.
    void seededRunsEnd_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("questions");
        QTest::addColumn<unsigned>("seed");
        for (int format : {0, 1, 2}) {
            for (int questions : {29, 40}) {
                for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
                    QTest::addRow("format %d, %d questions, seed %u", format, questions, seed)
                        << format << questions << seed;
                }
            }
        }
    }
    // Each seed builds its own generator, so a row that fails can be replayed by its seed alone.
    void seededRunsEnd()
    {
        QFETCH(int, format);
        QFETCH(int, questions);
        QFETCH(unsigned, seed);
        Globals::globalRandom = std::make_unique<SystemRandom>(seed);
        QList<QList<int>> histories;
        playAtPoolOf29(format, questions, histories);
        if (QTest::currentTestFailed())
            return;
        for (int q = 0; q < questions; ++q) {
            const QList<int> &h = histories.at(q);
            QCOMPARE(h.first(), S);
            // The sentinel plus 1 to 29 rows, so at most 30 entries for a pool of 29.
            QVERIFY(h.size() >= 2 && h.size() <= 30);
            // No row appears twice in one history.
            QCOMPARE(QSet<int>(h.begin(), h.end()).size(), h.size());
            // A full history is emptied before the next question's draw.
            if (q > 0 && histories.at(q - 1).size() == 30)
                QCOMPARE(h.size(), 2);
            else if (q > 0 && h.size() != histories.at(q - 1).size() + 1)
                QCOMPARE(h.size(), 2); // the ion draw found no row left
        }
    }

    // Column 2 of ion row 3 is set to a symbol that matches no element, so that row is passed over
    // and the next draw, row 4, is taken.
    void ionsWithoutTheirElementAreSkipped()
    {
        Globals::c5format = 2;
        Globals::eJourneyIons.set(3, 2, QStringLiteral("Zz"));
        script({row(Neon), kind(7), row(3, 29), row(4, 29)});
        JourneymanChallenge challenge;
        challenge.prepareQuiz();
        challenge.askQuestion();
        QCOMPARE(challenge.ionFormula(), QStringLiteral("iodide    (I-)"));
        // Iodide's element is iodine, row 52 (atomic number 53).
        QCOMPARE(challenge.currentElement(), 52);
        QCOMPARE(challenge.previousQuestions(), QList<int>({S, 4}));
        QCOMPARE(drawsTaken(), 4);
    }

    // With no ion that can be asked, an ion question asks for the drawn
    // element's configuration instead, and no table is read outside its
    // rows.
    void noIonToAsk_data()
    {
        QTest::addColumn<int>("totalIons");
        QTest::addColumn<bool>("unknownElements");
        QTest::newRow("empty ion table") << 0 << false;
        QTest::newRow("negative count") << -3 << false;
        QTest::newRow("no ion's element in the tables") << 29 << true;
        QTest::newRow("count beyond the table, no element") << 5000 << true;
    }
    void noIonToAsk()
    {
        QFETCH(int, totalIons);
        QFETCH(bool, unknownElements);
        Globals::c5format = 2;
        Globals::c5number = 40;
        Globals::c5includeElements = 36;
        // A count of zero or below leaves no ion row to draw, and 5000 counts far past the table's
        // rows.
        Globals::totalJourneyIons = totalIons;
        if (unknownElements) {
            // Column 2 of every ion row is given a symbol that matches no element, so no ion can
            // be asked.
            for (int i = 0; i < Globals::eJourneyIons.rowCount(); ++i)
                Globals::eJourneyIons.set(i, 2, QStringLiteral("Qq"));
        }
        Globals::globalRandom = std::make_unique<SystemRandom>(3u);
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        QSignalSpy results(&engine, &QuizEngine::resultsRequested);
        engine.initializeQuiz();
        const QList<QList<int>> histories = playToTheEnd(challenge, engine);
        QCOMPARE(histories.size(), 40);
        QCOMPARE(results.count(), 1);
        // A pool of 36 with the sentinel makes at most 37 entries.
        for (const QList<int> &h : histories)
            QVERIFY(h.size() <= 37);
        // Even after ion kind draws, the last question asked its element's configuration.
        QCOMPARE(challenge.kind(), QuestionKind::ElementToConfiguration);
        QVERIFY(!challenge.usingIon());
    }

    // The ion count as loaded: a count above the table's rows reads no row
    // beyond it, and ions past the filled rows (no element) are skipped.
    void ionCountBeyondTheTable()
    {
        Globals::c5format = 2;
        Globals::totalJourneyIons = 5000;
        // The third draw, 0.9999999, lands on a row past the filled ones, which is passed over;
        // the fourth, scaled over 101, gives fluoride.
        script({row(Boron), kind(7), 0.9999999, row(Fluoride, 101)});
        JourneymanChallenge challenge;
        challenge.prepareQuiz();
        challenge.askQuestion();
        QCOMPARE(challenge.ionFormula(), QStringLiteral("fluoride    (F-)"));
        QCOMPARE(drawsTaken(), 4);
    }

    // More questions than the pool (only an edited preferences file gives
    // that): the history starts over when no element is left.
    void poolSmallerThanTheQuiz()
    {
        Globals::c5format = 1;
        Globals::c5includeElements = 2;
        Globals::c5number = 7;
        // The second 0.0 hits row 0 again, which is already in the history, so 0.9999 is drawn and
        // gives row 1.
        script({0.0, 0.0, 0.9999, 0.4, 0.6, 0.9999});
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        const QList<QList<int>> histories = playToTheEnd(challenge, engine);
        QCOMPARE(histories.size(), 7);
        QCOMPARE(engine.phase(), QuizEngine::Phase::Ended);
        QCOMPARE(histories.at(0), QList<int>({S, 0}));
        QCOMPARE(histories.at(1), QList<int>({S, 0, 1}));
        // With rows 0 and 1 both asked, the third question finds nothing left and starts over, so
        // its history holds S and one row.
        QCOMPARE(histories.at(2).size(), 2);
    }

    void newQuizEmptiesTheHistory()
    {
        Globals::c5format = 1;
        // The third draw repeats row 3, allowed only because the second prepareQuiz empties the
        // history.
        script({row(3), row(4), row(3)});
        JourneymanChallenge challenge;
        challenge.prepareQuiz();
        challenge.askQuestion();
        challenge.askQuestion();
        QCOMPARE(challenge.previousQuestions(), QList<int>({S, 3, 4}));
        challenge.prepareQuiz();
        QCOMPARE(challenge.previousQuestions(), QList<int>{S});
        challenge.askQuestion();
        QCOMPARE(challenge.previousQuestions(), QList<int>({S, 3}));
    }

    // The preferences of a quiz are those at its start: a Save in the
    // preferences window between two questions takes effect at the next
    // quiz.
    void preferencesHeldForTheQuiz()
    {
        Globals::c5format = 1;
        Globals::c5includeElements = 111;
        Globals::c5smallTable = true;
        // The first two draws serve this quiz at pool 111; row(10, 15), kind(7) and the fluoride
        // draw serve the next quiz at pool 15.
        script({row(4, 111), row(100, 111), row(10, 15), kind(7), row(Fluoride, 29)});
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        QCOMPARE(challenge.kind(), QuestionKind::ConfigurationToElement);

        // These writes happen between questions and must not reach the running quiz.
        Globals::c5format = 2;
        Globals::c5includeElements = 15;
        Globals::c5smallTable = false;
        Globals::totalJourneyIons = 0;
        Globals::c5number = 5;
        engine.setEntryText(QStringLiteral("B"));
        engine.check();
        QCOMPARE(challenge.kind(), QuestionKind::ConfigurationToElement);
        QCOMPARE(challenge.currentElement(), 100);
        QVERIFY(challenge.isSmallTableShown());
        QVERIFY(challenge.markedCell());
        QCOMPARE(drawsTaken(), 2);
        // The quiz keeps its number of questions, 10, from its start, not the 5 written above.
        QCOMPARE(engine.scoreReadoutText(), QStringLiteral("Current score: 1/10"));
        QCOMPARE(engine.numberOfQuestions(), 10);

        // The next quiz takes the saved values.
        Globals::totalJourneyIons = BuiltInIons;
        JourneymanChallenge next;
        QuizEngine nextEngine(next);
        nextEngine.initializeQuiz();
        QCOMPARE(next.kind(), QuestionKind::IonToConfiguration);
        QCOMPARE(next.settings().pool, 15);
        QVERIFY(!next.isSmallTableShown());
        QVERIFY(!next.markedCell());
        QVERIFY(!next.clearedCell());
    }

    // The small table: the first question clears hydrogen's cell as a new
    // challenge has it, the second clears nothing, each later one the cell
    // of the question before; the mark is the question's element, an ion's
    // element for an ion.
    void smallTableMarks()
    {
        Globals::c5format = 2;
        script({row(Neon), kind(0), row(Boron), kind(8), row(IronII, 29), row(20), kind(0)});
        JourneymanChallenge challenge;
        QCOMPARE(challenge.lastElement(), 0);
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        // After the first question lastElement is -2, not neon's row, and the second question
        // clears no cell.
        QCOMPARE(challenge.lastElement(), -2);
        QCOMPARE(challenge.markedCell(), journeyman::smallTableCell(10));
        QCOMPARE(challenge.clearedCell(), journeyman::smallTableCell(1));

        engine.setEntryText(QStringLiteral("[Ne]"));
        engine.check();
        QVERIFY(challenge.usingIon());
        QCOMPARE(challenge.currentElement(), Iron);
        // For an ion the marked cell is the ion's element, iron.
        QCOMPARE(challenge.markedCell(), journeyman::SmallTableCell({21, 3}));
        QVERIFY(!challenge.clearedCell());
        QCOMPARE(challenge.lastElement(), Iron);

        engine.setEntryText(QStringLiteral("[Ar]3d6"));
        engine.check();
        QCOMPARE(challenge.markedCell(), journeyman::smallTableCell(21));
        // The cleared cell is that of the element before, iron with atomic number 26.
        QCOMPARE(challenge.clearedCell(), journeyman::smallTableCell(26));
        QCOMPARE(challenge.lastElement(), 20);
    }

    // With the small table off no cell is marked or cleared, but lastElement still follows each
    // question's element.
    void smallTableOffStillFollowsTheElements()
    {
        Globals::c5format = 1;
        Globals::c5smallTable = false;
        script({row(Neon), row(20)});
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        QVERIFY(!challenge.isSmallTableShown());
        QVERIFY(!challenge.markedCell());
        QVERIFY(!challenge.clearedCell());
        engine.setEntryText(QStringLiteral("neon"));
        engine.check();
        QCOMPARE(challenge.currentElement(), 20);
        QCOMPARE(challenge.lastElement(), 20);
        QVERIFY(!challenge.markedCell());
    }

    // A repaint between questions draws the same ion again; an element
    // question leaves the canvas blank.
    void drawnFormulaFollowsTheQuestion()
    {
        Globals::c5format = 2;
        // kind(8) asks for an ion in format 2; the next question draws row 7 with kind(0),
        // oxygen's configuration.
        script({row(Boron), kind(8), row(Fluoride, 29), row(7), kind(0)});
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        QCOMPARE(challenge.drawnIonFormula(), QStringLiteral("fluoride    (F-)"));
        QCOMPARE(challenge.questionText(), QString());
        engine.setEntryText(QStringLiteral("[He]2s22p6"));
        engine.check();
        QCOMPARE(challenge.kind(), QuestionKind::ElementToConfiguration);
        // An element question clears the drawn formula, so a repaint no longer draws the previous
        // ion.
        QCOMPARE(challenge.drawnIonFormula(), QString());
        QCOMPARE(challenge.questionText(), QStringLiteral("oxygen (O)"));
    }
};

// Builds main without creating a QApplication, so these tests use only the engine's signals and
// methods, with no widgets or event loop.
QTEST_APPLESS_MAIN(TestJourneymanQuestions)
#include "tst_journeyman_questions.moc"
