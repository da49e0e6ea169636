#include "GuiTestSupport.h"
#include "ModalBoxes.h"
#include "TestSupport.h"
#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "app/gui/Menu.h"
#include "app/gui/Pictures.h"
#include "app/gui/Windows.h"
#include "app/shell/gui/Application.h"
#include "challenges/scribe/ScribeChallenge.h"
#include "challenges/scribe/gui/C1Window.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "quiz/ScoreRecorderDefault.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "ui/reference/gui/NamingWindow.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

double rowFraction(int row)
{
    return TestSupport::rowFraction(row, Globals::c1includeElements);
}

// Hydrogen, helium, carbon and oxygen, in this order.
void drawQuestions()
{
    Globals::globalRandom = std::make_unique<ScriptedRandom>(
        QList<double>{rowFraction(0), rowFraction(1), rowFraction(5), rowFraction(7)});
}

using TestSupport::activate;
using TestSupport::scoreRecordFields;

void answer(C1Window *window, const QString &text)
{
    window->responseField()->selectAll();
    QTest::keyClicks(window->responseField(), text);
    QTest::keyClick(window->responseField(), Qt::Key_Return);
}

} // namespace

// The Scribe's challenge played as a user plays it: from the start window
// to the results and back.
class TestScribeFromStart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        TestSupport::setUpApplicationWithData(config_.path());
    }

    void init()
    {
        orvantor::setDefaultPreferences();
        Globals::c1number = 4;
        Globals::c1format = 2;
        Globals::prefTimeLimit = 30;
        Globals::prefincorrect = 2;
        drawQuestions();
        Globals::userName.clear();
        startWindow()->nameEntryField()->clear();
        activate(startWindow());
    }

    void cleanup()
    {
        // A quiz left running ends in its results, whose close goes back
        // to the menu.
        if (QuizWindow *quiz = QuizWindow::openWindow(1))
            quiz->stopQuizNow();
        if (QuizResultsWindow *results = QuizResultsWindow::openWindow(1))
            results->close();
        QVERIFY(!QuizWindow::openWindow(1));
        QVERIFY(!openBackdropWindow());
    }

    // "No" at the name reminder: nothing starts, nothing changes.
    void noAtTheNameReminder()
    {
        Globals::storedScore = true;
        ModalBoxes boxes;
        boxes.click = QStringLiteral("No");
        QTest::mouseClick(startWindow()->BevelScribe(), Qt::LeftButton);
        QCOMPARE(boxes.texts,
                 QStringList{"You have not entered a name. Are you sure you want to continue?"});
        QVERIFY(startWindow()->isVisible());
        QVERIFY(!QuizWindow::openWindow(1));
        QVERIFY(!openBackdropWindow());
        QVERIFY(Globals::storedScore);
        QCOMPARE(Globals::random().number(), rowFraction(0)); // no question drawn
    }

    void playFromTheStartWindow()
    {
        QPointer<NamingWindow> naming = namingWindow(); // a launch closes it
        drawQuestions(); // its examples took draws
        QWidget other; // any other window stays open
        other.show();
        activate(startWindow());

        QTest::keyClicks(startWindow()->nameEntryField(), QStringLiteral("Ann"));
        QCOMPARE(Globals::userName, QStringLiteral("Ann"));
        Globals::storedScore = true;
        const int before = scoreRecordFields().size();

        ModalBoxes boxes; // must stay unused: a name is typed
        QTest::mouseClick(startWindow()->BevelScribe(), Qt::LeftButton);
        QVERIFY(boxes.texts.isEmpty());
        auto *window = qobject_cast<C1Window *>(QuizWindow::openWindow(1));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        BackdropWindow *backdrop = openBackdropWindow();
        QVERIFY(backdrop);
        QVERIFY(backdrop->isVisible());
        QVERIFY(!window->menuBar()->isVisible());
        QVERIFY(!startWindow()->isVisible());
        QVERIFY(!naming || !naming->isVisible());
        QVERIFY(other.isVisible());
        QVERIFY(!Globals::storedScore);
        QCOMPARE(window->windowTitle(), QStringLiteral("Scribe's Challenge  (Ctrl-period stops quiz)"));
        activate(window);

        // Hydrogen, right: announced, then scored.
        QCOMPARE(window->questionField()->text(), QStringLiteral("hydrogen"));
        QCOMPARE(window->TimeLimitReadout()->text(), QStringLiteral("30 seconds remaining"));
        window->engine().quizTick();
        answer(window, QStringLiteral("H"));
        TestSupport::finishAnnouncement();

        // Helium: two wrong answers reveal it.
        QCOMPARE(window->questionField()->text(), QStringLiteral("helium"));
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/4"));
        answer(window, QStringLiteral("Hl"));
        answer(window, QStringLiteral("helium"));
        QCOMPARE(window->explanationText()->text(), QStringLiteral("The correct answer was: \nHe"));
        window->engine().quizTick();
        QTest::mouseClick(window->PushButton1(), Qt::LeftButton);

        // Carbon: the time runs out on a half-typed answer.
        QCOMPARE(window->questionField()->text(), QStringLiteral("carbon"));
        QTest::keyClicks(window->responseField(), QStringLiteral("Ca"));
        for (int tick = 0; tick < 30; ++tick)
            window->engine().questionTick();
        QCOMPARE(window->TimeLimitReadout()->text(), QStringLiteral("0 seconds remaining"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        QCOMPARE(window->explanationText()->text(), QStringLiteral("The correct answer was: \nC"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("Ca"));
        for (int tick = 0; tick < 5; ++tick)
            window->engine().quizTick();
        QTest::keyClick(window, Qt::Key_Return);

        // Oxygen, the last: right, announced, then the results.
        QCOMPARE(window->questionField()->text(), QStringLiteral("oxygen"));
        QCOMPARE(window->remainingField()->text(), QStringLiteral("0 questions remaining"));
        answer(window, QStringLiteral("o"));
        CorrectWindow::current()->Timer1()->start(0);
        QTRY_VERIFY(QuizResultsWindow::openWindow(1));
        QuizResultsWindow *results = QuizResultsWindow::openWindow(1);
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 2/4"));
        QVERIFY(!window->questionTimer()->isActive());
        QVERIFY(!window->quizTimer()->isActive());
        QCOMPARE(results->StaticText1()->text(),
                 QStringLiteral("Ann, your scribe's challenge final score is:"));
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("2 out of 4"));
        QCOMPARE(results->timeElapsedField()->text(), QStringLiteral("Total time: 7 seconds."));
        QVERIFY(results->menuBar()->isVisible());
        QVERIFY(!results->Canvas1()->grab().isNull());

        // One record, read back into the score lines.
        QList<QStringList> records = scoreRecordFields();
        QCOMPARE(records.size(), before + 1);
        QCOMPARE(records.last().value(1), QStringLiteral("Ann"));
        QCOMPARE(records.last().value(2), QStringLiteral("1"));
        QCOMPARE(records.last().value(4), QStringLiteral("2/4"));
        QCOMPARE(records.last().value(5), QStringLiteral("7000"));
        QCOMPARE(Globals::scoreFile.size(), before + 2);

        // The results raised again: no second record.
        Windows::show(c1ScoreWindow());
        QCOMPARE(c1ScoreWindow(), results);
        QCOMPARE(scoreRecordFields().size(), before + 1);

        // Try Again: a new quiz in a new window before the same backdrop.
        QTest::mouseClick(results->PushButton1(), Qt::LeftButton);
        auto *again = qobject_cast<C1Window *>(QuizWindow::openWindow(1));
        QVERIFY(again);
        QVERIFY(again != window);
        QVERIFY(!again->menuBar()->isVisible());
        QCOMPARE(openBackdropWindow(), backdrop);
        QVERIFY(!Globals::storedScore);
        QVERIFY(!startWindow()->isVisible());
        activate(again);

        // Stop Quiz Now from the keyboard, then Menu.
        QTest::keyClick(again, Qt::Key_Period, Qt::ControlModifier);
        QTRY_VERIFY(QuizResultsWindow::openWindow(1));
        results = QuizResultsWindow::openWindow(1);
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("0 out of 4"));
        QCOMPARE(scoreRecordFields().size(), before + 2);
        QTest::mouseClick(results->PushButton2(), Qt::LeftButton);
        QVERIFY(startWindow()->isVisible());
        QVERIFY(!openBackdropWindow());
        QVERIFY(!QuizWindow::openWindow(1));
        QVERIFY(!QuizResultsWindow::openWindow(1));
        QCOMPARE(startWindow()->nameEntryField()->text(), QStringLiteral("Ann"));
    }

    // The Quiz menu's item starts the same way; without blocking there is
    // no backdrop and the challenge window keeps its menu bar.
    void menuItemWithoutBlocking()
    {
        Globals::prefBlockInterface = false;
        Globals::prefNameReminder = false;
        QVERIFY(Menu::dispatch(QStringLiteral("QuizScribesChallenge")));
        C1Window *window = qobject_cast<C1Window *>(QuizWindow::openWindow(1));
        QVERIFY(window);
        QVERIFY(!openBackdropWindow());
        QVERIFY(window->menuBar()->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Scribe's Challenge"));
        QVERIFY(!startWindow()->isVisible());
        // Stop Quiz Now is the challenge window's while it is in front.
        activate(window);
        Menu::update();
        QVERIFY(QuizWindow::stopQuizNowAction()->isEnabled());
        activate(startWindow());
        Menu::update();
        QVERIFY(!QuizWindow::stopQuizNowAction()->isEnabled());
        // The start window came to the front: the quiz's clocks stopped.
        QVERIFY(!window->quizTimer()->isActive());
        QVERIFY(!window->questionTimer()->isActive());
    }
};

QTEST_MAIN(TestScribeFromStart)
#include "tst_scribefromstart.moc"
