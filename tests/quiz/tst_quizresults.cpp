/*
 * Checks the results window built from a quiz outcome: the heading and total time it shows, its
 * score text, and that it hands the outcome to the installed score recorder exactly once, even
 * when opened twice. Further tests cover how currentOutcome reads the shared Globals state, a quiz
 * stopped before any answer, and the "Try again", "Menu" and close paths. Once one of those paths
 * has run, the others no longer emit. Every test starts and ends from
 * Globals::resetToInitialState, so values set by one test never reach the next.
 */
#include "TestSupport.h"
#include "quiz/QuizEngine.h"
#include "quiz/QuizResults.h"
#include "quiz/ScoreRecorder.h"

#include <QSignalSpy>
#include <QtTest>

using namespace quiz;

namespace {

// One call the score recorder received, with its arguments kept in the order the recorder lambda
// gets them.
struct RecordedCall
{
    int challenge;
    int right;
    int questions;
    double elapsed;
};

// Captures the recorder's calls for as long as it lives.
class RecorderCapture
{
public:
    RecorderCapture()
    {
        // Installs a recorder that appends every call, so a test can count calls and read their
        // arguments after the code under test has run.
        setScoreRecorder([this](int c, int r, int q, double ms) {
            calls.append({c, r, q, ms});
        });
    }
    // Installs an empty recorder so that no later code calls into a capture that has been
    // destroyed.
    ~RecorderCapture() { setScoreRecorder({}); }
    QList<RecordedCall> calls;
};

// A minimal challenge for the engine: number 1, nothing to display, and only the exact text
// "right" counts as correct.
class OneQuestion : public QuizChallenge
{
public:
    int challengeNumber() const override { return 1; }
    void askQuestion() override {}
    Verdict isTextCorrect(const QString &text) override
    {
        return Verdict{text == QLatin1String("right"), true, false};
    }
};

} // namespace

class TestQuizResults : public QObject
{
    Q_OBJECT

private slots:
    // Runs before and after every test function, including each data row, so Globals never carry
    // over between rows.
    void init() { Globals::resetToInitialState(); }
    void cleanup() { Globals::resetToInitialState(); }

    void openShowsAndRecordsOnce_data()
    {
        QTest::addColumn<int>("challenge");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        // Each row picks a challenge and a user name; an empty name gives the capitalised "Your
        // ..." heading with no name prefix.
        QTest::newRow("scribe") << 1 << "" << "Your scribe's challenge final score is:";
        QTest::newRow("blacksmith, Ann") << 7 << "Ann"
                                         << "Ann, your blacksmith's challenge final score is:";
        QTest::newRow("orvantor") << 3 << "" << "Your orvantor's challenge final score is:";
    }
    void openShowsAndRecordsOnce()
    {
        QFETCH(int, challenge);
        QFETCH(QString, name);
        QFETCH(QString, heading);
        RecorderCapture recorder;
        Globals::userName = name;
        Globals::scoreC1 = 11;
        Globals::c1number = 15;
        Globals::scoreC7 = 4;
        Globals::c7number = 25;
        Globals::scoreC3 = 2;
        Globals::c3number = 10;
        // 3725000 ms is 3725 s, that is 1 hour, 2 minutes and 5 seconds, which gives the time text
        // compared below.
        Globals::totalmsec = 3725000.0;

        // currentOutcome returns an empty value for a challenge it does not know, so only
        // challenges known to exist are dereferenced here.
        QuizResults results(*currentOutcome(challenge));
        results.open();
        QCOMPARE(results.heading(), heading);
        QCOMPARE(results.timeElapsed(), QStringLiteral("Total time: 1 hour,2 minutes and 5 seconds."));
        // The first open records once and passes the elapsed milliseconds through unchanged.
        QCOMPARE(recorder.calls.size(), 1);
        const RecordedCall call = recorder.calls.first();
        QCOMPARE(call.challenge, challenge);
        QCOMPARE(call.elapsed, 3725000.0);
        QCOMPARE(results.finalScore(),
                 QStringLiteral("%1 out of %2").arg(call.right).arg(call.questions));
        // Picks the score and question count set above for this row's challenge: 1 reads
        // scoreC1/c1number (11 of 15), 7 reads scoreC7/c7number (4 of 25), and the remaining row,
        // 3, reads scoreC3/c3number (2 of 10).
        const int expectedScore = challenge == 1 ? 11 : challenge == 7 ? 4 : 2;
        const int expectedQuestions = challenge == 1 ? 15 : challenge == 7 ? 25 : 10;
        QCOMPARE(call.right, expectedScore);
        QCOMPARE(call.questions, expectedQuestions);

        // Showing it again neither refills the texts nor records again.
        Globals::totalmsec = 0.0;
        // The time and the name are changed before the second open. If the window refilled its
        // texts, the heading would now start with "Zed" and the comparison below would fail.
        Globals::userName = QStringLiteral("Zed");
        results.open();
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(results.heading(), heading);
    }

