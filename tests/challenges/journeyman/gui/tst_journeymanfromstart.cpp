/*
 * Plays the Journeyman's challenge end to end through the real windows: preferences and scripted
 * draws are set, the start window's button or Ctrl+5 opens the challenge, answers are typed into
 * the C5Window, and the results window and score file are checked. initTestCase prepares the
 * application once, with its configuration in a temporary directory and the score file recorder
 * installed. cleanup stops any quiz still running and closes its results, so each test starts with
 * no quiz or backdrop window open.
 */
#include "../JourneymanTestData.h"
#include "GuiTestSupport.h"
#include "ModalBoxes.h"
#include "TestSupport.h"
#include "app/Preferences.h"
#include "challenges/journeyman/JourneymanChallenge.h"
#include "challenges/journeyman/gui/C5Window.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "quiz/ScoreRecorderDefault.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/DrawingCanvas.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace JourneymanTestData;
using TestSupport::activate;

namespace {

// The score file's records, their fields split at the separator.
QList<QStringList> scoreRecords()
{
    QList<QStringList> records;
    // Each line of the score file becomes one list of fields; the tests below read field 1 as the
    // name, 2 as the challenge number and 4 as the score.
    for (const QString &line : TestSupport::scoreRecords())
        records.append(line.split(QChar(0xD7)));
    return records;
}

} // namespace

