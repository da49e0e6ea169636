/*
 * Drives QuizEngine through whole quizzes against FakeChallenge, a scripted challenge that logs
 * each call, with no window and no real timers. A test calls quizTick and questionTick once per
 * simulated second and stands in for the user with setEntryText, pressAnswerButton, check, choose
 * and continueQuiz. It plays the window with activate, deactivate, announcementFinished and
 * closeRequested, and records signals with QSignalSpy or order-logging lambdas. init resets
 * Globals, scripts the random source and sets default preferences, so each test changes only the
 * settings it names. The phases checked are Asking, Announcing, Revealed, Stalled and Ended.
 */
#include "TestSupport.h"
#include "quiz/QuizEngine.h"

#include <QMap>
#include <QSignalSpy>
#include <QtTest>

using namespace quiz;
using Phase = QuizEngine::Phase;

namespace {

// A challenge whose right answer is the text "right" (letter case counts)
// and whose choice "A" is right; it logs every step the engine calls.
class FakeChallenge : public QuizChallenge
{
public:
    // Number 1 ties the engine to Globals::scoreC1 and Globals::c1number, which the tests set and
    // read.
    int challengeNumber() const override { return 1; }
    // Each hook appends to log, so a test can check the order of calls, for instance prepare, ask,
    // started for a new quiz.
    void prepareQuiz() override { log << QStringLiteral("prepare"); }
    void quizStarted() override { log << QStringLiteral("started"); }
    void askQuestion() override
    {
        // asked counts from 1 before failOn is read, so failOn's key 2 makes the second question
        // fail.
        ++asked;
        log << QStringLiteral("ask");
        // A question not listed in failOn gets a default-constructed QString from QMap::value.
        failure = failOn.value(asked);
    }
    QString questionFailure() const override { return failure; }
    QString initialEntryText() const override { return initialEntry; }
    QString answerFromEntry(const QString &entry) const override
    {
        // With stripMarks on, each '*' is removed before judging: "ri*ght" becomes "right" and is
        // judged right.
        return stripMarks ? QString(entry).remove(QLatin1Char('*')) : entry;
    }
    Verdict isTextCorrect(const QString &text) override
    {
        judged << text;
        Verdict v;
        // Only the exact text "right" is right; "Right" or "right " counts as wrong.
        v.right = text == QLatin1String("right");
        // announce and hint come from fields, so a test can switch off the pause or have a wrong
        // text answer ask for a hint.
        v.announce = announceText;
        v.hint = hintText;
        return v;
    }
    Verdict isChoiceCorrect(const QString &text) override
    {
        judged << QStringLiteral("choice:") + text;
        Verdict v;
        v.right = text == QLatin1String("A");
        // Every choice verdict asks for a hint, so one wrong choice raises hints to 1.
        v.hint = true;
        return v;
    }
    void revealHint() override
    {
        ++hints;
        // Logging guessText at hint time shows whether the guess readout was lowered before the
        // hint was given.
        log << QStringLiteral("hint:") + engine()->guessText();
    }
    // Defaults to "ANSWER", which appears in the revealed explanation; reset to nullopt, it lets a
    // test check that the question's own explanation is kept.
    std::optional<QString> answerToReveal() const override { return revealText; }
    void answerRevealed(bool shown) override
    {
        // shown is true when the answer goes on show and false when the show-answer preference is
        // off.
        reveals << shown;
        log << QStringLiteral("revealed");
    }
    void continuing() override { log << QStringLiteral("continuing"); }

    int asked = 0;
    // The questions (counted from 1) that cannot be set up, with the reason.
    QMap<int, QString> failOn;
    QString failure;
    int hints = 0;
    QList<bool> reveals;
    QStringList judged;
    QStringList log;
    QString initialEntry;
    bool stripMarks = false;
    bool announceText = true;
    bool hintText = false;
    std::optional<QString> revealText = QStringLiteral("ANSWER");
};

// Preferences as a fresh installation has them.
void setDefaultPreferences(int questions = 10)
{
    // Only challenge 1's question count is set, because FakeChallenge always reports number 1.
    Globals::c1number = questions;
    // Most tests answer without the pause of the announcement.
    TestSupport::setQuizPreferences({.block = true, .announce = false, .guesses = 3});
}

void answer(QuizEngine &engine, const QString &text)
{
    // pressAnswerButton acts on the button's caption, so while a question is revealed this
    // continues to the next question and the text set here is never judged.
    engine.setEntryText(text);
    engine.pressAnswerButton();
}

} // namespace

