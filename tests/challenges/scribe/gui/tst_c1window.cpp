/*
 * Exercises the Scribe's challenge window through Qt Test: its layout, its title, its keyboard
 * focus, and one whole quiz played by typing and clicking. Each test's init seeds the globals,
 * fills the element table and scripts the random draws so that the four questions come up as
 * hydrogen, helium, carbon and oxygen; cleanup closes every window and resets the globals again.
 * The tests call the engine's quizTick and questionTick directly instead of waiting for the
 * one-second timers. That keeps the elapsed time and the countdown exact: three quiz ticks give "3
 * seconds" and a record of 3000.
 */
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "app/gui/Menu.h"
#include "challenges/scribe/ScribeChallenge.h"
#include "challenges/scribe/gui/C1Window.h"
#include "app/ScoreFile.h"
#include "quiz/ScoreRecorder.h"
#include "quiz/ScoreRecorderDefault.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizResultsWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using quiz::QuizEngine;

namespace {

// Every row gets a made-up element; a few real ones are put in.
void fillElements()
{
    using TestSupport::putElement;
    // PerList prefixes give each list its own made-up name, so a name shows which list it came
    // from. Rows 0, 1, 5 and 7 are overwritten with real names because those are the rows init
    // scripts. Each tuple holds the symbol first, then the names in list order.
    TestSupport::fillMadeUpElements(TestSupport::NamePrefixes::PerList);
    putElement(0, {"H", "hydrogen", "hydrogen", "hydrogène"});
    putElement(1, {"He", "helium", "helium", "hélium"});
    putElement(5, {"C", "carbon", "carbon", "carbone"});
    putElement(7, {"O", "oxygen", "oxygen", "oxygène"});
}

// The fraction the scripted random must return for the draw to land on this row, in a pool of 54.
// The 54 has to match Globals::c1includeElements in init; if only one of them changes, the same
// fractions pick different rows.
double rowFraction(int row)
{
    return TestSupport::rowFraction(row, 54);
}

using TestSupport::finishAnnouncement;
using TestSupport::scoreRecords;
using TestSupport::typeAnswer;

} // namespace

class TestC1Window : public QObject
{
    Q_OBJECT

private slots:
    // The settings are four questions, format 2 (the name is shown and the symbol is asked) and
    // spelling list 1. A pool of 54 matches rowFraction. The four scripted draws are consumed in
    // order, one per question.
    void init()
    {
        Globals::resetToInitialState();
        fillElements();
        Globals::c1number = 4;
        Globals::c1format = 2;
        Globals::c1includeElements = 54;
        Globals::prefspelling = 1;
        // block gives the title suffix and the backdrop, announce makes a right answer show
        // "Correct!", and guesses = 2 gives "2 guesses remaining".
        TestSupport::setQuizPreferences({.block = true, .announce = true, .guesses = 2});
        Globals::globalRandom = std::make_unique<ScriptedRandom>(
            QList<double>{rowFraction(0), rowFraction(1), rowFraction(5), rowFraction(7)});
        // An empty recorder keeps the score file untouched unless a test installs a recorder of
        // its own, as playAQuiz does.
        quiz::setScoreRecorder({});
    }

    void cleanup()
    {
        // Windows are closed before the globals are reset, so the next test's init starts with no
        // quiz window, results window or backdrop left open.
        TestSupport::closeEverything();
        quiz::setScoreRecorder({});
        Globals::resetToInitialState();
    }

