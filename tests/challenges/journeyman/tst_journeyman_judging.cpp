/*
 * Checks how the journeyman challenge judges typed answers: which spellings of a configuration, an
 * element or an ion count as right, how the two stored answer forms are matched and shown on a
 * reveal, and how the quiz engine's guess limit, time limit and last question turn each judgement
 * into a phase, a score and a results signal. Every test scripts its random draws with script()
 * before it builds a JourneymanChallenge, so the question asked is fixed in advance. init loads
 * the tables and cleanup restores the globals, so Globals changes made by one row never reach the
 * next.
 */
#include "JourneymanTestData.h"
#include "quiz/QuizEngine.h"

#include <QSignalSpy>
#include <QtTest>

using namespace JourneymanTestData;
using Phase = quiz::QuizEngine::Phase;
using quiz::QuizEngine;

namespace {

// The draws of one question of the built-in data, from a pool of 36.
enum class Question { BoronConfiguration, NeonConfiguration, BoronElement, FluorideIon, SilverIon };

// Gives the scripted draw fractions that make the challenge ask the given question, in the order
// the challenge takes them: an element row, then one or more kind draws, and, for the two ion
// questions, a last draw over the 29 ion rows.
QList<double> drawsOf(Question q)
{
    switch (q) {
    case Question::BoronConfiguration:
        return {row(Boron), kind(5), kind(0)};
    case Question::NeonConfiguration:
        return {row(Neon), kind(5), kind(0)};
    case Question::BoronElement:
        return {row(Boron), kind(10)};
    case Question::FluorideIon:
        return {row(Boron), kind(5), kind(10), row(Fluoride, 29)};
    case Question::SilverIon:
        return {row(Boron), kind(5), kind(10), row(Silver, 29)};
    }
    // Each enumerator returns above; this return keeps the function from ending without a value as
    // far as the compiler can tell.
    return {};
}

} // namespace