class TestQuizEngine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts from the initial Globals; the scripted value makes any random choice
        // in the engine the same on each run.
        Globals::resetToInitialState();
        Globals::globalRandom = std::make_unique<ScriptedRandom>(QList<double>{0.0});
        setDefaultPreferences();
    }
    // Resetting again leaves no score or preference from this test for the next.
    void cleanup() { Globals::resetToInitialState(); }

    void startOfQuiz_data()
    {
        QTest::addColumn<bool>("block");
        QTest::addColumn<QString>("title");
        // Blocking the interface adds the stop shortcut to the title; without it the title is the
        // bare challenge title.
        QTest::newRow("blocked") << true << "Scribe's Challenge  (Ctrl-period stops quiz)";
        QTest::newRow("not blocked") << false << "Scribe's Challenge";
    }
    void startOfQuiz()
    {
        QFETCH(bool, block);
        QFETCH(QString, title);
        Globals::prefBlockInterface = block;
        // A non-zero score and elapsed time show that starting the quiz resets both to zero.
        Globals::scoreC1 = 7;
        Globals::totalmsec = 5000.0;
        FakeChallenge c;
        c.initialEntry = QStringLiteral("[He]");
        QuizEngine e(c);
        QSignalSpy quizStarts(&e, &QuizEngine::quizTimerStarted);
        QSignalSpy questionStarts(&e, &QuizEngine::questionTimerStarted);
        QSignalSpy resets(&e, &QuizEngine::entryTextReset);
        QSignalSpy changes(&e, &QuizEngine::changed);

        // Before initializeQuiz the title is the bare one whatever the block preference says.
        QCOMPARE(e.windowTitle(), QStringLiteral("Scribe's Challenge"));
        e.initializeQuiz();
        // Preparing comes first, then the first question, then the start notice.
        QCOMPARE(c.log, QStringList({"prepare", "ask", "started"}));
        QCOMPARE(e.windowTitle(), title);
        QCOMPARE(e.phase(), Phase::Asking);
        QCOMPARE(e.remainingQuestions(), 10);
        QCOMPARE(Globals::scoreC1, 0);
        QCOMPARE(Globals::totalmsec, 0.0);
        QCOMPARE(quizStarts.count(), 1);
        QCOMPARE(questionStarts.count(), 1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(resets.at(0).at(0).toString(), QStringLiteral("[He]"));
        QCOMPARE(e.entryText(), QStringLiteral("[He]"));
        // remainingQuestions counts the question on show and the readout does not: 10 gives "9
        // questions remaining".
        QCOMPARE(e.remainingText(), QStringLiteral("9 questions remaining"));
        QCOMPARE(e.guessText(), QStringLiteral("3 guesses remaining"));
        QVERIFY(e.isGuessReadoutVisible());
        // The default limit is 60 seconds, and the bar's maximum and value are both in whole
        // seconds.
        QCOMPARE(e.timeReadoutText(), QStringLiteral("60 seconds remaining"));
        QVERIFY(e.isTimeLimitVisible());
        QCOMPARE(e.timeBarMaximum(), 60);
        QCOMPARE(e.timeBarValue(), 60);
        // The score readout is out of the quiz's question count, 10, not out of the questions
        // asked.
        QCOMPARE(e.scoreReadoutText(), QStringLiteral("Current score: 0/10"));
        QCOMPARE(e.answerButtonCaption(), QStringLiteral("Check"));
        QVERIFY(e.isEntryEnabled());
        QVERIFY(!e.isExplanationVisible());
        QVERIFY(e.canStopQuiz());

        // A window runs one quiz: a second start changes nothing.
        e.initializeQuiz();
        // asked stays 1, so neither prepareQuiz nor askQuestion ran again.
        QCOMPARE(c.asked, 1);
        QCOMPARE(e.windowTitle(), title);
    }

    void readoutsThroughAQuiz()
    {
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        QStringList remaining{e.remainingText()};
        QStringList scores{e.scoreReadoutText()};
        // Nine right answers leave the tenth question on show: remainingQuestions goes 10 to 1 and
        // the readout 9 to 0, with "1 question" in the singular on the way.
        for (int i = 0; i < 9; ++i) {
            answer(e, QStringLiteral("right"));
            remaining << e.remainingText();
            scores << e.scoreReadoutText();
        }
        QCOMPARE(remaining.at(0), QStringLiteral("9 questions remaining"));
        QCOMPARE(remaining.at(8), QStringLiteral("1 question remaining"));
        QCOMPARE(remaining.at(9), QStringLiteral("0 questions remaining"));
        QCOMPARE(scores.at(9), QStringLiteral("Current score: 9/10"));

        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        // Each quiz tick adds 1000 ms, so these two give the 2000.0 elapsed in the outcome; the
        // outcome's fields are challenge number, score, question count and elapsed milliseconds.
        e.quizTick();
        e.quizTick();
        answer(e, QStringLiteral("right"));
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(0).value<QuizOutcome>().challengeNumber, 1);
        // The results get the quiz's outcome with it.
        QCOMPARE(results.at(0).at(0).value<QuizOutcome>(), (QuizOutcome{1, 10, 10, 2000.0}));
        QCOMPARE(Globals::scoreC1, 10);
        QCOMPARE(e.scoreReadoutText(), QStringLiteral("Current score: 10/10"));
        QCOMPARE(e.phase(), Phase::Ended);
        QCOMPARE(c.asked, 10);
    }

    void scoreReadoutOff()
    {
        // With the readout preference off the text is empty, but the score still counts.
        Globals::prefshowCurrentScore = false;
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        QCOMPARE(e.scoreReadoutText(), QString());
        answer(e, QStringLiteral("right"));
        QCOMPARE(e.scoreReadoutText(), QString());
        QCOMPARE(Globals::scoreC1, 1);
    }

    void guessLimitCountsDownToTheReveal_data()
    {
        QTest::addColumn<int>("allowed");
        QTest::addColumn<QStringList>("readouts");
        QTest::newRow("3") << 3 << QStringList{"3 guesses remaining", "2 guesses remaining",
                                               "1 guess remaining", "0 guesses remaining"};
        QTest::newRow("1") << 1 << QStringList{"1 guess remaining", "0 guesses remaining"};
    }
    void guessLimitCountsDownToTheReveal()
    {
        QFETCH(int, allowed);
        QFETCH(QStringList, readouts);
        Globals::prefincorrect = allowed;
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy questionStops(&e, &QuizEngine::questionTimerStopped);
        e.initializeQuiz();
        QStringList seen{e.guessText()};
        // With 3 allowed the readout goes 3, 2, 1, 0; the last wrong answer brings it to 0 and
        // reveals the answer.
        for (int i = 0; i < allowed; ++i) {
            QCOMPARE(e.phase(), Phase::Asking);
            answer(e, QStringLiteral("wrong %1").arg(i));
            seen << e.guessText();
        }
        QCOMPARE(seen, readouts);
        QCOMPARE(e.phase(), Phase::Revealed);
        QCOMPARE(e.incorrectGuesses(), allowed);
        // The lost question is counted, 10 to 9, with nothing scored and one reveal with the
        // answer shown.
        QCOMPARE(e.remainingQuestions(), 9);
        QCOMPARE(c.reveals, QList<bool>{true});
        QCOMPARE(e.answerButtonCaption(), QStringLiteral("Continue"));
        QVERIFY(!e.isEntryEnabled());
        QVERIFY(e.isEntryMarked());
        QVERIFY(e.isExplanationVisible());
        QCOMPARE(e.explanationText(), QStringLiteral("The correct answer was: \nANSWER"));
        // The last wrong entry stays in the entry, which is now disabled and marked.
        QCOMPARE(e.entryText(), QStringLiteral("wrong %1").arg(allowed - 1));
        QVERIFY(!e.isQuestionTimerRunning());
        QCOMPARE(questionStops.count(), 1);
        QCOMPARE(Globals::scoreC1, 0);

        // Revealed: Check cannot judge again, ticks do nothing.
        e.check();
        e.questionTick();
        // Only the allowed wrong answers were judged; remaining is still 9.
        QCOMPARE(c.judged.size(), allowed);
        QCOMPARE(e.remainingQuestions(), 9);
    }

    void continueAsksTheNextQuestion()
    {
        Globals::prefincorrect = 1;
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        answer(e, QStringLiteral("wrong"));
        QCOMPARE(e.phase(), Phase::Revealed);
        for (int i = 0; i < 5; ++i)
            e.questionTick(); // the countdown stopped with the reveal
        // The bar shows 60, not 55, because the five ticks fell after the reveal.
        QCOMPARE(e.timeBarValue(), 60);

        QStringList order;
        // The lambdas log the entry's enabled state at each refresh and then the focus request, so
        // the order proves the entry is enabled before it takes the focus.
        connect(&e, &QuizEngine::changed, this, [&] {
            order << QStringLiteral("changed:%1").arg(e.isEntryEnabled());
        });
        connect(&e, &QuizEngine::entryFocusRequested, this, [&] { order << "focus"; });
        QSignalSpy questionStarts(&e, &QuizEngine::questionTimerStarted);
        e.pressAnswerButton(); // "Continue"
        QCOMPARE(order, QStringList({"changed:1", "focus"}));
        QCOMPARE(c.log.mid(c.log.size() - 2), QStringList({"continuing", "ask"}));
        QCOMPARE(e.phase(), Phase::Asking);
        QCOMPARE(e.answerButtonCaption(), QStringLiteral("Check"));
        QVERIFY(!e.isEntryMarked());
        QVERIFY(!e.isExplanationVisible());
        QCOMPARE(e.entryText(), QString());
        // Guesses start again at the full allowance of 1, and the readout goes from 9 to 8
        // questions.
        QCOMPARE(e.guessText(), QStringLiteral("1 guess remaining"));
        QCOMPARE(e.remainingText(), QStringLiteral("8 questions remaining"));
        QCOMPARE(questionStarts.count(), 1);
        QVERIFY(e.isQuestionTimerRunning());
    }

    // Every new question hands the keyboard to the answer entry once the
    // window has shown it, whichever way the question came; a wrong answer
    // keeps the question and the end of the quiz asks none.
    void eachQuestionAsksForTheEntry()
    {
        // Three questions: a right answer after a wrong one, a right time-out and a final right
        // answer use them up.
        Globals::c1number = 3;
        FakeChallenge c;
        QuizEngine e(c);
        QStringList order;
        connect(&e, &QuizEngine::changed, this, [&] { order << QStringLiteral("changed"); });
        connect(&e, &QuizEngine::entryFocusRequested, this, [&] { order << "focus"; });
        e.initializeQuiz();
        QCOMPARE(order, QStringList({"changed", "focus"}));
        order.clear();
        answer(e, QStringLiteral("wrong"));
        // A wrong answer keeps the question, so the window refreshes but gets no focus request.
        QCOMPARE(order, QStringList({"changed"}));
        order.clear();
        answer(e, QStringLiteral("right"));
        QCOMPARE(order, QStringList({"changed", "focus"}));

        // A right answer judged by the time-out.
        e.setEntryText(QStringLiteral("right"));
        // 59 ticks leave 1 second; the 60th times out and judges the "right" already typed.
        for (int i = 0; i < 59; ++i)
            e.questionTick();
        order.clear();
        e.questionTick();
        QCOMPARE(order, QStringList({"changed", "focus"}));
        QCOMPARE(e.remainingQuestions(), 1);

        order.clear();
        answer(e, QStringLiteral("right"));
        QCOMPARE(e.phase(), Phase::Ended);
        // The last answer ends the quiz, so the window refreshes but no entry focus is requested.
        QCOMPARE(order, QStringList({"changed"}));
    }

    void rightAfterACountedWrongGuessScoresNothing()
    {
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        answer(e, QStringLiteral("wrong"));
        // With the guess limit on, the wrong answer counts and the question stays: remaining is
        // still 10.
        QCOMPARE(e.incorrectGuesses(), 1);
        QCOMPARE(e.remainingQuestions(), 10);
        answer(e, QStringLiteral("right"));
        // The right answer moves on, 10 to 9, but scores nothing because a guess was already
        // counted; the guess count starts at 0 again.
        QCOMPARE(e.remainingQuestions(), 9);
        QCOMPARE(Globals::scoreC1, 0);
        QCOMPARE(e.incorrectGuesses(), 0);
        QCOMPARE(e.phase(), Phase::Asking);
        answer(e, QStringLiteral("right"));
        QCOMPARE(Globals::scoreC1, 1);
    }

    void limitsOff()
    {
        Globals::prefIncorrectLimitToggle = false;
        Globals::prefTimeLimitToggle = false;
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy questionStarts(&e, &QuizEngine::questionTimerStarted);
        e.initializeQuiz();
        QVERIFY(!e.isGuessReadoutVisible());
        QVERIFY(!e.isTimeLimitVisible());
        QVERIFY(!e.isQuestionTimerRunning());
        QCOMPARE(questionStarts.count(), 0);
        QCOMPARE(e.guessText(), QStringLiteral("N guesses remaining")); // left as designed

        // Twenty wrong answers and twenty ticks would pass both default limits if either held;
        // none counts, reveals or times out.
        for (int i = 0; i < 20; ++i) {
            answer(e, QStringLiteral("wrong"));
            e.questionTick();
        }
        QCOMPARE(e.phase(), Phase::Asking);
        QCOMPARE(e.incorrectGuesses(), 0);
        QCOMPARE(e.remainingQuestions(), 10);
        // The entry keeps the last wrong text, as nothing reset it.
        QCOMPARE(e.entryText(), QStringLiteral("wrong"));
        QVERIFY(c.reveals.isEmpty());
        answer(e, QStringLiteral("right"));
        QCOMPARE(Globals::scoreC1, 1);
        QCOMPARE(e.remainingQuestions(), 9);
    }

    void timeOutJudgesTheEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("guessLimit");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<int>("wrongBefore");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("guessReadout");
        QTest::addColumn<int>("reveals");
        QTest::addColumn<Phase>("phase");
        // score is the expected Globals::scoreC1 after the time-out, reveals the expected number
        // of answerRevealed calls.
        QTest::newRow("right answer typed in time") << "right" << true << 3 << 0 << 1
                                                    << "3 guesses remaining" << 0 << Phase::Asking;
        // An empty entry at time-out is judged wrong, costs one guess, and reveals even though two
        // guesses are left.
        QTest::newRow("empty, guess limit on") << "" << true << 3 << 0 << 0
                                               << "2 guesses remaining" << 1 << Phase::Revealed;
        // With the guess limit off the time-out still reveals, and the guess readout keeps its
        // placeholder.
        QTest::newRow("empty, guess limit off") << "" << false << 3 << 0 << 0
                                                << "N guesses remaining" << 1 << Phase::Revealed;
        // Two wrong answers plus the wrong time-out use all three guesses.
        QTest::newRow("uses the last guess") << "wrong" << true << 3 << 2 << 0
                                             << "0 guesses remaining" << 1 << Phase::Revealed;
        QTest::newRow("marks stripped before judging") << "ri*ght" << true << 3 << 0 << 1
                                                       << "3 guesses remaining" << 0
                                                       << Phase::Asking;
    }
    void timeOutJudgesTheEntry()
    {
        QFETCH(QString, entry);
        QFETCH(bool, guessLimit);
        QFETCH(int, allowed);
        QFETCH(int, wrongBefore);
        QFETCH(int, score);
        QFETCH(QString, guessReadout);
        QFETCH(int, reveals);
        QFETCH(Phase, phase);
        Globals::prefIncorrectLimitToggle = guessLimit;
        Globals::prefincorrect = allowed;
        FakeChallenge c;
        // Mark stripping is on for every row, but only the last entry holds a mark.
        c.stripMarks = true;
        QuizEngine e(c);
        e.initializeQuiz();
        for (int i = 0; i < wrongBefore; ++i)
            answer(e, QStringLiteral("wrong"));
        e.setEntryText(entry);

        // After 59 of 60 ticks the readout says "1 second remaining" in the singular and nothing
        // has been judged beyond the earlier wrong answers.
        for (int i = 0; i < 59; ++i)
            e.questionTick();
        QCOMPARE(e.timeReadoutText(), QStringLiteral("1 second remaining"));
        QCOMPARE(e.timeBarValue(), 1);
        QCOMPARE(c.judged.size(), wrongBefore);
        e.questionTick();
        QCOMPARE(c.judged.size(), wrongBefore + 1);
        // The time-out judges the entry as answerFromEntry returns it, so the marks are gone.
        QCOMPARE(c.judged.last(), QString(entry).remove(QLatin1Char('*')));

        QCOMPARE(Globals::scoreC1, score);
        QCOMPARE(e.remainingQuestions(), 9); // finished exactly once
        QCOMPARE(c.reveals.size(), reveals);
        QCOMPARE(e.phase(), phase);
        // A right time-out moves straight to the next question with a full countdown; a wrong one
        // leaves the countdown stopped at 0.
        if (phase == Phase::Asking) {
            // The next question's countdown is full again.
            QCOMPARE(e.timeReadoutText(), QStringLiteral("60 seconds remaining"));
            QCOMPARE(e.timeBarValue(), 60);
            QVERIFY(e.isQuestionTimerRunning());
        } else {
            QCOMPARE(e.guessText(), guessReadout);
            QCOMPARE(e.timeReadoutText(), QStringLiteral("0 seconds remaining"));
            QVERIFY(!e.isQuestionTimerRunning());
        }
        // The Revealed rows checked the guess readout above; this checks the Asking row, where
        // guesses were never lowered.
        if (guessLimit && phase == Phase::Asking)
            QCOMPARE(e.guessText(), guessReadout);
    }

    void timeLimitBelowOneSecondEnds()
    {
        // With a limit of 0 the readout starts at 0 seconds and the first tick times out, judging
        // the empty entry.
        Globals::prefTimeLimit = 0;
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        QCOMPARE(e.timeReadoutText(), QStringLiteral("0 seconds remaining"));
        e.questionTick();
        QCOMPARE(c.judged.size(), 1);
        // The question is revealed though guesses remain, as with any wrong time-out.
        QCOMPARE(e.phase(), Phase::Revealed);
        QVERIFY(!e.isQuestionTimerRunning());
    }

    void hintAfterEachCountedWrongGuess()
    {
        FakeChallenge c;
        c.hintText = true;
        QuizEngine e(c);
        e.initializeQuiz();
        answer(e, QStringLiteral("wrong"));
        answer(e, QStringLiteral("wrong"));
        // Three wrong answers use the default three guesses; after prepare, ask and started the
        // log holds only the hints and the reveal.
        answer(e, QStringLiteral("wrong"));
        // The hint follows the readout; on the last guess it comes before the reveal.
        QCOMPARE(c.log.mid(3), QStringList({"hint:2 guesses remaining", "hint:1 guess remaining",
                                            "hint:0 guesses remaining", "revealed"}));

        // With the guess limit off a wrong answer counts nothing and hints
        // nothing.
        Globals::prefIncorrectLimitToggle = false;
        // A second engine is needed, because the running quiz keeps the settings it began with.
        FakeChallenge unlimited;
        unlimited.hintText = true;
        QuizEngine next(unlimited);
        next.initializeQuiz();
        answer(next, QStringLiteral("wrong"));
        QCOMPARE(unlimited.hints, 0);
    }

    void choicesJudgedWithTheirOwnVerdict()
    {
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        // choose goes to isChoiceCorrect, not isTextCorrect, so judged holds "choice:B".
        e.choose(QStringLiteral("B"));
        QCOMPARE(c.judged, QStringList{"choice:B"});
        QCOMPARE(c.hints, 1);
        // A right choice after a counted wrong one moves on but scores nothing.
        e.choose(QStringLiteral("A"));
        QCOMPARE(e.remainingQuestions(), 9);
        QCOMPARE(Globals::scoreC1, 0);
    }

    void showAnswerOffGivesConsolation()
    {
        Globals::prefshowCorrectToggle = false;
        Globals::prefincorrect = 1;
        // The scripted draw keeps the consolation text the same on each run.
        Globals::globalRandom = std::make_unique<ScriptedRandom>(QList<double>{0.99});
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        answer(e, QStringLiteral("wrong"));
        QCOMPARE(e.phase(), Phase::Revealed);
        QCOMPARE(e.explanationText(), QStringLiteral("Please try again!"));
        // answerRevealed still runs, with false, so the challenge knows nothing was shown.
        QCOMPARE(c.reveals, QList<bool>{false});
        QVERIFY(e.isEntryMarked());
        QVERIFY(!e.isEntryEnabled());
        QCOMPARE(e.answerButtonCaption(), QStringLiteral("Continue"));
    }

    void challengeWritesItsOwnReveal()
    {
        Globals::prefincorrect = 1;
        FakeChallenge c;
        // With no answer to reveal, the engine must keep the explanation the question set.
        c.revealText.reset();
        QuizEngine e(c);
        e.initializeQuiz();
        e.setExplanationText(QStringLiteral("question's own explanation"));
        e.setAnswerButtonVisible(false);
        // With the button hidden the answer comes from elsewhere (a choice).
        e.setEntryText(QStringLiteral("wrong"));
        e.check();
        QCOMPARE(c.judged, QStringList{"wrong"});
        QCOMPARE(e.explanationText(), QStringLiteral("question's own explanation"));
        // Revealing shows the answer button again, so Continue can be pressed.
        QVERIFY(e.isAnswerButtonVisible());
    }

    void announcementHoldsTheJudging()
    {
        Globals::prefAnnounceCorrect = true;
        // In this test a 600 ms preference is requested as 1000 ms, while 2000 ms is requested as
        // set.
        Globals::prefAnnounceCorrectDurationMS = 600;
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy announcements(&e, &QuizEngine::announcementRequested);
        QSignalSpy quizStops(&e, &QuizEngine::quizTimerStopped);
        e.initializeQuiz();
        // Ten ticks leave 50 seconds, which the announcement must hold.
        for (int i = 0; i < 10; ++i)
            e.questionTick();
        e.setEntryText(QStringLiteral("right"));
        e.check();
        QCOMPARE(announcements.count(), 1);
        QCOMPARE(announcements.at(0).at(0).toInt(), 1000);
        QCOMPARE(e.phase(), Phase::Announcing);
        // Nothing is counted until the announcement ends: remaining is still 10, score 0.
        QCOMPARE(e.remainingQuestions(), 10);
        QCOMPARE(Globals::scoreC1, 0);
        // Stopping and closing are refused while announcing, and with blocking on the menu bar is
        // not kept.
        QVERIFY(!e.canStopQuiz());
        QVERIFY(!e.announcementKeepsMenuBar());

        // The countdown stands still, no second judging starts, the clock runs.
        for (int i = 0; i < 60; ++i) {
            e.questionTick();
            e.quizTick();
        }
        e.check();
        e.choose(QStringLiteral("A"));
        e.pressAnswerButton();
        QVERIFY(!e.stopQuizNow());
        QVERIFY(!e.closeRequested());
        QCOMPARE(c.judged.size(), 1);
        // Sixty quiz ticks during the pause add 60000 ms, while the question bar stays at 50.
        QCOMPARE(e.timeBarValue(), 50);
        QCOMPARE(Globals::totalmsec, 60000.0);
        QCOMPARE(quizStops.count(), 0);
        QCOMPARE(e.phase(), Phase::Announcing);

        // The end of the announcement scores the answer and asks question 2 with a full bar.
        e.announcementFinished();
        QCOMPARE(e.phase(), Phase::Asking);
        QCOMPARE(Globals::scoreC1, 1);
        QCOMPARE(e.remainingQuestions(), 9);
        QCOMPARE(c.asked, 2);
        QCOMPARE(e.timeBarValue(), 60);
        e.announcementFinished(); // a second end changes nothing
        QCOMPARE(c.asked, 2);
        QCOMPARE(Globals::scoreC1, 1);
    }

    void announcementOnlyWhenAsked()
    {
        Globals::prefAnnounceCorrect = true;
        FakeChallenge c;
        // The verdict asks for no announcement, so the preference alone does not pause.
        c.announceText = false;
        QuizEngine e(c);
        QSignalSpy announcements(&e, &QuizEngine::announcementRequested);
        e.initializeQuiz();
        answer(e, QStringLiteral("right"));
        QCOMPARE(announcements.count(), 0);
        QCOMPARE(Globals::scoreC1, 1);

        // With blocking off, an announcement keeps the menu bar.
        Globals::prefBlockInterface = false;
        FakeChallenge unblocked;
        QuizEngine next(unblocked);
        next.initializeQuiz();
        QVERIFY(next.announcementKeepsMenuBar());
    }

    void lastRightAnswerAnnouncedThenResults()
    {
        Globals::c1number = 1;
        Globals::prefAnnounceCorrect = true;
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        QStringList order;
        connect(&e, &QuizEngine::announcementRequested, this, [&](int ms) {
            order << QStringLiteral("announce %1").arg(ms);
        });
        connect(&e, &QuizEngine::changed, this, [&] { order << e.scoreReadoutText(); });
        connect(&e, &QuizEngine::resultsRequested, this, [&] { order << "results"; });
        // With the reset default duration the request is for 1250 ms; the score reads 0/1 when it
        // is requested and 1/1 only after it ends, just before the results.
        answer(e, QStringLiteral("right"));
        e.announcementFinished();
        QCOMPARE(order, QStringList({"Current score: 0/1", "announce 1250", "Current score: 1/1",
                                     "results"}));
        QCOMPARE(e.phase(), Phase::Ended);
    }

    // A quiz runs to its end by the settings it began with: preferences
    // saved while it runs apply from the next quiz on.
    void settingsHeldForTheWholeQuiz()
    {
        Globals::prefAnnounceCorrect = true;
        Globals::prefAnnounceCorrectDurationMS = 2000;
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy announcements(&e, &QuizEngine::announcementRequested);
        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        e.initializeQuiz();
        answer(e, QStringLiteral("right"));
        e.announcementFinished();

        // Every preference changes mid-quiz, and none may touch the quiz already running.
        Globals::c1number = 3;
        Globals::prefIncorrectLimitToggle = false;
        Globals::prefincorrect = 1;
        Globals::prefTimeLimitToggle = false;
        Globals::prefTimeLimit = 5;
        Globals::prefshowCurrentScore = false;
        Globals::prefAnnounceCorrect = false;
        Globals::prefAnnounceCorrectDurationMS = 5000;
        Globals::prefshowCorrectToggle = false;
        Globals::prefBlockInterface = false;

        // The second question: readouts, limits and announcement as begun.
        answer(e, QStringLiteral("right"));
        QCOMPARE(announcements.count(), 2);
        QCOMPARE(announcements.at(1).at(0).toInt(), 2000);
        QVERIFY(!e.announcementKeepsMenuBar());
        e.announcementFinished();
        // 2 of 10 and 7 left: still the quiz's 10 questions, not the new 3.
        QCOMPARE(e.scoreReadoutText(), QStringLiteral("Current score: 2/10"));
        QCOMPARE(e.remainingText(), QStringLiteral("7 questions remaining"));
        QVERIFY(e.isGuessReadoutVisible());
        QCOMPARE(e.guessText(), QStringLiteral("3 guesses remaining"));
        QVERIFY(e.isTimeLimitVisible());
        QCOMPARE(e.timeReadoutText(), QStringLiteral("60 seconds remaining"));
        QCOMPARE(e.timeBarMaximum(), 60);
        QVERIFY(e.isQuestionTimerRunning());
        // Five ticks leave 55 seconds under the old 60-second limit; the new 5-second limit would
        // already have timed out.
        for (int i = 0; i < 5; ++i)
            e.questionTick();
        QCOMPARE(e.phase(), Phase::Asking);
        // Only the third wrong answer reveals, under the old limit of 3 rather than the new 1.
        answer(e, QStringLiteral("wrong"));
        QCOMPARE(e.phase(), Phase::Asking);
        QCOMPARE(e.guessText(), QStringLiteral("2 guesses remaining"));
        answer(e, QStringLiteral("wrong"));
        answer(e, QStringLiteral("wrong"));
        QCOMPARE(e.phase(), Phase::Revealed);
        // The answer is still shown, though the show-answer preference was switched off.
        QCOMPARE(e.explanationText(), QStringLiteral("The correct answer was: \nANSWER"));
        QVERIFY(e.stopQuizNow());
        QCOMPARE(results.at(0).at(0).value<QuizOutcome>().questions, 10);
        QCOMPARE(e.numberOfQuestions(), 10);

        // The next quiz takes the saved settings.
        FakeChallenge nextChallenge;
        QuizEngine next(nextChallenge);
        QSignalSpy nextAnnouncements(&next, &QuizEngine::announcementRequested);
        next.initializeQuiz();
        // The new engine reads 3 questions, so the readout is "2 questions remaining".
        QCOMPARE(next.remainingText(), QStringLiteral("2 questions remaining"));
        QCOMPARE(next.scoreReadoutText(), QString());
        QVERIFY(!next.isGuessReadoutVisible());
        QVERIFY(!next.isTimeLimitVisible());
        QVERIFY(next.announcementKeepsMenuBar());
        answer(next, QStringLiteral("right"));
        QCOMPARE(nextAnnouncements.count(), 0);
    }

    void resultsStopBothTimers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("right last answer") << "right";
        QTest::newRow("revealed last question") << "reveal";
        QTest::newRow("stop quiz now") << "stop";
        QTest::newRow("close request") << "close";
    }
    void resultsStopBothTimers()
    {
        QFETCH(QString, how);
        // One question and one guess let a right answer, a wrong answer, Stop Quiz Now or a close
        // each end the quiz.
        Globals::c1number = 1;
        Globals::prefincorrect = 1;
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        QSignalSpy quizStops(&e, &QuizEngine::quizTimerStopped);
        QSignalSpy questionStops(&e, &QuizEngine::questionTimerStopped);
        e.initializeQuiz();
        // One second on the quiz clock, the only time that counts in this test.
        e.quizTick();
        if (how == QLatin1String("right"))
            answer(e, QStringLiteral("right"));
        else if (how == QLatin1String("reveal"))
            answer(e, QStringLiteral("wrong"));
        else if (how == QLatin1String("stop"))
            QVERIFY(e.stopQuizNow());
        else
            QVERIFY(!e.closeRequested());

        // Each way requests the results once and stops each timer once; the close itself is
        // refused while results are requested.
        QCOMPARE(results.count(), 1);
        QCOMPARE(e.phase(), Phase::Ended);
        QVERIFY(!e.isQuizTimerRunning());
        QVERIFY(!e.isQuestionTimerRunning());
        QCOMPARE(quizStops.count(), 1);
        QCOMPARE(questionStops.count(), 1);

        // Late ticks of either timer do nothing to the finished quiz.
        const int judged = int(c.judged.size());
        for (int i = 0; i < 120; ++i) {
            e.quizTick();
            e.questionTick();
        }
        // Still 1000 ms after 120 late ticks, and nothing more judged.
        QCOMPARE(Globals::totalmsec, 1000.0);
        QCOMPARE(c.judged.size(), judged);
        QVERIFY(!e.canStopQuiz());
        QVERIFY(!e.stopQuizNow());
        QCOMPARE(results.count(), 1);
        // The results window closes the quiz window.
        QVERIFY(e.closeRequested());
        QCOMPARE(results.count(), 1);
    }

    void stopQuizNowBeforeAnyAnswer()
    {
        Globals::c1number = 15;
        FakeChallenge c;
        QuizEngine e(c);
        // Before initializeQuiz there is no quiz to stop, and a close is allowed.
        QVERIFY(!e.canStopQuiz());
        QVERIFY(!e.stopQuizNow());
        QVERIFY(e.closeRequested()); // no quiz yet
        e.initializeQuiz();
        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        QVERIFY(e.stopQuizNow());
        QCOMPARE(results.count(), 1);
        // The outcome is challenge 1, score 0, 15 questions and 0 ms: the unanswered question
        // counts nothing.
        QCOMPARE(results.at(0).at(0).value<QuizOutcome>(), (QuizOutcome{1, 0, 15, 0.0}));
        QCOMPARE(Globals::scoreC1, 0);
        QCOMPARE(e.remainingQuestions(), 15); // nothing counted
        QCOMPARE(Globals::totalmsec, 0.0);
    }

    void stopQuizNowWhileRevealed()
    {
        Globals::prefincorrect = 1;
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        answer(e, QStringLiteral("wrong"));
        QVERIFY(e.canStopQuiz());
        QVERIFY(e.stopQuizNow());
        QCOMPARE(e.phase(), Phase::Ended);
        // The revealed answer stays on show beneath the results.
        QVERIFY(e.isExplanationVisible());
        // After the end, Continue asks no further question.
        e.pressAnswerButton();
        QCOMPARE(c.asked, 1);
    }

    // Another window in front stops both clocks, and the time away counts
    // for nothing. Back in front, the quiz clock and the question's
    // countdown run on from where they stood, and the limit still holds.
    void deactivationPausesBothClocks()
    {
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy quizStarts(&e, &QuizEngine::quizTimerStarted);
        QSignalSpy questionStarts(&e, &QuizEngine::questionTimerStarted);
        QSignalSpy questionResumes(&e, &QuizEngine::questionTimerResumed);
        e.initializeQuiz();
        for (int i = 0; i < 5; ++i) {
            e.quizTick();
            e.questionTick();
        }
        // Five ticks of each clock: 5000 ms on the quiz, 55 seconds left on the question.
        QCOMPARE(Globals::totalmsec, 5000.0);
        e.deactivate();
        QVERIFY(!e.isQuizTimerRunning());
        QVERIFY(!e.isQuestionTimerRunning());
        // Ticks that come while deactivated are dropped by both clocks.
        for (int i = 0; i < 100; ++i) {
            e.quizTick();
            e.questionTick();
        }
        QCOMPARE(Globals::totalmsec, 5000.0);
        QCOMPARE(e.timeBarValue(), 55);
        QCOMPARE(e.timeReadoutText(), QStringLiteral("55 seconds remaining"));
        QVERIFY(c.judged.isEmpty());

        e.activate();
        QVERIFY(e.isQuizTimerRunning());
        QVERIFY(e.isQuestionTimerRunning());
        // The quiz clock is started again, while the question clock is resumed, not restarted.
        QCOMPARE(quizStarts.count(), 2);
        // Run on, not started afresh: the window keeps what was left of
        // the second.
        QCOMPARE(questionStarts.count(), 1);
        QCOMPARE(questionResumes.count(), 1);
        e.quizTick();
        e.questionTick();
        QCOMPARE(Globals::totalmsec, 6000.0);
        QCOMPARE(e.timeBarValue(), 54);
        // Coming to the front while running starts nothing more.
        e.activate();
        QCOMPARE(quizStarts.count(), 2);
        QCOMPARE(questionResumes.count(), 1);

        // Away and back again and again: the limit is the one of the
        // question, and its time-out judges the entry.
        for (int i = 0; i < 54; ++i) {
            // Only the tick after each activate counts: 54 counted ticks take 54 seconds to 0, and
            // the time-out judges the empty entry.
            e.deactivate();
            e.questionTick();
            e.activate();
            e.questionTick();
        }
        QCOMPARE(c.judged, QStringList{QString()});
        QCOMPARE(e.phase(), Phase::Revealed);
        QCOMPARE(e.remainingQuestions(), 9);

        // A revealed question has no countdown to run on; Continue starts
        // the next one.
        e.deactivate();
        // This quiz tick falls while away and is dropped; the next adds 1000 ms, taking 6000 to
        // 7000.
        e.quizTick();
        e.activate();
        QVERIFY(!e.isQuestionTimerRunning());
        e.quizTick();
        QCOMPARE(Globals::totalmsec, 7000.0);
        // Continue starts the next question's countdown afresh: a second start and a full bar of
        // 60.
        e.pressAnswerButton();
        QVERIFY(e.isQuestionTimerRunning());
        QCOMPARE(questionStarts.count(), 2);
        QCOMPARE(e.timeBarValue(), 60);

        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        QVERIFY(e.stopQuizNow());
        QCOMPARE(results.at(0).at(0).value<QuizOutcome>().elapsedMs, 7000.0);
    }

    // An announcement that ends while the window is away asks the next
    // question, whose countdown starts only once the window is in front.
    void questionAskedWhileAwayStartsItsCountdownInFront()
    {
        Globals::prefAnnounceCorrect = true;
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy questionStarts(&e, &QuizEngine::questionTimerStarted);
        QSignalSpy questionResumes(&e, &QuizEngine::questionTimerResumed);
        e.initializeQuiz();
        // One tick leaves 59, so a full 60 later proves the next question's countdown is new.
        e.questionTick();
        answer(e, QStringLiteral("right"));
        QCOMPARE(e.phase(), Phase::Announcing);
        e.deactivate();
        e.announcementFinished();
        QCOMPARE(c.asked, 2);
        QVERIFY(!e.isQuestionTimerRunning());
        QCOMPARE(questionStarts.count(), 1);
        // A tick while away does not move the new question's bar off 60.
        e.questionTick();
        QCOMPARE(e.timeBarValue(), 60);

        e.activate();
        QVERIFY(e.isQuestionTimerRunning());
        // Started, not resumed: the new question had no countdown to run on.
        QCOMPARE(questionStarts.count(), 2);
        QCOMPARE(questionResumes.count(), 0);
        e.questionTick();
        QCOMPARE(e.timeBarValue(), 59);
    }

    // Coming to the front starts no clock before a quiz or after its end,
    // nor after an end that came while the window was in the background.
    void activationOutsideAQuiz()
    {
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy quizStarts(&e, &QuizEngine::quizTimerStarted);
        // Before a quiz, going away and back starts no clock.
        e.deactivate();
        e.activate();
        QCOMPARE(quizStarts.count(), 0);
        QVERIFY(!e.isQuizTimerRunning());

        e.initializeQuiz();
        e.quizTick();
        e.deactivate();
        // The quiz ends while away, so coming back must not restart its clock; a later tick leaves
        // 1000 ms.
        QVERIFY(e.stopQuizNow());
        e.activate();
        QVERIFY(!e.isQuizTimerRunning());
        QCOMPARE(quizStarts.count(), 1);
        e.quizTick();
        QCOMPARE(Globals::totalmsec, 1000.0);
    }

    void answerButtonFollowsItsCaption()
    {
        Globals::prefincorrect = 1;
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        // Check judges the entry and, with one guess allowed, reveals, so the caption becomes
        // Continue.
        e.setEntryText(QStringLiteral("wrong"));
        e.pressAnswerButton();
        QCOMPARE(c.judged, QStringList{"wrong"});
        QCOMPARE(e.answerButtonCaption(), QStringLiteral("Continue"));
        e.setEntryText(QStringLiteral("right"));
        e.check(); // no judging while revealed
        QCOMPARE(c.judged.size(), 1);
        e.pressAnswerButton();
        QCOMPARE(c.asked, 2);
        QCOMPARE(e.answerButtonCaption(), QStringLiteral("Check"));
        e.continueQuiz(); // no Continue while asking
        QCOMPARE(c.asked, 2);
    }

    void hiddenAnswerButtonIsNeverPressed()
    {
        Globals::prefincorrect = 1;
        FakeChallenge c;
        QuizEngine e(c);
        e.initializeQuiz();
        e.setAnswerButtonVisible(false);
        answer(e, QStringLiteral("wrong")); // "Check", hidden
        QVERIFY(c.judged.isEmpty());
        QCOMPARE(e.incorrectGuesses(), 0);
        QCOMPARE(e.phase(), Phase::Asking);

        e.choose(QStringLiteral("B")); // the last allowed guess: revealed
        QCOMPARE(e.phase(), Phase::Revealed);
        QVERIFY(e.isAnswerButtonVisible());
        e.pressAnswerButton(); // "Continue", shown
        QCOMPARE(c.asked, 2);
        QCOMPARE(e.phase(), Phase::Asking);

        // Hidden again, with either caption: a press skips nothing.
        e.setAnswerButtonVisible(false);
        e.pressAnswerButton();
        QCOMPARE(c.judged.size(), 1);
        QCOMPARE(c.asked, 2);
        QCOMPARE(e.remainingQuestions(), 9);
        // A second wrong choice reveals again; hiding the button then keeps the reveal, since a
        // hidden press does nothing.
        e.choose(QStringLiteral("B"));
        QCOMPARE(e.phase(), Phase::Revealed);
        e.setAnswerButtonVisible(false);
        e.pressAnswerButton();
        QCOMPARE(e.phase(), Phase::Revealed);
        QCOMPARE(c.asked, 2);
    }

    // The countdown runs out while "Correct!" shows the right answer to the
    // question: the question is counted once, by its right answer.
    void timeRunningOutDuringTheAnnouncement_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("wrongBefore");
        QTest::addColumn<int>("score");
        QTest::newRow("first try") << 10 << 0 << 1;
        // Two wrong choices use two of three guesses, so the later right choice moves on with no
        // score.
        QTest::newRow("after a wrong guess") << 10 << 2 << 0;
        QTest::newRow("last question") << 1 << 0 << 1;
    }
    void timeRunningOutDuringTheAnnouncement()
    {
        QFETCH(int, questions);
        QFETCH(int, wrongBefore);
        QFETCH(int, score);
        Globals::c1number = questions;
        Globals::prefAnnounceCorrect = true;
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        e.initializeQuiz();
        for (int i = 0; i < wrongBefore; ++i)
            e.choose(QStringLiteral("B"));
        for (int i = 0; i < 59; ++i)
            e.questionTick();
        // 59 ticks leave 1 second, so the right choice starts the announcement with the countdown
        // about to run out.
        QCOMPARE(e.timeBarValue(), 1);
        e.choose(QStringLiteral("A"));
        QCOMPARE(e.phase(), Phase::Announcing);
        for (int i = 0; i < 5; ++i)
            e.questionTick(); // the tick that would end the question, and later ones
        // No time-out during the announcement: the question count is unchanged and nothing more is
        // judged.
        QCOMPARE(e.remainingQuestions(), questions);
        QCOMPARE(c.judged.size(), wrongBefore + 1);

        // Only the announcement's end counts the question, once, by its right answer.
        e.announcementFinished();
        QCOMPARE(e.remainingQuestions(), questions - 1);
        QCOMPARE(Globals::scoreC1, score);
        QVERIFY(c.reveals.isEmpty());
        QCOMPARE(c.judged.size(), wrongBefore + 1);
        if (questions == 1) {
            QCOMPARE(e.phase(), Phase::Ended);
            QCOMPARE(results.count(), 1);
        } else {
            QCOMPARE(e.phase(), Phase::Asking);
            QCOMPARE(e.timeBarValue(), 60);
            QCOMPARE(results.count(), 0);
        }
    }

    // A question that cannot be set up holds the quiz: nothing is judged
    // or timed, and Stop Quiz Now or a close ends it with the results.
    void failedFirstQuestionHoldsTheQuiz_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("Stop Quiz Now") << false;
        QTest::newRow("close") << true;
    }
    void failedFirstQuestionHoldsTheQuiz()
    {
        QFETCH(bool, byClose);
        FakeChallenge c;
        // The very first question cannot be set up.
        c.failOn.insert(1, QStringLiteral("No question today."));
        QuizEngine e(c);
        QStringList events;
        connect(&e, &QuizEngine::changed, &e, [&events] { events << QStringLiteral("changed"); });
        connect(&e, &QuizEngine::questionFailed, &e,
                [&events](const QString &m) { events << QStringLiteral("failed:") + m; });
        QSignalSpy questionStarts(&e, &QuizEngine::questionTimerStarted);
        QSignalSpy results(&e, &QuizEngine::resultsRequested);

        e.initializeQuiz();
        // The refresh comes before questionFailed, which carries the challenge's message.
        QCOMPARE(events, QStringList({"changed", "failed:No question today."}));
        QCOMPARE(e.phase(), Phase::Stalled);
        QCOMPARE(e.failureMessage(), QStringLiteral("No question today."));
        QCOMPARE(questionStarts.count(), 0);
        // Held, the quiz counts no time: its clock stops with the countdown.
        QVERIFY(!e.isQuestionTimerRunning());
        QVERIFY(!e.isQuizTimerRunning());
        QVERIFY(!e.isAnswerButtonVisible());
        QVERIFY(!e.isEntryEnabled());
        QVERIFY(!e.isGuessReadoutVisible());
        QVERIFY(!e.isTimeLimitVisible());
        // The readouts still show the first question as asked: 9 remaining and 0/10.
        QCOMPARE(e.remainingText(), QStringLiteral("9 questions remaining"));
        QCOMPARE(e.scoreReadoutText(), QStringLiteral("Current score: 0/10"));

        // Nothing answers, times out, goes on or counts time, not even
        // after another window came to the front and went.
        e.deactivate();
        e.activate();
        QVERIFY(!e.isQuizTimerRunning());
        QVERIFY(!e.isQuestionTimerRunning());
        for (int i = 0; i < 100; ++i) {
            e.questionTick();
            e.quizTick();
        }
        QCOMPARE(Globals::totalmsec, 0.0);
        // None of these inputs judges, asks or continues while the quiz is held.
        answer(e, QStringLiteral("right"));
        e.check();
        e.continueQuiz();
        e.choose(QStringLiteral("A"));
        QVERIFY(c.judged.isEmpty());
        QVERIFY(c.reveals.isEmpty());
        QCOMPARE(c.asked, 1);
        QCOMPARE(e.phase(), Phase::Stalled);
        QCOMPARE(results.count(), 0);

        QVERIFY(e.canStopQuiz());
        // A close ends the quiz with the results but is itself refused; once the results are out,
        // a close is allowed.
        if (byClose)
            QVERIFY(!e.closeRequested()); // the results window closes it
        else
            QVERIFY(e.stopQuizNow());
        QCOMPARE(e.phase(), Phase::Ended);
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(0).value<QuizOutcome>().elapsedMs, 0.0);
        QVERIFY(!e.isQuizTimerRunning());
        QCOMPARE(Globals::scoreC1, 0);
        QVERIFY(e.closeRequested());
        QCOMPARE(results.count(), 1);
    }

    // A later question that cannot be set up: the question answered right
    // at its time-out is not revealed as lost as well.
    void failedNextQuestionAfterATimeOut()
    {
        FakeChallenge c;
        // Question 2 cannot be set up, so the quiz is held right after question 1's time-out.
        c.failOn.insert(2, QStringLiteral("No more questions."));
        QuizEngine e(c);
        QSignalSpy failures(&e, &QuizEngine::questionFailed);
        e.initializeQuiz();
        QCOMPARE(failures.count(), 0);
        e.setEntryText(QStringLiteral("right"));
        // Sixty ticks of each clock give 60000 ms, and the 60th question tick judges "right".
        for (int i = 0; i < 60; ++i) {
            e.quizTick();
            e.questionTick();
        }
        QCOMPARE(c.judged, QStringList{"right"});
        QCOMPARE(failures.count(), 1);
        QCOMPARE(e.phase(), Phase::Stalled);
        QVERIFY(c.reveals.isEmpty());
        QCOMPARE(e.remainingQuestions(), 9);
        // The right time-out scores and counts: score 1, remaining 9, nothing revealed.
        QCOMPARE(Globals::scoreC1, 1);
        QVERIFY(!e.isQuestionTimerRunning());
        // The quiz clock stops where the hold began.
        QVERIFY(!e.isQuizTimerRunning());
        // This tick falls while held and is dropped, so 60000 ms stands.
        e.quizTick();
        QCOMPARE(Globals::totalmsec, 60000.0);
        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        QVERIFY(e.stopQuizNow());
        QCOMPARE(results.at(0).at(0).value<QuizOutcome>().elapsedMs, 60000.0);
    }

    // A quiz held while its window is away (an announcement that ended in
    // the background asked a question that cannot be set up): back in
    // front, the quiz clock stays stopped where it stood as the window went,
    // and no countdown starts.
    void quizHeldWhileAwayStaysStoppedInFront()
    {
        Globals::prefAnnounceCorrect = true;
        FakeChallenge c;
        c.failOn.insert(2, QStringLiteral("No more questions."));
        QuizEngine e(c);
        QSignalSpy quizStarts(&e, &QuizEngine::quizTimerStarted);
        QSignalSpy questionStarts(&e, &QuizEngine::questionTimerStarted);
        QSignalSpy questionResumes(&e, &QuizEngine::questionTimerResumed);
        QSignalSpy failures(&e, &QuizEngine::questionFailed);
        e.initializeQuiz();
        // One quiz tick before and one during the announcement give the 2000 ms that must survive.
        e.quizTick();
        answer(e, QStringLiteral("right"));
        QCOMPARE(e.phase(), Phase::Announcing);
        e.quizTick();
        e.deactivate();
        // The announcement ends while away, so question 2 is asked there and cannot be set up.
        e.announcementFinished();
        QCOMPARE(failures.count(), 1);
        QCOMPARE(e.phase(), Phase::Stalled);

        e.activate();
        QVERIFY(!e.isQuizTimerRunning());
        QVERIFY(!e.isQuestionTimerRunning());
        // No clock started on return: the one quiz start and one question start are from question
        // 1.
        QCOMPARE(quizStarts.count(), 1);
        QCOMPARE(questionStarts.count(), 1);
        QCOMPARE(questionResumes.count(), 0);
        // Away and back once more changes nothing.
        e.deactivate();
        e.activate();
        QVERIFY(!e.isQuizTimerRunning());
        for (int i = 0; i < 10; ++i)
            e.quizTick();
        QCOMPARE(Globals::totalmsec, 2000.0);
        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        QVERIFY(e.stopQuizNow());
        QCOMPARE(results.at(0).at(0).value<QuizOutcome>().elapsedMs, 2000.0);
    }

    void extremePreferencesDoNotWrap()
    {
        // The lowest int goes into the question count, the guess allowance and the time limit.
        Globals::c1number = std::numeric_limits<int>::min();
        Globals::prefincorrect = std::numeric_limits<int>::min();
        Globals::prefTimeLimit = std::numeric_limits<int>::min();
        FakeChallenge c;
        QuizEngine e(c);
        QSignalSpy results(&e, &QuizEngine::resultsRequested);
        e.initializeQuiz();
        // The readout, one below remainingQuestions, reads -2147483649, so it is worked out
        // without wrapping in int.
        QCOMPARE(e.remainingText(), QStringLiteral("-2147483649 questions remaining"));
        QCOMPARE(e.guessText(), QStringLiteral("-2147483648 guesses remaining"));
        // With a limit of the lowest int the first tick times out and the quiz ends with results,
        // while remainingQuestions stays at the lowest int rather than wrapping.
        e.questionTick();
        QCOMPARE(results.count(), 1);
        QCOMPARE(e.remainingQuestions(), std::numeric_limits<int>::min());
    }
};

// Runs without an application object; every second of time comes from the tests' own tick calls.
QTEST_APPLESS_MAIN(TestQuizEngine)
#include "tst_quizengine.moc"