// The Journeyman's challenge played as a user plays it: from the start
// window's button to the results, one record in the score file, and back.
class TestJourneymanFromStart : public QObject
{
    Q_OBJECT

private:
    // Holds the application's configuration for the whole run and lives as long as the test
    // object.
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        TestSupport::setUpApplication(config_.path());
        orvantor::setDefaultPreferences();
        british::britishBuildTranslationTable();
        orvantor::loadDataSets();
        // With this recorder a finished quiz appends a record to the score file, which
        // playFromTheStartWindow counts before and after.
        quiz::installScoreFileRecorder();
    }

    void cleanup()
    {
        // A test that fails midway, or the shortcut test, leaves quiz 5 running; stopping it here
        // keeps the next test from finding an old window.
        if (QuizWindow *quiz = QuizWindow::openWindow(5))
            quiz->stopQuizNow();
        if (QuizResultsWindow *results = QuizResultsWindow::openWindow(5))
            results->close();
        QVERIFY(!QuizWindow::openWindow(5));
        QVERIFY(!openBackdropWindow());
    }

    void playFromTheStartWindow()
    {
        orvantor::setDefaultPreferences();
        // Three questions and two allowed wrong answers, so one wrong answer leaves "1 guess
        // remaining" and the second loses the question.
        Globals::c5number = 3;
        Globals::c5format = 0;
        Globals::c5includeElements = 36;
        Globals::c5smallTable = true;
        Globals::prefTimeLimit = 30;
        Globals::prefincorrect = 2;
        // Boron's configuration; the configuration of iron (II); the
        // element of neon's configuration.
        script({row(Boron), kind(5), kind(0), row(20), kind(5), kind(10), row(IronII, 29),
                row(Neon), kind(10)});
        // Both the stored name and the field are emptied so that the typed "Ann" is the whole name
        // in the results and the record.
        Globals::userName.clear();
        startWindow()->nameEntryField()->clear();
        activate(startWindow());
        QTest::keyClicks(startWindow()->nameEntryField(), QStringLiteral("Ann"));
        // Set beforehand so the check after the click shows that starting the quiz clears it.
        Globals::storedScore = true;
        // Records from earlier runs in the same directory are counted so only the new one is
        // checked.
        const int before = int(scoreRecords().size());

        // Collects the text of any message box shown; none is expected because a name was typed.
        ModalBoxes boxes; // stays unused: a name is typed
        QTest::mouseClick(startWindow()->BevelJourneyman(), Qt::LeftButton);
        QVERIFY(boxes.texts.isEmpty());
        auto *window = qobject_cast<C5Window *>(QuizWindow::openWindow(5));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(openBackdropWindow());
        QVERIFY(!window->menuBar()->isVisible());
        QVERIFY(!startWindow()->isVisible());
        QVERIFY(!Globals::storedScore);
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Journeyman's Challenge  (Ctrl-period stops quiz)"));
        activate(window);

        // Boron's configuration: the helium core is filled in, the rest
        // typed after it; right, announced, scored.
        QCOMPARE(window->questionHeaderField()->text(), JourneymanChallenge::elementHeader());
        QCOMPARE(window->questionField()->text(), QStringLiteral("boron (B)"));
        QCOMPARE(window->questionCanvas()->formula(), QString());
        QVERIFY(window->canvasSPT()->isVisible());
        QCOMPARE(window->responseField()->text(), QStringLiteral("[He]"));
        QCOMPARE(window->responseField()->cursorPosition(), 4);
        QCOMPARE(window->remainingField()->text(), QStringLiteral("2 questions remaining"));
        QTest::keyClicks(window->responseField(), QStringLiteral("2s2-2p1"));
        QTest::keyClick(window->responseField(), Qt::Key_Return);
        // Lets the announcement of the right answer finish so the next question is shown.
        TestSupport::finishAnnouncement();

        // Iron (II): drawn, not written; two wrong answers lose it.
        QCOMPARE(window->questionHeaderField()->text(), JourneymanChallenge::ionHeader());
        QCOMPARE(window->questionField()->text(), QString());
        QCOMPARE(window->questionCanvas()->formula(), QStringLiteral("iron (II)    (Fe2+)"));
        QVERIFY(!window->questionCanvas()->backdrop().isNull());
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/3"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("[Ar]"));
        // The 4s2 makes both answers wrong; the second exhausts the guesses and reveals the
        // answer.
        TestSupport::typeAnswer(window->responseField(), QStringLiteral("[Ar]4s2-3d6"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        TestSupport::typeAnswer(window->responseField(), QStringLiteral("[Ar]4s2-3d4"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("0 guesses remaining"));
        QVERIFY(window->explanationField()->isVisible());
        QCOMPARE(window->explanationField()->text(),
                 QStringLiteral("The correct answer was: \n[Ar]3d6"));
        QVERIFY(!window->responseField()->isEnabled());
        QCOMPARE(window->pushButton1()->text(), QStringLiteral("Continue"));

        // Continue: neon's configuration shown, its element asked.
        QTest::mouseClick(window->pushButton1(), Qt::LeftButton);
        QVERIFY(!window->explanationField()->isVisible());
        QCOMPARE(window->pushButton1()->text(), QStringLiteral("Check"));
        QVERIFY(window->responseField()->isEnabled());
        QCOMPARE(window->questionHeaderField()->text(), JourneymanChallenge::configurationHeader());
        QCOMPARE(window->questionField()->text(), QStringLiteral("[He]2s2-2p6"));
        QCOMPARE(window->questionCanvas()->formula(), QString());
        QVERIFY(window->questionCanvas()->backdrop().isNull());
        QCOMPARE(window->responseField()->text(), QString());
        QCOMPARE(window->remainingField()->text(), QStringLiteral("0 questions remaining"));

        // The last, right by its symbol: the results.
        QTest::keyClicks(window->responseField(), QStringLiteral("ne"));
        QTest::keyClick(window->responseField(), Qt::Key_Return);
        // Makes the correct window's timer fire at once instead of after its delay, so the results
        // window opens within QTRY_VERIFY's wait.
        CorrectWindow::current()->Timer1()->start(0);
        QTRY_VERIFY(QuizResultsWindow::openWindow(5));
        QuizResultsWindow *results = QuizResultsWindow::openWindow(5);
        // Boron right, iron (II) lost and neon right give 2 of 3.
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 2/3"));
        QVERIFY(!window->questionTimer()->isActive());
        QVERIFY(!window->quizTimer()->isActive());
        QCOMPARE(results->StaticText1()->text(),
                 QStringLiteral("Ann, your journeyman's challenge final score is:"));
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("2 out of 3"));

        // Exactly one record, the Journeyman's.
        const QList<QStringList> records = scoreRecords();
        QCOMPARE(records.size(), before + 1);
        // Field 2 is the challenge's number, 5 for the Journeyman.
        QCOMPARE(records.last().value(1), QStringLiteral("Ann"));
        QCOMPARE(records.last().value(2), QStringLiteral("5"));
        QCOMPARE(records.last().value(4), QStringLiteral("2/3"));

        // Menu: back to the start window; still one record.
        QTest::mouseClick(results->PushButton2(), Qt::LeftButton);
        QVERIFY(startWindow()->isVisible());
        QVERIFY(!QuizWindow::openWindow(5));
        QVERIFY(!QuizResultsWindow::openWindow(5));
        // Returning to the menu must not write a second record.
        QCOMPARE(scoreRecords().size(), before + 1);
    }

    // Ctrl+5 from the start window starts the same challenge.
    void shortcutFromTheStartWindow()
    {
        orvantor::setDefaultPreferences();
        // With the reminder off no name prompt appears although no name is set, and with the
        // interface not blocked the key reaches the start window.
        Globals::prefNameReminder = false;
        Globals::prefBlockInterface = false;
        Globals::c5format = 1;
        // Format 1 asks only for elements from configurations: the first draw picks neon, so its
        // configuration is the first question.
        script({row(Neon), row(Boron)});
        activate(startWindow());
        QTest::keyClick(startWindow(), Qt::Key_5, Qt::ControlModifier);
        auto *window = qobject_cast<C5Window *>(QuizWindow::openWindow(5));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Journeyman's Challenge"));
        QCOMPARE(window->questionField()->text(), QStringLiteral("[He]2s2-2p6"));
    }
};

// Runs initTestCase once, then each test slot in order with cleanup after each.
QTEST_MAIN(TestJourneymanFromStart)
#include "tst_journeymanfromstart.moc"