class TestJourneymanJudging : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and before every data row, so each row starts
    // from freshly loaded tables.
    void init() { loadAll(); }
    // The tests below write to Globals freely (preferences, the score, the random source), and
    // they rely on this reset to keep their rows independent.
    void cleanup() { Globals::resetToInitialState(); }

    // By these rows, letter case and the hyphens between subshells are ignored, but a blank
    // anywhere, a hyphen after the core or a form without the core is refused; a bare noble-gas
    // core is right only where it is a stored second form (neon, fluoride) and not for silver.
    void acceptance_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const auto boron = Question::BoronConfiguration;
        QTest::newRow("as stored") << boron << "[He]2s2-2p1" << true;
        QTest::newRow("letter case ignored") << boron << "[he]2S2-2P1" << true;
        QTest::newRow("without the hyphen") << boron << "[He]2s22p1" << true;
        // Dropping the hyphens does not drop blanks, so a blank where a hyphen stood leaves a text
        // that matches neither form.
        QTest::newRow("blanks between subshells") << boron << "[He] 2s2 2p1" << false;
        QTest::newRow("one blank for the hyphen") << boron << "[He]2s2 2p1" << false;
        QTest::newRow("hyphen after the core") << boron << "[He]-2s2-2p1" << false;
        QTest::newRow("blank before") << boron << " [He]2s2-2p1" << false;
        QTest::newRow("blank after") << boron << "[He]2s2-2p1 " << false;
        QTest::newRow("full form without core") << boron << "1s2-2s2-2p1" << false;
        // A core is never taken as a prefix of the longer answer; boron has no second form, so
        // "[He]" alone is wrong.
        QTest::newRow("core alone, not a noble gas") << boron << "[He]" << false;
        QTest::newRow("boron's own core") << boron << "[B]" << false;
        QTest::newRow("empty") << boron << "" << false;
        const auto neon = Question::NeonConfiguration;
        QTest::newRow("neon without hyphen") << neon << "[He]2s22p6" << true;
        QTest::newRow("neon by its core") << neon << "[Ne]" << true;
        QTest::newRow("neon by its core, lower case") << neon << "[ne]" << true;
        QTest::newRow("neon's core with a blank") << neon << "[Ne] " << false;
        QTest::newRow("neon's core without brackets") << neon << "Ne" << false;
        const auto element = Question::BoronElement;
        QTest::newRow("element by name") << element << "boron" << true;
        QTest::newRow("element by capital name") << element << "Boron" << true;
        QTest::newRow("element by symbol") << element << "B" << true;
        QTest::newRow("element by lower-case symbol") << element << "b" << true;
        // An element question takes either the name or the symbol on its own, but not the text the
        // question shows for an element.
        QTest::newRow("element, name and symbol") << element << "boron (B)" << false;
        QTest::newRow("element by its configuration") << element << "[He]2s2-2p1" << false;
        QTest::newRow("element, blank after") << element << "B " << false;
        const auto fluoride = Question::FluorideIon;
        QTest::newRow("ion as stored") << fluoride << "[He]2s2-2p6" << true;
        QTest::newRow("ion without hyphen") << fluoride << "[HE]2S22P6" << true;
        QTest::newRow("ion by its second form") << fluoride << "[Ne]" << true;
        QTest::newRow("ion, the element's configuration") << fluoride << "[He]2s2-2p5" << false;
        const auto silver = Question::SilverIon;
        QTest::newRow("silver ion") << silver << "[Kr]4d10" << true;
        QTest::newRow("silver ion, its core alone") << silver << "[Kr]" << false;
    }
    // Runs prepareQuiz and askQuestion directly, without a QuizEngine, so the verdict comes
    // straight from isTextCorrect; every verdict, right or wrong, is to be announced and carries
    // no hint.
    void acceptance()
    {
        QFETCH(Question, question);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        script(drawsOf(question));
        JourneymanChallenge challenge;
        challenge.prepareQuiz();
        challenge.askQuestion();
        const quiz::Verdict verdict = challenge.isTextCorrect(typed);
        QCOMPARE(verdict.right, right);
        QVERIFY(verdict.announce);
        QVERIFY(!verdict.hint);
    }

    // The rows whose configurations or names were mended, asked through a
    // quiz from the pool of 111 elements: the field starts with the row's
    // core, and the answer as stored, run together and in letter case of
    // its own is right, the former value wrong.
    void mendedRows_data()
    {
        QTest::addColumn<int>("elementRow"); // -1: an ion question
        QTest::addColumn<int>("ionRow");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("prefill");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QString>("wrong");

        // Element rows are zero-based: technetium, atomic number 43, is row 42, and its prefill is
        // the core "[Kr]" that its stored answer starts with.
        QTest::newRow("technetium")
            << 42 << -1 << "technetium (Tc)" << "[Kr]"
            << QStringList{"[Kr]5s2-4d5", "[kr]5S24D5"} << "[Kr]5s1-4d6";
        QTest::newRow("cerium") << 57 << -1 << "cerium (Ce)" << "[Xe]"
                                << QStringList{"[Xe]6s2-4f1-5d1", "[Xe]6s24f15d1"} << "[Xe]6s2-4f2";
        QTest::newRow("plutonium") << 93 << -1 << "plutonium (Pu)" << "[Rn]"
                                   << QStringList{"[Rn]7s2-5f6", "[Rn]7s25f6"} << "[Rn]7s2-5f5-6d1";
        QTest::newRow("berkelium") << 96 << -1 << "berkelium (Bk)" << "[Rn]"
                                   << QStringList{"[Rn]7s2-5f9", "[Rn]7s25f9"} << "[Rn]7s2-5f8-6d1";
        QTest::newRow("nobelium") << 101 << -1 << "nobelium (No)" << "[Rn]"
                                  << QStringList{"[Rn]7s2-5f14", "[Rn]7s25f14"}
                                  << "[Rn]7s2-5f13-6d1";
        QTest::newRow("lawrencium") << 102 << -1 << "lawrencium (Lr)" << "[Rn]"
                                    << QStringList{"[Rn]7s2-5f14-7p1", "[Rn]7s25f147p1"}
                                    << "[Rn]7s2-5f14-6d1";
        // An ion's shown text is its name, four blanks, then the formula in brackets, the
        // one-charge written as a bare sign.
        QTest::newRow("gold (I)") << -1 << 22 << "gold (I)    (Au+)" << "[Xe]"
                                  << QStringList{"[Xe]4f14-5d10", "[Xe]4f145d10"} << "[Xe]4f14";
        // Manganese (VII) has "[Ar]" as a second form, yet "[Ar]4s2-3d5" is wrong because it
        // matches neither form.
        QTest::newRow("manganese (VII)") << -1 << 18 << "manganese (VII)    (Mn7+)" << "[Ne]"
                                         << QStringList{"[Ne]3s2-3p6", "[Ar]"} << "[Ar]4s2-3d5";
    }
    // A pool of 111 with format 2 lets any element be drawn; an element question takes a row over
    // 111 and kind(0), an ion question draws boron, kind(10), then an ion row over 29.
    void mendedRows()
    {
        QFETCH(int, elementRow);
        QFETCH(int, ionRow);
        QFETCH(QString, shown);
        QFETCH(QString, prefill);
        QFETCH(QStringList, right);
        QFETCH(QString, wrong);
        Globals::c5includeElements = 111;
        Globals::c5format = 2;
        script(elementRow >= 0 ? QList<double>{row(elementRow, 111), kind(0)}
                               : QList<double>{row(Boron, 111), kind(10), row(ionRow, 29)});
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        // initializeQuiz has asked the first question and filled the entry, so the prefill and the
        // kind can be read at once.
        QCOMPARE(challenge.usingIon(), elementRow < 0);
        // An ion question puts its text on the drawn formula, so the compared text comes from
        // drawnIonFormula for an ion and from questionText for an element.
        QCOMPARE(elementRow < 0 ? challenge.drawnIonFormula() : challenge.questionText(), shown);
        QCOMPARE(engine.entryText(), prefill);
        for (const QString &typed : right)
            QVERIFY2(challenge.isTextCorrect(typed).right, qPrintable(typed));
        QVERIFY(!challenge.isTextCorrect(wrong).right);
    }

    // By these rows the typed text is compared, ignoring case, with each stored form as written
    // and with that form stripped of blanks and hyphens, but is never normalised itself; "a- b"
    // keeps its blank and fails against "ab".
    void acceptedForms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("answerB");
        QTest::addColumn<bool>("right");
        QTest::newRow("first answer") << "a-b" << "a-b" << "c d" << true;
        QTest::newRow("second answer") << "C D" << "a-b" << "c d" << true;
        QTest::newRow("first, normalised") << "AB" << "a-b" << "c d" << true;
        QTest::newRow("second, normalised") << "cd" << "a-b" << "c d" << true;
        QTest::newRow("expected text trimmed") << "ab" << " a b " << "x" << true;
        QTest::newRow("typed text not normalised") << "a- b" << "ab" << "ab" << false;
    }
    void acceptedForms()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, answerB);
        QFETCH(bool, right);
        QCOMPARE(journeyman::isAnswerRight(typed, answer, answerB), right);
    }

    // The reveal joins the two forms with " or ", and shows the first form alone when the two are
    // equal or differ only in letter case.
    void revealedAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("answerB");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one form") << "[Ar]3d6" << "[Ar]3d6" << "[Ar]3d6";
        QTest::newRow("two forms") << "[He]2s2-2p6" << "[Ne]" << "[He]2s2-2p6 or [Ne]";
        QTest::newRow("name and symbol") << "boron" << "B" << "boron or B";
        QTest::newRow("differ in case only") << "abc" << "ABC" << "abc";
    }
    void revealedAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, answerB);
        QFETCH(QString, shown);
        QCOMPARE(journeyman::revealedAnswer(answer, answerB), shown);
    }

    // The judging through the quiz: the guess limit, a time-out and the last
    // question. Steps: "wrong" and "right" check a typed answer, "timeout"
    // lets the question's time run out with a wrong text typed, "late" with
    // the right one, "continue" goes on after a reveal.
    void judging_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("guesses"); // 0: the guess limit off
        QTest::addColumn<bool>("timeLimit");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("score");
        // Compared only while the guess limit is on; with the limit off the readout is hidden and
        // its text is not checked.
        QTest::addColumn<QString>("guessText");
        // The number of resultsRequested signals: one once the quiz has ended, none before.
        QTest::addColumn<int>("results");

        const QStringList w{"wrong"};
        QTest::newRow("first wrong guess")
            << 5 << 3 << true << w << Phase::Asking << 5 << 0 << "2 guesses remaining" << 0;
        QTest::newRow("second wrong guess")
            << 5 << 3 << true << w + w << Phase::Asking << 5 << 0 << "1 guess remaining" << 0;
        QTest::newRow("third wrong guess reveals")
            << 5 << 3 << true << w + w + w << Phase::Revealed << 4 << 0 << "0 guesses remaining"
            << 0;
        // The right answer moves on to the next question, whose readout is back at the full 3
        // guesses, but a question with a wrong guess adds nothing to the score.
        QTest::newRow("right after a wrong guess scores nothing")
            << 5 << 3 << true << QStringList{"wrong", "right"} << Phase::Asking << 4 << 0
            << "3 guesses remaining" << 0;
        // With the limit off, wrong answers never reveal, so the fourth try still answers the
        // first question and scores.
        QTest::newRow("guess limit off: wrong then right scores")
            << 5 << 0 << true << QStringList{"wrong", "wrong", "wrong", "right"} << Phase::Asking
            << 4 << 1 << "" << 0;
        QTest::newRow("both limits off: a wrong answer changes nothing")
            << 5 << 0 << false << w + w + w + w << Phase::Asking << 5 << 0 << "" << 0;
        // A time-out counts as a guess: with a limit of one it leaves 0 guesses and reveals
        // exactly once.
        QTest::newRow("time-out with the limit at one guess reveals once")
            << 5 << 1 << true << QStringList{"timeout"} << Phase::Revealed << 4 << 0
            << "0 guesses remaining" << 0;
        // 3 guesses, less one wrong guess, less the time-out, leaves the "1 guess remaining" shown
        // at the reveal.
        QTest::newRow("time-out after a wrong guess")
            << 5 << 3 << true << QStringList{"wrong", "timeout"} << Phase::Revealed << 4 << 0
            << "1 guess remaining" << 0;
        QTest::newRow("time-out, guess limit off")
            << 5 << 0 << true << QStringList{"timeout"} << Phase::Revealed << 4 << 0 << "" << 0;
        // When time runs out with the right text in the entry, that text is judged and scores, and
        // the next question is asked.
        QTest::newRow("time-out with the right answer typed scores")
            << 5 << 3 << true << QStringList{"late"} << Phase::Asking << 4 << 1
            << "3 guesses remaining" << 0;
        QTest::newRow("continue after a reveal")
            << 5 << 3 << true << w + w + w + QStringList{"continue"} << Phase::Asking << 4 << 0
            << "3 guesses remaining" << 0;
        // Ending the quiz sends resultsRequested once and leaves no question remaining.
        QTest::newRow("last question right")
            << 1 << 3 << true << QStringList{"right"} << Phase::Ended << 0 << 1
            << "3 guesses remaining" << 1;
        QTest::newRow("last question lost at the guess limit")
            << 1 << 2 << true << w + w << Phase::Ended << 0 << 0 << "0 guesses remaining" << 1;
        // The readout stays at 2: the time-out is the only guess used, and no next question resets
        // it.
        QTest::newRow("last question timed out")
            << 1 << 3 << true << QStringList{"timeout"} << Phase::Ended << 0 << 0
            << "2 guesses remaining" << 1;
        QTest::newRow("two questions, both right")
            << 2 << 3 << true << QStringList{"right", "right"} << Phase::Ended << 0 << 2
            << "3 guesses remaining" << 1;
    }
    // Each step types an answer and then either presses the answer button or runs out the clock;
    // "continue" only presses the button to leave a reveal.
    void judging()
    {
        QFETCH(int, questions);
        QFETCH(int, guesses);
        QFETCH(bool, timeLimit);
        QFETCH(QStringList, steps);
        QFETCH(Phase, phase);
        QFETCH(int, remaining);
        QFETCH(int, score);
        QFETCH(QString, guessText);
        QFETCH(int, results);
        Globals::c5number = questions;
        // Format 1 asks only for elements from configurations, so a reveal on the first question
        // (boron) reads "boron or B".
        Globals::c5format = 1;
        // The toggle and the count both come from the one column, 0 turning the guess limit off.
        Globals::prefIncorrectLimitToggle = guesses > 0;
        Globals::prefincorrect = guesses;
        Globals::prefTimeLimitToggle = timeLimit;
        Globals::prefTimeLimit = 5;
        // Format 1 takes one row draw per question; boron comes first and neon second, and rows 20
        // and 30 are never reached by these rows.
        script({row(Boron), row(Neon), row(20), row(30)});
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        QSignalSpy resultsSpy(&engine, &QuizEngine::resultsRequested);
        engine.initializeQuiz();
        for (const QString &step : steps) {
            if (step == QLatin1String("continue")) {
                engine.pressAnswerButton();
                continue;
            }
            const bool rightText = step == QLatin1String("right") || step == QLatin1String("late");
            // "xenon" is wrong for boron and for neon alike.
            engine.setEntryText(rightText ? challenge.correctAnswer() : QStringLiteral("xenon"));
            if (step == QLatin1String("timeout") || step == QLatin1String("late")) {
                // Five ticks match the time limit of 5 set above, so the fifth tick ends the
                // question's time.
                for (int tick = 0; tick < 5; ++tick)
                    engine.questionTick();
            } else {
                engine.pressAnswerButton();
            }
        }
        QCOMPARE(engine.phase(), phase);
        QCOMPARE(engine.remainingQuestions(), remaining);
        QCOMPARE(Globals::scoreC5, score);
        QCOMPARE(engine.isGuessReadoutVisible(), guesses > 0);
        if (guesses > 0)
            QCOMPARE(engine.guessText(), guessText);
        QCOMPARE(resultsSpy.count(), results);
        if (results == 1) {
            // The first argument of the first signal carries the QuizOutcome; the journeyman
            // challenge reports itself as number 5.
            const auto outcome = resultsSpy.first().first().value<quiz::QuizOutcome>();
            QCOMPARE(outcome.challengeNumber, 5);
            QCOMPARE(outcome.score, score);
            QCOMPARE(outcome.questions, questions);
        }
        // The explanation is shown on a reveal and at an end reached with a lost last question;
        // after a right last answer it stays hidden.
        if (phase == Phase::Revealed || (phase == Phase::Ended && score == 0)) {
            QVERIFY(engine.isExplanationVisible());
            QCOMPARE(engine.explanationText(),
                     QStringLiteral("The correct answer was: \nboron or B"));
            QCOMPARE(engine.answerButtonCaption(), QStringLiteral("Continue"));
            QVERIFY(!engine.isEntryEnabled());
        } else {
            QVERIFY(!engine.isExplanationVisible());
        }
        // The quiz is still asking, so the extra ticks below would time out a question and are
        // left out.
        if (phase == Phase::Asking)
            return;
        // Ticks after the end or the reveal judge nothing more.
        for (int tick = 0; tick < 10; ++tick)
            engine.questionTick();
        // Neither the count of questions left nor the results signal may change after the reveal
        // or the end.
        QCOMPARE(engine.remainingQuestions(), remaining);
        QCOMPARE(resultsSpy.count(), results);
    }

    // With one guess, a wrong partial answer reveals at once; the entry keeps the typed text
    // during the reveal, and Continue asks neon, whose core "[He]" refills the entry.
    void continueRefillsTheCore()
    {
        Globals::prefincorrect = 1;
        script(drawsOf(Question::BoronConfiguration) + drawsOf(Question::NeonConfiguration));
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        QSignalSpy reset(&engine, &QuizEngine::entryTextReset);
        engine.initializeQuiz();
        QCOMPARE(engine.entryText(), QStringLiteral("[He]"));
        engine.setEntryText(QStringLiteral("[He]2s2"));
        engine.pressAnswerButton();
        QCOMPARE(engine.phase(), Phase::Revealed);
        QCOMPARE(engine.entryText(), QStringLiteral("[He]2s2"));
        engine.pressAnswerButton();
        QCOMPARE(challenge.questionText(), QStringLiteral("neon (Ne)"));
        QCOMPARE(engine.entryText(), QStringLiteral("[He]"));
        // The reset is sent once for each question asked: once by initializeQuiz and once by
        // Continue.
        QCOMPARE(reset.count(), 2);
        QCOMPARE(reset.last().first().toString(), QStringLiteral("[He]"));
    }

    // With showing the correct answer turned off, a reveal explains without the answer; the script
    // gives one draw more than the neon question takes.
    void consolationInPlaceOfTheAnswer()
    {
        Globals::prefincorrect = 1;
        Globals::prefshowCorrectToggle = false;
        script(drawsOf(Question::NeonConfiguration) + QList<double>{0.5});
        JourneymanChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        engine.setEntryText(QStringLiteral("[Ne"));
        engine.pressAnswerButton();
        QCOMPARE(engine.phase(), Phase::Revealed);
        QVERIFY(!engine.explanationText().contains(QLatin1String("[Ne]")));
        QVERIFY(!engine.explanationText().isEmpty());
    }
};

// Builds main without creating a QApplication, so these tests use only the engine's signals and
// methods, with no widgets or event loop.
QTEST_APPLESS_MAIN(TestJourneymanJudging)
#include "tst_journeyman_judging.moc"
