/*
 * Tests Orvantor's challenge through its QuizEngine alone, with no windows (QTEST_APPLESS_MAIN).
 * The random draws are scripted, or seeded for the long runs. init resets the shared Globals, sets
 * the quiz preferences and fills the three banks. Each test then scripts the draws, builds a Quiz,
 * starts it and drives it with choices, ticks and Continue presses. It checks the engine's phase
 * and texts, the challenge's slots, the scores and asked lists kept in Globals, and, through
 * drawsTaken, that exactly the scripted draws were used. cleanup resets Globals again, so no
 * test's settings reach the next one.
 */
#include "OrvantorTestData.h"
#include "app/Preferences.h"
#include "challenges/orvantor/OrvantorChallenge.h"
#include "data/DataLoader.h"
#include "quiz/QuizEngine.h"
#include "quiz/QuizOutcome.h"

#include <QSet>
#include <QSignalSpy>
#include <QtTest>

using namespace OrvantorTestData;
using orvantorquiz::Rgb;
using quiz::QuizEngine;
using Phase = QuizEngine::Phase;

// These declarations let Level and Rgb be QTest data columns and be read back with QFETCH in the
// data-driven tests below.
Q_DECLARE_METATYPE(Level)
Q_DECLARE_METATYPE(Rgb)

namespace {

// A quiz of the challenge with its engine.
struct Quiz
{
    // The challenge must be declared before the engine: members are built in declaration order, so
    // the engine is handed a challenge that has already been constructed.
    OrvantorChallenge challenge;
    QuizEngine engine{challenge};

    // initializeQuiz must run before any choice or tick; it draws the first question and sets
    // every readout.
    void start() { engine.initializeQuiz(); }
    // Returns the first visible slot that is not the right one, so repeated wrong choices always
    // hit the same slot. For example, with all five rows shown and the answer in slot 4 it returns
    // 0. It returns -1 when no wrong row is visible, and chooseSlot(-1) takes no choice (see
    // hiddenOrMissingRowsTakeNoChoice).
    int wrongSlot() const
    {
        for (int s = 0; s < OrvantorChallenge::SlotCount; ++s) {
            if (challenge.isChoiceVisible(s) && s != challenge.correctSlot())
                return s;
        }
        return -1;
    }
    void chooseRight() { challenge.chooseSlot(challenge.correctSlot()); }
    void chooseWrong() { challenge.chooseSlot(wrongSlot()); }
    // Calls questionTick once per unit of the time limit, which is enough to run the countdown
    // out; calling it again after a reveal must change nothing (checked in timeOut).
    void timeOut()
    {
        for (int i = 0; i < Globals::prefTimeLimit; ++i)
            engine.questionTick();
    }
    // A snapshot of every slot's text in slot order, hidden slots included, so a test can see
    // which texts a hidden row keeps.
    QStringList choices() const
    {
        QStringList out;
        for (int s = 0; s < OrvantorChallenge::SlotCount; ++s)
            out << challenge.choiceText(s);
        return out;
    }
    // Visibility of each slot, in slot order.
    QList<bool> visible() const
    {
        QList<bool> out;
        for (int s = 0; s < OrvantorChallenge::SlotCount; ++s)
            out << challenge.isChoiceVisible(s);
        return out;
    }
    // Which slots the challenge marks, which a reveal does for the right answer.
    QList<bool> marked() const
    {
        QList<bool> out;
        for (int s = 0; s < OrvantorChallenge::SlotCount; ++s)
            out << challenge.isChoiceMarked(s);
        return out;
    }
};

// A list with only the given slot set; markedOnly(4) gives {false, false, false, false, true} when
// SlotCount is 5, as the five-element comparisons in these tests assume.
QList<bool> markedOnly(int slot)
{
    QList<bool> out(OrvantorChallenge::SlotCount, false);
    out[slot] = true;
    return out;
}

} // namespace