    // The window shows and records the outcome it was handed, whatever the
    // shared state says by the time it opens.
    void showsAndRecordsTheOutcomeHandedOver()
    {
        RecorderCapture recorder;
        Globals::scoreC7 = 9;
        Globals::c7number = 25;
        Globals::totalmsec = 1000.0;
        // The outcome fields are challenge, right answers, questions and elapsed milliseconds.
        // They differ on purpose from the Globals values set just above, which must be ignored.
        QuizResults results(QuizOutcome{7, 3, 12, 45000.0});
        results.open();
        QCOMPARE(results.finalScore(), QStringLiteral("3 out of 12"));
        QCOMPARE(results.timeElapsed(), QStringLiteral("Total time: 45 seconds."));
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(recorder.calls.first().right, 3);
        QCOMPARE(recorder.calls.first().questions, 12);
        QCOMPARE(recorder.calls.first().elapsed, 45000.0);
    }

    void currentOutcomeReadsTheSharedState()
    {
        Globals::scoreC6 = 4;
        Globals::c6number = 8;
        Globals::totalmsec = 7000.0;
        // The outcome is built from scoreC6, c6number and totalmsec for challenge 6.
        QCOMPARE(currentOutcome(6), (QuizOutcome{6, 4, 8, 7000.0}));
        // Challenges 4 and 0 have no outcome, so the result is empty.
        QVERIFY(!currentOutcome(4));
        QVERIFY(!currentOutcome(0));
    }

    void noRecorderInstalledIsHarmless()
    {
        Globals::c1number = 5;
        QuizResults results(*currentOutcome(1));
        results.open();
        // After the reset, scoreC1 is 0, so only the question count set here shows up in the text.
        QCOMPARE(results.finalScore(), QStringLiteral("0 out of 5"));
    }

    void stopQuizNowBeforeAnyAnswerRecordsZero()
    {
        RecorderCapture recorder;
        Globals::c1number = 15;
        Globals::prefTimeLimitToggle = true;
        Globals::prefTimeLimit = 60;
        OneQuestion challenge;
        QuizEngine engine(challenge);
        std::unique_ptr<QuizResults> results;
        // The engine emits resultsRequested synchronously, so the window exists once stopQuizNow
        // returns, which the QVERIFY below relies on.
        connect(&engine, &QuizEngine::resultsRequested, this, [&](const QuizOutcome &outcome) {
            results = std::make_unique<QuizResults>(outcome);
            results->open();
        });
        engine.initializeQuiz();
        // Stopping straight after initialisation, before any answer, still produces an outcome: 0
        // right, all 15 questions and 0 elapsed seconds.
        engine.stopQuizNow();
        QVERIFY(results);
        QCOMPARE(results->finalScore(), QStringLiteral("0 out of 15"));
        QCOMPARE(results->timeElapsed(), QStringLiteral("Total time: 0 seconds."));
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(recorder.calls.first().questions, 15);
    }

    void tryAgainClearsTheStoredFlagAfterTheNewQuizStarts()
    {
        Globals::storedScore = true;
        Globals::prefBlockInterface = true;
        QuizResults results(*currentOutcome(1));
        results.open();
        bool storedWhileStarting = false;
        QSignalSpy spy(&results, &QuizResults::tryAgainRequested);
        // Samples storedScore during the emission, to show that the flag is still set while the
        // new quiz starts.
        connect(&results, &QuizResults::tryAgainRequested, this,
                [&] { storedWhileStarting = Globals::storedScore; });
        results.tryAgain();
        QCOMPARE(spy.count(), 1);
        // The signal's argument follows prefBlockInterface, which is true here.
        QCOMPARE(spy.at(0).at(0).toBool(), true); // hide the new window's menu bar
        QVERIFY(storedWhileStarting);
        // tryAgain clears storedScore only after the signal's receivers have returned.
        QVERIFY(!Globals::storedScore);
        QVERIFY(results.isFinished());
        // The close that follows does not run "Menu".
        QSignalSpy menus(&results, &QuizResults::menuRequested);
        // Once tryAgain has finished the window, neither a close request nor "Menu" emits
        // menuRequested.
        results.closeRequested();
        results.menu();
        QCOMPARE(menus.count(), 0);
    }

    void menuAndCloseRequest_data()
    {
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("byClose");
        QTest::newRow("menu, blocked") << true << false;
        QTest::newRow("menu, not blocked") << false << false;
        QTest::newRow("close request, blocked") << true << true;
    }
    void menuAndCloseRequest()
    {
        QFETCH(bool, block);
        QFETCH(bool, byClose);
        Globals::prefBlockInterface = block;
        // storedScore is set so the test can check at the end that neither the menu path nor the
        // close path clears it.
        Globals::storedScore = true;
        QuizResults results(*currentOutcome(6));
        results.open();
        QSignalSpy menus(&results, &QuizResults::menuRequested);
        QSignalSpy tries(&results, &QuizResults::tryAgainRequested);
        if (byClose)
            results.closeRequested();
        else
            results.menu();
        QCOMPARE(menus.count(), 1);
        // The menuRequested argument equals prefBlockInterface, in both rows where it is true and
        // where it is false.
        QCOMPARE(menus.at(0).at(0).toBool(), block); // close the backdrop
        // After the first request, a second close and a "Try again" emit nothing.
        results.closeRequested();
        results.tryAgain();
        QCOMPARE(menus.count(), 1);
        QCOMPARE(tries.count(), 0);
        QVERIFY(Globals::storedScore);
    }
};

// No QApplication is created, so these tests use no event loop or windows of their own.
QTEST_APPLESS_MAIN(TestQuizResults)
#include "tst_quizresults.moc"