    void layoutOfTheWindow()
    {
        C1Window *window = c1Window();
        // A second call returns the window already open rather than building another one.
        QCOMPARE(c1Window(), window);
        QCOMPARE(window->canvas()->size(), QSize(625, 460));
        QCOMPARE(window->questionField()->geometry(), QRect(69, 132, 487, 50));
        QCOMPARE(window->questionField()->font().pixelSize(), 24);
        QVERIFY(window->questionField()->font().bold());
        QCOMPARE(window->responseField()->geometry(), QRect(125, 201, 264, 40));
        QCOMPARE(window->responseField()->font().pixelSize(), 24);
        QCOMPARE(window->PushButton1()->geometry(), QRect(417, 209, 100, 20));
        QCOMPARE(window->remainingField()->geometry(), QRect(13, 413, 261, 20));
        QCOMPARE(window->GuessField()->geometry(), QRect(13, 393, 261, 20));
        QCOMPARE(window->TimeLimitBar()->geometry(), QRect(13, 357, 178, 12));
        QCOMPARE(window->TimeLimitReadout()->geometry(), QRect(13, 373, 263, 20));
        QCOMPARE(window->questionHeaderField()->geometry(), QRect(40, 100, 545, 20));
        QCOMPARE(window->questionHeaderField()->font().pixelSize(), 16);
        QCOMPARE(window->explanationText()->geometry(), QRect(341, 330, 267, 90));
        QCOMPARE(window->explanationText()->font().pixelSize(), 16);
        QCOMPARE(window->soFarField()->geometry(), QRect(13, 433, 261, 20));
        QCOMPARE(window->soFarField()->font().pixelSize(), 12);
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        // The window has no close button, and it is application-modal.
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(QuizWindow::stopQuizNowAction()->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_Period));
    }

    void titleSuffixFollowsTheBlockingPreference_data()
    {
        QTest::addColumn<bool>("block");
        QTest::addColumn<QString>("title");
        // With blocking on, the title carries the hint for the Stop Quiz Now shortcut, set off by
        // two spaces.
        QTest::newRow("blocking") << true
                                  << QStringLiteral("Scribe's Challenge  (Ctrl-period stops quiz)");
        QTest::newRow("not blocking") << false << QStringLiteral("Scribe's Challenge");
    }
    void titleSuffixFollowsTheBlockingPreference()
    {
        QFETCH(bool, block);
        QFETCH(QString, title);
        // The preference is set before c1Window() builds the window in this test, so the title
        // reflects it.
        Globals::prefBlockInterface = block;
        QCOMPARE(c1Window()->windowTitle(), title);
    }

    // Clicking Check leaves the keyboard in the entry for the next try.
    void checkButtonLeavesTheFocusInTheEntry()
    {
        C1Window *window = c1Window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // "Hx" is wrong for hydrogen, so clicking Check uses one of the two guesses.
        QTest::keyClicks(window->responseField(), QStringLiteral("Hx"));
        QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        QCOMPARE(QApplication::focusWidget(), window->responseField());
        // Tab goes from the entry to the Check button, which confirms the tab order.
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->PushButton1());
    }

    // One quiz played through the window: a right answer with its
    // announcement, two wrong ones up to the reveal, a time-out, Stop Quiz
    // Now, the results, a second raise of the results, Try Again and Menu.
    void playAQuiz()
    {
        // The score file recorder writes under XDG_CONFIG_HOME, so pointing it at a temporary
        // directory keeps the test's records out of the real configuration. The scope guard
        // restores the variable and clears the recorder even when a QCOMPARE returns early.
        QTemporaryDir config;
        const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        auto restore = qScopeGuard([&] {
            quiz::setScoreRecorder({});
            qputenv("XDG_CONFIG_HOME", previousConfig);
        });
        quiz::installScoreFileRecorder();
        Globals::specialChar = QStringLiteral("\u25CA");
        // The name appears in the results text and in field 1 of each score record.
        Globals::userName = QStringLiteral("Ann");
        // The backdrop is kept so that after Try Again the test can check that the same backdrop
        // is still in use.
        QWidget *backdrop = backdropWindow();
        C1Window *window = c1Window();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // First question: hydrogen.
        QCOMPARE(window->questionHeaderField()->text(),
                 QStringLiteral("What is the symbol for the following element?"));
        QCOMPARE(window->questionField()->text(), QStringLiteral("hydrogen"));
        QCOMPARE(window->responseField()->text(), QString());
        // With four questions, the one on screen is not counted, which leaves 3.
        QCOMPARE(window->remainingField()->text(), QStringLiteral("3 questions remaining"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("2 guesses remaining"));
        // Here the per-question limit is 60 seconds, and the progress bar runs from 60 down to 0
        // along with the readout.
        QCOMPARE(window->TimeLimitReadout()->text(), QStringLiteral("60 seconds remaining"));
        QCOMPARE(window->TimeLimitBar()->maximum(), 60);
        QCOMPARE(window->TimeLimitBar()->value(), 60);
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 0/4"));
        QVERIFY(window->explanationText()->isHidden());
        QVERIFY(window->questionTimer()->isActive());
        QVERIFY(window->quizTimer()->isActive());
        QCOMPARE(window->questionTimer()->interval(), 1000);
        QCOMPARE(window->quizTimer()->interval(), 1000);
        Menu::update();
        QVERIFY(QuizWindow::stopQuizNowAction()->isEnabled());

        // Right, in any letter case: "Correct!" shows inside the window and
        // holds the quiz; the window stays active and its clock runs.
        window->engine().quizTick();
        // A lowercase "h" is accepted for "H", so judging ignores letter case.
        typeAnswer(window->responseField(), QStringLiteral("h"));
        CorrectWindow *announcement = CorrectWindow::current();
        QVERIFY(announcement);
        // The announcement is a child of the canvas, not a window of its own, so the quiz window
        // stays active.
        QCOMPARE(announcement->parentWidget(), window->canvas());
        QCOMPARE(announcement->size(), QSize(300, 73));
        // The 1250 ms single-shot timer is what ends the announcement.
        QCOMPARE(announcement->Timer1()->interval(), 1250);
        QVERIFY(announcement->Timer1()->isSingleShot());
        QCOMPARE(announcement->StaticText1()->text(), QStringLiteral("Correct!"));
        QVERIFY(window->isActiveWindow());
        QVERIFY(window->quizTimer()->isActive());
        QCOMPARE(window->questionField()->text(), QStringLiteral("hydrogen"));
        // The score stays 0/4 during the announcement; it only rises to 1/4 once the announcement
        // finishes.
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 0/4"));
        // Neither the button nor Return nor Stop Quiz Now gets through.
        QCOMPARE(window->canvas()->childAt(window->PushButton1()->geometry().center()),
                 announcement->shield());
        QTest::mouseClick(window->PushButton1(), Qt::LeftButton, {},
                          window->PushButton1()->rect().center());
        QTest::keyClick(window, Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_Period, Qt::ControlModifier);
        QVERIFY(!QuizResultsWindow::openWindow(1));
        // Input is swallowed while the phase is Announcing, and Ctrl-period opened no results.
        QCOMPARE(window->engine().phase(), QuizEngine::Phase::Announcing);
        Menu::update();
        QVERIFY(!QuizWindow::stopQuizNowAction()->isEnabled());
        // This ends the announcement without waiting out the 1250 ms timer.
        finishAnnouncement();

        // Second question: helium, scored.
        QCOMPARE(window->questionField()->text(), QStringLiteral("helium"));
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/4"));
        QCOMPARE(window->remainingField()->text(), QStringLiteral("2 questions remaining"));
        QCOMPARE(window->focusWidget(), window->responseField());

        // Two wrong answers use up the guesses and reveal the symbol.
        typeAnswer(window->responseField(), QStringLiteral("Hx"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        QVERIFY(window->responseField()->isEnabled());
        QVERIFY(window->explanationText()->isHidden());
        // A leading blank makes the answer wrong, because the typed text is not trimmed. This
        // second miss uses the last guess and triggers the reveal.
        typeAnswer(window->responseField(), QStringLiteral(" He"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("0 guesses remaining"));
        QVERIFY(!window->explanationText()->isHidden());
        // The reveal shows the answer in red, disables the entry while keeping the wrong text in
        // red, turns Check into Continue and stops the question timer.
        QCOMPARE(window->explanationText()->text(), QStringLiteral("The correct answer was: \nHe"));
        QCOMPARE(window->explanationText()->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        QVERIFY(!window->responseField()->isEnabled());
        QCOMPARE(window->responseField()->text(), QStringLiteral(" He"));
        QCOMPARE(window->responseField()->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Continue"));
        QVERIFY(!window->questionTimer()->isActive());
        QVERIFY(!CorrectWindow::current());

        // Continue, with Return: the next question, the entry black again.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(window->questionField()->text(), QStringLiteral("carbon"));
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Check"));
        QVERIFY(window->responseField()->isEnabled());
        QCOMPARE(window->responseField()->palette().color(QPalette::Text), QColor(0, 0, 0));
        QVERIFY(window->explanationText()->isHidden());
        QCOMPARE(window->focusWidget(), window->responseField());
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/4"));
        // Guesses go back to 2 for the new question, and the score stays at 1/4 because helium was
        // missed.
        QCOMPARE(window->GuessField()->text(), QStringLiteral("2 guesses remaining"));

        // A time-out judges the empty entry: a guess, then the reveal.
        for (int tick = 0; tick < 59; ++tick)
            window->engine().questionTick();
        QCOMPARE(window->TimeLimitReadout()->text(), QStringLiteral("1 second remaining"));
        QCOMPARE(window->TimeLimitBar()->value(), 1);
        QVERIFY(window->explanationText()->isHidden());
        window->engine().questionTick();
        QCOMPARE(window->TimeLimitReadout()->text(), QStringLiteral("0 seconds remaining"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        QCOMPARE(window->explanationText()->text(), QStringLiteral("The correct answer was: \nC"));
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Continue"));
        QVERIFY(!window->questionTimer()->isActive());

        // Continuing to the last question leaves 0 questions remaining.
        QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
        QCOMPARE(window->questionField()->text(), QStringLiteral("oxygen"));
        QCOMPARE(window->remainingField()->text(), QStringLiteral("0 questions remaining"));

        // Stop Quiz Now on the last question: the results window.
        window->engine().quizTick();
        window->engine().quizTick();
        // Outside an announcement, Ctrl-period reaches Stop Quiz Now and opens the results.
        QTest::keyClick(window, Qt::Key_Period, Qt::ControlModifier);
        QuizResultsWindow *results = QuizResultsWindow::openWindow(1);
        QVERIFY(results);
        // c1ScoreWindow returns the results window already open.
        QCOMPARE(c1ScoreWindow(), results);
        QCOMPARE(results->windowTitle(), QStringLiteral("Results"));
        QCOMPARE(results->StaticText1()->text(),
                 QStringLiteral("Ann, your scribe's challenge final score is:"));
        // Only hydrogen scored, which gives 1 out of 4.
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("1 out of 4"));
        QCOMPARE(results->timeElapsedField()->text(), QStringLiteral("Total time: 3 seconds."));
        QVERIFY(!window->questionTimer()->isActive());
        QVERIFY(!window->quizTimer()->isActive());
        Menu::update();
        QVERIFY(!QuizWindow::stopQuizNowAction()->isEnabled());
        // Recording the score sets storedScore.
        QVERIFY(Globals::storedScore);
        QStringList lines = scoreRecords();
        QCOMPARE(lines.size(), 1);
        // Fields are split on U+00D7. Field 0 counts the records (1 here, 2 for the second), field
        // 4 is the score and field 5 is the elapsed time in milliseconds.
        QStringList fields = lines[0].split(QChar(0xD7));
        QCOMPARE(fields.size(), 6);
        QCOMPARE(fields[0], QStringLiteral("1"));
        QCOMPARE(fields[1], QStringLiteral("Ann"));
        QCOMPARE(fields[2], QStringLiteral("1"));
        QCOMPARE(fields[4], QStringLiteral("1/4"));
        QCOMPARE(fields[5], QStringLiteral("3000"));

        // Raising the results again neither refills nor records.
        Globals::totalmsec = 99000.0;
        QCOMPARE(c1ScoreWindow(), results);
        QCOMPARE(results->timeElapsedField()->text(), QStringLiteral("Total time: 3 seconds."));
        QCOMPARE(scoreRecords().size(), 1);

        // Try Again: a new window with a new quiz; the backdrop stays.
        QPointer<C1Window> old = window;
        QPointer<QuizResultsWindow> oldResults = results;
        QTest::mouseClick(results->PushButton1(), Qt::LeftButton);
        // Try Again clears storedScore, sets totalmsec back to 0 and opens a fresh window in front
        // of the same backdrop.
        QVERIFY(!Globals::storedScore);
        C1Window *again = c1Window();
        QVERIFY(again != old.data());
        QTRY_VERIFY(!old);
        QTRY_VERIFY(!oldResults);
        QVERIFY(!again->isMenuBarVisible());
        QVERIFY(again->isVisible());
        QCOMPARE(again->remainingField()->text(), QStringLiteral("3 questions remaining"));
        QCOMPARE(again->soFarField()->text(), QStringLiteral("Current score: 0/4"));
        QCOMPARE(Globals::totalmsec, 0.0);
        QCOMPARE(openBackdropWindow(), backdrop);

        // Menu: everything of the quiz closes, the backdrop too.
        again->stopQuizNow();
        lines = scoreRecords();
        QCOMPARE(lines.size(), 2);
        fields = lines[1].split(QChar(0xD7));
        QCOMPARE(fields.size(), 6);
        QCOMPARE(fields[0], QStringLiteral("2"));
        QCOMPARE(fields[4], QStringLiteral("0/4"));
        QCOMPARE(fields[5], QStringLiteral("0"));
        QuizResultsWindow *second = QuizResultsWindow::openWindow(1);
        QVERIFY(second);
        // Return in the results window acts as Menu: the quiz window, the results and the backdrop
        // all close.
        QTest::keyClick(second, Qt::Key_Return);
        QVERIFY(!QuizWindow::openWindow(1));
        QVERIFY(!QuizResultsWindow::openWindow(1));
        QVERIFY(!openBackdropWindow());
    }
};

QTEST_MAIN(TestC1Window)
#include "tst_c1window.moc"