// Each slot gets a fresh Globals state from init, so a test may change preferences, banks and the
// draw script freely.
class TestOrvantor : public QObject
{
    Q_OBJECT

private slots:
    // Ten questions, easy only, three guesses, with the block and announce preferences off, so a
    // right choice scores at once and does not enter the announcing phase.
    void init()
    {
        Globals::resetToInitialState();
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 3});
        Globals::c3number = 10;
        setLevels(true, false, false);
        setBank(Level::Easy, easyRecords());
        setBank(Level::Medium, numberedRecords("medium", 6));
        setBank(Level::Wizard, numberedRecords("wizard", 6));
        script({0.0});
    }
    void cleanup() { Globals::resetToInitialState(); }

    // The first question's whole state right after initializeQuiz.
    void startOfQuiz()
    {
        // Blocking the interface changes none of the engine's texts checked here.
        Globals::prefBlockInterface = true;
        script(easy(0));
        Quiz quiz;
        quiz.start();
        QCOMPARE(quiz.engine.windowTitle(), QStringLiteral("Orvantor's Challenge  (Ctrl-period stops quiz)"));
        QCOMPARE(quiz.engine.phase(), Phase::Asking);
        // The answer button waits, hidden, for a reveal.
        QVERIFY(!quiz.engine.isAnswerButtonVisible());
        QVERIFY(!quiz.engine.isExplanationVisible());
        // The explanation text is loaded with the question even though it is hidden until a
        // reveal.
        QCOMPARE(quiz.engine.explanationText(), QStringLiteral("Five explained"));
        // The remaining count excludes the question on show: 10 questions with one drawn leave 9.
        QCOMPARE(quiz.engine.remainingText(), QStringLiteral("9 questions remaining"));
        QCOMPARE(quiz.engine.guessText(), QStringLiteral("3 guesses remaining"));
        QCOMPARE(quiz.engine.scoreReadoutText(), QStringLiteral("Current score: 0/10"));
        QCOMPARE(quiz.engine.entryText(), QString());
        QVERIFY(quiz.challenge.areChoicesEnabled());
        // A short question gets three leading newlines and is centred; compare
        // levelsAndQuestionLayout, where longer ones get fewer.
        QCOMPARE(quiz.challenge.questionText(), QStringLiteral("\n\n\nWhich is five?"));
        QVERIFY(quiz.challenge.isQuestionCentred());
        QCOMPARE(quiz.challenge.hintText(), QStringLiteral("Hint:  Five hint"));
        QVERIFY(!quiz.challenge.isHintVisible());
        QCOMPARE(quiz.challenge.difficultyText(), QStringLiteral("Easy Question"));
        QCOMPARE(quiz.challenge.difficultyColour(), (Rgb{0, 155, 0}));
        QCOMPARE(quiz.challenge.correctAnswer(), QStringLiteral("R5"));
        QCOMPARE(quiz.challenge.recordOffset(), 0);
        // The easy asked list keeps its leading 0 and then adds the asked record's offset, here 0
        // for record 0.
        QCOMPARE(Globals::previousQEasy, QList<int>({0, 0}));
        // Drawing the first question uses exactly the scripted draws of easy(0), no more.
        QCOMPARE(drawsTaken(), int(easy(0).size()));
    }

    // Which rows a record fills after a question that filled all five: rows
    // with no choice hide and keep the earlier texts.
    void choiceRows_data()
    {
        // first and second are easy record indexes asked in turn; the expected columns describe
        // the slots after the second question.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QList<bool>>("visible");
        QTest::addColumn<int>("correctSlot");
        QTest::newRow("5 wrong answers") << 3 << 0 << QStringList{"b5", "c5", "d5", "e5", "R5"}
                                         << QList<bool>{true, true, true, true, true} << 4;
        QTest::newRow("4 wrong answers") << 0 << 1 << QStringList{"a4", "b4", "c4", "d4", "R4"}
                                         << QList<bool>{true, true, true, true, true} << 4;
        // Record 2 fills four rows with R3 in slot 3; slot 4 hides but still holds R5 from the
        // first question's layout.
        QTest::newRow("3 wrong answers") << 0 << 2 << QStringList{"a3", "b3", "c3", "R3", "R5"}
                                         << QList<bool>{true, true, true, true, false} << 3;
        // Only three rows are filled, so slots 3 and 4 keep e5 and R5 from record 0's layout.
        QTest::newRow("2 wrong answers") << 0 << 3 << QStringList{"a2", "b2", "R2", "e5", "R5"}
                                         << QList<bool>{true, true, true, false, false} << 2;
    }
    // A right choice on the first question moves straight to the second, since announcing is off
    // in init.
    void choiceRows()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QStringList, choices);
        QFETCH(QList<bool>, visible);
        QFETCH(int, correctSlot);
        script(easy(first) + easy(second));
        Quiz quiz;
        quiz.start();
        quiz.chooseRight();
        QCOMPARE(quiz.engine.remainingQuestions(), 9);
        QCOMPARE(quiz.choices(), choices);
        QCOMPARE(quiz.visible(), visible);
        QCOMPARE(quiz.challenge.correctSlot(), correctSlot);
        QCOMPARE(quiz.challenge.correctAnswer(), choices.at(correctSlot));
        // Offsets step by ten records' worth: second question index 3 gives offset 30.
        QCOMPARE(quiz.challenge.recordOffset(), 10 * second);
        QCOMPARE(quiz.marked(), QList<bool>(5, false));
        // The two questions together use exactly their scripted draws.
        QCOMPARE(drawsTaken(), int(easy(first).size() + easy(second).size()));
    }

    // Long questions get fewer leading newlines and are not centred; the length decides the
    // padding.
    void levelsAndQuestionLayout_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<Rgb>("colour");
        // 69 letters plus '?' make 70 characters, which get two leading newlines; 120 characters
        // get one and 170 get none.
        const QString q70 = QString(69, QLatin1Char('m')) + QLatin1Char('?');
        const QString q120 = QString(119, QLatin1Char('w')) + QLatin1Char('?');
        const QString q170 = QString(169, QLatin1Char('w')) + QLatin1Char('?');
        QTest::newRow("medium, 70") << Level::Medium << q70 << "\n\n" + q70 << false << "Medium Question"
                                    << Rgb{0, 125, 255};
        QTest::newRow("wizard, 120") << Level::Wizard << q120 << "\n" + q120 << false << "Wizard Question"
                                     << Rgb{255, 0, 0};
        QTest::newRow("wizard, 170") << Level::Wizard << q170 << q170 << false << "Wizard Question"
                                     << Rgb{255, 0, 0};
    }
    // The long question is put in record 1 of a two-record bank, and only the row's level is
    // switched on, so the first question comes from that level.
    void levelsAndQuestionLayout()
    {
        QFETCH(Level, level);
        QFETCH(QString, question);
        QFETCH(QString, shown);
        QFETCH(bool, centred);
        QFETCH(QString, difficulty);
        QFETCH(Rgb, colour);
        QList<Record> records = numberedRecords("x", 2);
        records[1].question = question;
        setBank(level, records);
        setLevels(false, level == Level::Medium, level == Level::Wizard);
        script(questionDraws(level, 1, 2));
        Quiz quiz;
        quiz.start();
        QCOMPARE(quiz.challenge.level(), level);
        QCOMPARE(quiz.challenge.questionText(), shown);
        QCOMPARE(quiz.challenge.isQuestionCentred(), centred);
        QCOMPARE(quiz.challenge.difficultyText(), difficulty);
        QCOMPARE(quiz.challenge.difficultyColour(), colour);
        // The level's asked list gets offset 10 for record 1 after its leading 0.
        QCOMPARE(orvantorquiz::askedList(level), QList<int>({0, 10}));
    }

    // With announcing on, a right choice first asks for an announcement, and the quiz moves on
    // only when the announcement is finished.
    void rightChoiceScores()
    {
        Globals::prefAnnounceCorrect = true;
        script(easy(0) + easy(1));
        Quiz quiz;
        QSignalSpy announcements(&quiz.engine, &QuizEngine::announcementRequested);
        quiz.start();
        // The choice is compared without regard to letter case.
        quiz.engine.choose(QStringLiteral("r5"));
        QCOMPARE(announcements.count(), 1);
        QCOMPARE(quiz.engine.phase(), Phase::Announcing);
        // A choice during the announcement is ignored: the score below is 1, not 2, and only one
        // question has been used up.
        quiz.chooseRight(); // held while announcing
        quiz.engine.announcementFinished();
        QCOMPARE(Globals::scoreC3, 1);
        QCOMPARE(quiz.engine.remainingQuestions(), 9);
        QCOMPARE(quiz.challenge.correctAnswer(), QStringLiteral("R4"));
        QCOMPARE(quiz.engine.scoreReadoutText(), QStringLiteral("Current score: 1/10"));
    }

    // Wrong choices under the guess limit: the readout counts down, the hint
    // shows from the first one, the last allowed one reveals.
    void guessLimit_data()
    {
        // readouts lists the guess readout after each wrong choice; the choice that reaches the
        // limit reveals. For example, with 3 allowed the readout goes 2, 1, 0.
        QTest::addColumn<int>("allowed");
        QTest::addColumn<QStringList>("readouts");
        QTest::newRow("3 guesses") << 3 << QStringList{"2 guesses remaining", "1 guess remaining", "0 guesses remaining"};
        QTest::newRow("1 guess") << 1 << QStringList{"0 guesses remaining"};
    }
    // Before each wrong choice the question must still be asking; the hint shows from the first
    // wrong choice onward.
    void guessLimit()
    {
        QFETCH(int, allowed);
        QFETCH(QStringList, readouts);
        Globals::prefincorrect = allowed;
        script(easy(1) + easy(0));
        Quiz quiz;
        quiz.start();
        QStringList seen;
        for (int i = 0; i < allowed; ++i) {
            QCOMPARE(quiz.engine.phase(), Phase::Asking);
            quiz.chooseWrong();
            seen << quiz.engine.guessText();
            QVERIFY(quiz.challenge.isHintVisible());
            QCOMPARE(quiz.challenge.hintText(), QStringLiteral("Hint:  Four hint"));
        }
        QCOMPARE(seen, readouts);

        // Revealed: the explanation in red, the right choice marked, the
        // choices out of play, Continue shown.
        QCOMPARE(quiz.engine.phase(), Phase::Revealed);
        QCOMPARE(quiz.engine.remainingQuestions(), 9);
        QCOMPARE(Globals::scoreC3, 0);
        QVERIFY(quiz.engine.isExplanationVisible());
        QCOMPARE(quiz.engine.explanationText(), QStringLiteral("Four explained"));
        // Record 1's right answer sits in slot 4, so only that slot is marked by the reveal.
        QCOMPARE(quiz.marked(), markedOnly(4));
        QVERIFY(!quiz.challenge.areChoicesEnabled());
        QVERIFY(quiz.engine.isAnswerButtonVisible());
        QCOMPARE(quiz.engine.answerButtonCaption(), QStringLiteral("Continue"));
        // The question timer stops on a reveal, so no tick can count the question again.
        QVERIFY(!quiz.engine.isQuestionTimerRunning());
        // After a reveal, neither a slot choice nor a typed answer is judged: score and remaining
        // count stay as they were.
        quiz.chooseRight(); // out of play
        quiz.engine.choose(QStringLiteral("R4"));
        QCOMPARE(quiz.engine.remainingQuestions(), 9);
        QCOMPARE(Globals::scoreC3, 0);

        // Continue: everything back for the next question.
        quiz.engine.pressAnswerButton();
        QCOMPARE(quiz.engine.phase(), Phase::Asking);
        QCOMPARE(quiz.challenge.correctAnswer(), QStringLiteral("R5"));
        QCOMPARE(quiz.marked(), QList<bool>(5, false));
        QVERIFY(quiz.challenge.areChoicesEnabled());
        QVERIFY(!quiz.engine.isAnswerButtonVisible());
        QVERIFY(!quiz.engine.isExplanationVisible());
        QVERIFY(!quiz.challenge.isHintVisible());
        QCOMPARE(quiz.challenge.hintText(), QStringLiteral("Hint:  Five hint"));
        // The readout uses the singular "guess" only for exactly one.
        QCOMPARE(quiz.engine.guessText(), QStringLiteral("%1 guess%2 remaining").arg(allowed).arg(allowed == 1 ? "" : "es"));
        QCOMPARE(quiz.engine.remainingText(), QStringLiteral("8 questions remaining"));
        QVERIFY(quiz.engine.isQuestionTimerRunning());
    }

    // A right choice after a wrong one moves on but scores nothing; the hint of the new question
    // starts hidden.
    void rightAfterAWrongGuessScoresNothing()
    {
        script(easy(0) + easy(1));
        Quiz quiz;
        quiz.start();
        quiz.chooseWrong();
        quiz.chooseRight();
        QCOMPARE(Globals::scoreC3, 0);
        QCOMPARE(quiz.engine.remainingQuestions(), 9);
        QVERIFY(!quiz.challenge.isHintVisible());
    }

    // With the limit off, wrong choices are neither counted nor hinted, and the question stays
    // until it is answered right.
    void guessLimitOff()
    {
        Globals::prefIncorrectLimitToggle = false;
        script(easy(0) + easy(1));
        Quiz quiz;
        quiz.start();
        for (int i = 0; i < 10; ++i)
            quiz.chooseWrong();
        QCOMPARE(quiz.engine.phase(), Phase::Asking);
        QCOMPARE(quiz.engine.incorrectGuesses(), 0);
        QVERIFY(!quiz.engine.isGuessReadoutVisible());
        QVERIFY(!quiz.challenge.isHintVisible());
        // Ten wrong choices still leave all 10 questions, counting the one on show, so none was
        // used up.
        QCOMPARE(quiz.engine.remainingQuestions(), 10);
        quiz.chooseRight();
        QCOMPARE(Globals::scoreC3, 1);
    }

    // A question without a hint draws one of five texts at its first counted
    // wrong guess and keeps it.
    void fallbackHint_data()
    {
        // Each row's fraction is the scripted draw that picks the fallback text; for example 0.1
        // gives "Sorry, no hints on this one!".
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        QTest::newRow("0-2") << 0.1 << "Sorry, no hints on this one!";
        QTest::newRow("3-4") << 0.4 << "I can't help you with this one!";
        QTest::newRow("5-6") << 0.6 << "You'll have to answer this one without a hint!";
        QTest::newRow("7-8") << 0.8 << "I believe you can figure this one out without any help!";
        QTest::newRow("9-10") << 0.99 << "Think carefully and you'll get the right answer!";
    }
    // Record 2 has no hint of its own; before any wrong guess the hint text is built from its raw
    // hint field.
    void fallbackHint()
    {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        script(easy(2) + QList<double>{fraction});
        Quiz quiz;
        quiz.start();
        QCOMPARE(quiz.challenge.hintText(), QStringLiteral("Hint:  nul"));
        QVERIFY(!quiz.challenge.isHintVisible());
        quiz.chooseWrong();
        QCOMPARE(quiz.challenge.hintText(), text);
        QVERIFY(quiz.challenge.isHintVisible());
        // A second wrong guess keeps the same text and draws nothing more: only one draw beyond
        // easy(2)'s is used.
        quiz.chooseWrong();
        QCOMPARE(quiz.challenge.hintText(), text);
        QCOMPARE(drawsTaken(), int(easy(2).size()) + 1);
    }

    // The countdown runs out: counted once, revealed, no hint drawn for it.
    void timeOut_data()
    {
        // guessLimit turns the limit on or off, wrongBefore is how many wrong guesses come before
        // the timeout, and guesses is the readout expected afterwards.
        QTest::addColumn<bool>("guessLimit");
        QTest::addColumn<int>("wrongBefore");
        QTest::addColumn<QString>("guesses");
        // A timeout counts as one wrong guess: three allowed with none used leaves 2.
        QTest::newRow("no wrong guess") << true << 0 << "2 guesses remaining";
        QTest::newRow("on the last allowed guess") << true << 2 << "0 guesses remaining";
        // With the limit off, the readout shows a literal N.
        QTest::newRow("guess limit off") << false << 0 << "N guesses remaining";
    }
    void timeOut()
    {
        QFETCH(bool, guessLimit);
        QFETCH(int, wrongBefore);
        QFETCH(QString, guesses);
        Globals::prefIncorrectLimitToggle = guessLimit;
        // A wrong guess on this question, which has no hint, draws a fallback.
        script(easy(2) + (wrongBefore > 0 ? QList<double>{0.0} : QList<double>{}) + easy(3));
        Quiz quiz;
        quiz.start();
        for (int i = 0; i < wrongBefore; ++i)
            quiz.chooseWrong();
        quiz.timeOut();
        QCOMPARE(quiz.engine.phase(), Phase::Revealed);
        QCOMPARE(quiz.engine.remainingQuestions(), 9);
        QCOMPARE(quiz.engine.guessText(), guesses);
        QCOMPARE(quiz.challenge.isHintVisible(), wrongBefore > 0);
        // Record 2's right answer R3 is in slot 3, so the reveal marks only that slot.
        QCOMPARE(quiz.marked(), markedOnly(3));
        QCOMPARE(quiz.engine.explanationText(), QStringLiteral("Three explained"));
        // Further ticks change nothing.
        quiz.timeOut();
        QCOMPARE(quiz.engine.remainingQuestions(), 9);

        quiz.engine.pressAnswerButton();
        QCOMPARE(quiz.challenge.correctAnswer(), QStringLiteral("R2"));
        // Continue refills the time bar to 60 for the next question.
        QCOMPARE(quiz.engine.timeBarValue(), 60);
        QCOMPARE(Globals::scoreC3, 0);
    }

    // The three ways the only question of a one-question quiz can end.
    void lastQuestion_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("revealed");
        QTest::newRow("right") << "right" << 1 << false;
        QTest::newRow("guesses used up") << "wrong" << 0 << true;
        QTest::newRow("time out") << "time" << 0 << true;
    }
    // One question and one allowed guess, so a single wrong choice, a right choice or a timeout
    // each ends the quiz.
    void lastQuestion()
    {
        QFETCH(QString, how);
        QFETCH(int, score);
        QFETCH(bool, revealed);
        Globals::c3number = 1;
        Globals::prefincorrect = 1;
        script(easy(0));
        Quiz quiz;
        QSignalSpy results(&quiz.engine, &QuizEngine::resultsRequested);
        quiz.start();
        if (how == QLatin1String("right"))
            quiz.chooseRight();
        else if (how == QLatin1String("wrong"))
            quiz.chooseWrong();
        else
            quiz.timeOut();
        // resultsRequested is emitted exactly once, and its first argument carries the
        // QuizOutcome.
        QCOMPARE(results.count(), 1);
        const auto outcome = results.at(0).at(0).value<quiz::QuizOutcome>();
        QCOMPARE(outcome.challengeNumber, 3);
        QCOMPARE(outcome.score, score);
        QCOMPARE(outcome.questions, 1);
        QCOMPARE(quiz.engine.phase(), Phase::Ended);
        QCOMPARE(quiz.engine.remainingQuestions(), 0);
        QCOMPARE(Globals::scoreC3, score);
        QCOMPARE(quiz.engine.scoreReadoutText(), QStringLiteral("Current score: %1/1").arg(score));
        // A revealed last question stays on show behind the results.
        QCOMPARE(quiz.engine.isExplanationVisible(), revealed);
        QCOMPARE(quiz.engine.isAnswerButtonVisible(), revealed);
        // Only a revealed end marks record 0's answer in slot 4; a right answer leaves nothing
        // marked.
        QCOMPARE(quiz.marked(), revealed ? markedOnly(4) : QList<bool>(5, false));
        QVERIFY(!quiz.engine.isQuestionTimerRunning());
        QVERIFY(!quiz.engine.isQuizTimerRunning());
        // Pressing Continue after the end starts no new question: the draws used stay at
        // easy(0)'s.
        quiz.engine.pressAnswerButton();
        QCOMPARE(drawsTaken(), int(easy(0).size()));
    }

    // With show-correct off, a reveal marks no answer and replaces the explanation with a drawn
    // text; the extra draw 0.99 gives "Please try again!".
    void revealWithoutTheAnswer()
    {
        Globals::prefshowCorrectToggle = false;
        Globals::prefincorrect = 1;
        script(easy(0) + QList<double>{0.99});
        Quiz quiz;
        quiz.start();
        quiz.chooseWrong();
        QCOMPARE(quiz.engine.phase(), Phase::Revealed);
        QCOMPARE(quiz.engine.explanationText(), QStringLiteral("Please try again!"));
        QVERIFY(quiz.engine.isExplanationVisible());
        QCOMPARE(quiz.marked(), QList<bool>(5, false));
        QVERIFY(!quiz.challenge.areChoicesEnabled());
    }

    // Return presses the hidden answer button only in the window; the engine
    // never judges or skips anything for it.
    void hiddenAnswerButtonDoesNothing()
    {
        Globals::prefincorrect = 1;
        script(easy(0) + easy(1));
        Quiz quiz;
        quiz.start();
        for (int i = 0; i < 3; ++i)
            quiz.engine.pressAnswerButton();
        QCOMPARE(quiz.engine.incorrectGuesses(), 0);
        QCOMPARE(quiz.engine.remainingQuestions(), 10);
        QCOMPARE(quiz.challenge.correctAnswer(), QStringLiteral("R5"));

        // With one guess allowed, one wrong choice reveals; the first press is Continue, and the
        // button hides again for the new question.
        quiz.chooseWrong();
        quiz.engine.pressAnswerButton(); // Continue, shown
        QCOMPARE(quiz.challenge.correctAnswer(), QStringLiteral("R4"));
        QVERIFY(!quiz.engine.isAnswerButtonVisible());
        for (int i = 0; i < 3; ++i)
            quiz.engine.pressAnswerButton();
        QCOMPARE(quiz.engine.phase(), Phase::Asking);
        QCOMPARE(quiz.challenge.correctAnswer(), QStringLiteral("R4"));
        QCOMPARE(quiz.engine.remainingQuestions(), 9);
        QCOMPARE(quiz.engine.incorrectGuesses(), 0);
    }

    // Record 3 shows three rows, so slots 3 and 4 are hidden, while -1 and 5 are outside the slot
    // range; none of these four choices counts.
    void hiddenOrMissingRowsTakeNoChoice()
    {
        script(easy(3));
        Quiz quiz;
        quiz.start();
        for (int slot : {3, 4, -1, 5})
            quiz.challenge.chooseSlot(slot);
        QCOMPARE(quiz.engine.incorrectGuesses(), 0);
        QCOMPARE(quiz.challenge.choiceText(5), QString());
        QVERIFY(!quiz.challenge.isChoiceVisible(-1));
    }

    // The level preferences are read when a quiz starts; a change between
    // two questions counts from the next quiz on.
    void preferencesKeptForTheQuiz()
    {
        // The quiz in progress keeps the levels and question count read at its start; only the
        // next quiz uses the new ones.
        Globals::c3number = 3;
        // With the wizard level in play the second question's first level draw
        // would give a wizard question.
        script(easy(0) + QList<double>{levelFraction(Level::Wizard)} + easy(1));
        Quiz first;
        first.start();
        QVERIFY(first.challenge.levelsInPlay().isOn(Level::Easy));
        setLevels(false, false, true);
        Globals::c3number = 20;
        first.chooseRight();
        QCOMPARE(first.challenge.level(), Level::Easy);
        QCOMPARE(first.challenge.correctAnswer(), QStringLiteral("R4"));
        QVERIFY(!first.challenge.levelsInPlay().isOn(Level::Wizard));
        QCOMPARE(first.engine.scoreReadoutText(), QStringLiteral("Current score: 1/3"));
        // The count set to 20 mid-quiz is not applied: the quiz still has 3 questions.
        QCOMPARE(first.engine.numberOfQuestions(), 3);

        // The second quiz reads the wizard-only levels set above, so its draws pick wizard record
        // 2.
        script(questionDraws(Level::Wizard, 2, 6));
        Quiz second;
        second.start();
        QCOMPARE(second.challenge.level(), Level::Wizard);
        QCOMPARE(second.challenge.correctAnswer(), QStringLiteral("wizard right 2"));
        QCOMPARE(second.challenge.difficultyText(), QStringLiteral("Wizard Question"));
    }

    // A hand-edited preferences file with all three levels off.
    void allLevelsOffAsksEasyQuestions()
    {
        // With every level off, questions still come from the easy bank.
        setLevels(false, false, false);
        setBank(Level::Easy, numberedRecords("easy", 12));
        // A seeded generator replaces the script, so the ten-question run draws records without a
        // list of draws while staying repeatable.
        Globals::globalRandom = std::make_unique<SystemRandom>(3u);
        Quiz quiz;
        QSignalSpy results(&quiz.engine, &QuizEngine::resultsRequested);
        quiz.start();
        int asked = 0;
        while (quiz.engine.phase() == Phase::Asking) {
            QCOMPARE(quiz.challenge.difficultyText(), QStringLiteral("Easy Question"));
            ++asked;
            quiz.chooseRight();
        }
        QCOMPARE(asked, 10);
        QCOMPARE(results.count(), 1);
        QCOMPARE(Globals::scoreC3, 10);
        // The medium and wizard lists stay at their lone leading entry, as no question came from
        // those levels.
        QCOMPARE(Globals::previousQMedium, QList<int>{0});
        QCOMPARE(Globals::previousQWizard, QList<int>{0});
    }

    // The asked list outlives the quiz: the second quiz avoids the first
    // one's questions until the list holds one fewer than the bank.
    void askedListKeptAcrossQuizzes()
    {
        // A four-record bank and two questions per quiz, so two quizzes are enough to come near
        // filling the asked list.
        setBank(Level::Easy, numberedRecords("e", 4));
        Globals::c3number = 2;
        const auto draws = [](int q) { return questionDraws(Level::Easy, q, 4); };
        script(draws(1) + draws(2));
        {
            Quiz quiz;
            quiz.start();
            quiz.chooseRight();
            quiz.chooseRight();
            QCOMPARE(quiz.engine.phase(), Phase::Ended);
        }
        // Records 1 and 2 were asked, at offsets 10 and 20, after the leading 0.
        QCOMPARE(Globals::previousQEasy, QList<int>({0, 10, 20}));

        // Question 1 again is drawn anew (level first); question 3 fills the
        // list to one fewer than the bank, and it is emptied before the next
        // draw, which may then repeat question 3.
        script(QList<double>{0.0, TestSupport::rowFraction(1, 4)} + draws(3) + draws(3));
        Quiz quiz;
        quiz.start();
        QCOMPARE(quiz.challenge.recordOffset(), 30);
        // Three of the four records are now asked, one fewer than the bank.
        QCOMPARE(Globals::previousQEasy, QList<int>({0, 10, 20, 30}));
        quiz.chooseRight();
        QCOMPARE(quiz.challenge.recordOffset(), 30);
        // The full list was emptied to its leading 0 before the next draw, which took record 3
        // again.
        QCOMPARE(Globals::previousQEasy, QList<int>({0, 30}));
        // The two extra draws for the rejected record 1, plus two full question draws of record 3.
        QCOMPARE(drawsTaken(), 2 + 2 * int(draws(3).size()));
    }

    // The built-in banks with the default preferences: never a wizard question,
    // every question's right answer among its shown choices, no choice twice,
    // and no question twice until its level's list is emptied.
    void builtInBanksWithTheDefaultPreferences()
    {
        // The real banks loaded from data, with their sizes checked first so the counts below are
        // known.
        orvantor::loadDataSets();
        QCOMPARE(Globals::totalEasyOrvantor, 50);
        QCOMPARE(Globals::totalMediumOrvantor, 42);
        QCOMPARE(Globals::totalWizardOrvantor, 33);
        orvantor::setDefaultPreferences();
        Globals::c3number = 20;
        Globals::prefincorrect = 1;
        Globals::prefAnnounceCorrect = false;
        // A fixed seed makes the 160-question run the same on every run.
        Globals::globalRandom = std::make_unique<SystemRandom>(11u);
        QSet<QString> levelsSeen;
        int questions = 0;
        int easyEmptied = 0;
        for (int round = 0; round < 8; ++round) {
            Quiz quiz;
            quiz.start();
            while (quiz.engine.phase() == Phase::Asking) {
                ++questions;
                levelsSeen.insert(quiz.challenge.difficultyText());
                QStringList shown;
                for (int s = 0; s < OrvantorChallenge::SlotCount; ++s) {
                    if (quiz.challenge.isChoiceVisible(s))
                        shown << quiz.challenge.choiceText(s).toLower();
                }
                // Every question shows at least three choices, no two equal ignoring case, and
                // exactly one of them is the right answer.
                QVERIFY(shown.size() >= 3);
                QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
                QCOMPARE(shown.count(quiz.challenge.correctAnswer().toLower()), 1);
                // The asked offsets, after the leading entry, never repeat in the easy or medium
                // lists.
                for (const QList<int> *list : {&Globals::previousQEasy, &Globals::previousQMedium}) {
                    const QList<int> asked = list->mid(1);
                    QCOMPARE(QSet<int>(asked.begin(), asked.end()).size(), asked.size());
                }
                // The default preferences never bring a wizard question, so its list keeps only
                // the leading 0.
                QCOMPARE(Globals::previousQWizard, QList<int>{0});
                // An easy list of two entries means it was just emptied and refilled with the
                // question now on show.
                if (quiz.challenge.level() == Level::Easy && Globals::previousQEasy.size() == 2)
                    ++easyEmptied;
                // Every other question is lost, to pass through the reveal.
                if (questions % 2) {
                    quiz.chooseRight();
                } else {
                    // With one guess allowed, one wrong choice reveals, and Continue moves on to
                    // the next question.
                    quiz.chooseWrong();
                    quiz.engine.pressAnswerButton();
                }
            }
            QCOMPARE(quiz.engine.phase(), Phase::Ended);
        }
        // Eight quizzes of 20 questions each make 160.
        QCOMPARE(questions, 160);
        QCOMPARE(levelsSeen, QSet<QString>({"Easy Question", "Medium Question"}));
        // About 80 easy questions from a bank of 50: its list was emptied.
        QVERIFY(easyEmptied >= 2); // the first question and after emptying
    }
};

QTEST_APPLESS_MAIN(TestOrvantor)
#include "tst_orvantor.moc"
