#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "app/shell/gui/Application.h"
#include "challenges/scribe/gui/C1Window.h"
#include "quiz/ScoreRecorder.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "ui/reference/gui/AboutDialog.h"
#include "ui/reference/gui/HelpWindow.h"
#include "ui/start/gui/StartWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using quiz::QuizEngine;

namespace {

// A click and keys as the window system delivers them: a window that a
// modal window blocks gets none of them.
void clickThroughTheWindowSystem(QWidget *control)
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

void clickTab(HelpWindow *help, int tab)
{
    QTabBar *bar = help->TabPanel1()->tabBar();
    QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                      bar->mapTo(help, bar->tabRect(tab).center()));
}

} // namespace

// Help and About opened over a running quiz, or over its results, can be
// used and closed while the quiz waits; the rest of the program stays
// blocked by the quiz as before.
class TestReferenceOverQuiz : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir config_;

    // The quiz window, or its results window once the quiz was stopped.
    QWidget *quizInFront(bool results)
    {
        C1Window *window = c1Window();
        if (!results)
            return window;
        window->stopQuizNow();
        return QuizResultsWindow::openWindow(1);
    }

private slots:
    void init()
    {
        TestSupport::setUpApplication(config_.path());
        TestSupport::fillMadeUpElements(TestSupport::NamePrefixes::Same);
        Globals::c1number = 10;
        Globals::c1format = 2;
        Globals::c1includeElements = 54;
        Globals::prefspelling = 1;
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 3});
        quiz::setScoreRecorder([](int, int, int, double) {});
        // The start window stands behind the quiz, as in the program.
        startWindow();
    }

    void cleanup()
    {
        TestSupport::closeEverything();
        quiz::setScoreRecorder({});
        Globals::resetToInitialState();
    }

    void helpOverTheQuiz_data()
    {
        QTest::addColumn<bool>("openBefore");
        QTest::addColumn<bool>("results");
        QTest::newRow("opened from the quiz") << false << false;
        QTest::newRow("opened from the results") << false << true;
        QTest::newRow("open before the quiz began") << true << false;
    }
    void helpOverTheQuiz()
    {
        QFETCH(bool, openBefore);
        QFETCH(bool, results);
        if (openBefore)
            orvantor::App().HelpOrvantorsChallengeHelp_Action();
        QWidget *front = quizInFront(results);
        QVERIFY(front);
        QVERIFY(QTest::qWaitForWindowExposed(front));
        orvantor::App().HelpOrvantorsChallengeHelp_Action();
        QPointer<HelpWindow> help = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));

        clickTab(help, HelpWindow::License);
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::License));
        TestSupport::activate(help);
        QTest::keyClick(help->windowHandle(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::Setup));
        // Close Window, by its key.
        QTest::keyClick(help->windowHandle(), Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!help);

        // The quiz is as it was, still modal.
        QCOMPARE(front->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QuizWindow::openWindow(1)->engine().phase(),
                 results ? QuizEngine::Phase::Ended : QuizEngine::Phase::Asking);
    }

    // The help opened from the quiz stays usable when the results come up.
    void helpStaysUsableUnderTheResults()
    {
        C1Window *window = c1Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        orvantor::App().HelpOrvantorsChallengeHelp_Action();
        QPointer<HelpWindow> help = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        window->stopQuizNow();
        QuizResultsWindow *results = QuizResultsWindow::openWindow(1);
        QVERIFY(QTest::qWaitForWindowExposed(results));
        clickTab(help, HelpWindow::Introduction);
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::Introduction));
    }

    void aboutOverTheQuiz_data()
    {
        QTest::addColumn<bool>("results");
        QTest::newRow("opened from the quiz") << false;
        QTest::newRow("opened from the results") << true;
    }
    void aboutOverTheQuiz()
    {
        QFETCH(bool, results);
        QWidget *front = quizInFront(results);
        QVERIFY(QTest::qWaitForWindowExposed(front));
        orvantor::App().AppleAboutOrvantorsChallenge_Action();
        QPointer<AboutDialog> about = aboutDialog();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        clickThroughTheWindowSystem(about->PushButton1());
        QTRY_VERIFY(!about);
        QCOMPARE(front->windowModality(), Qt::ApplicationModal);
    }

    // The start window stays out of reach while the quiz runs, with help
    // open or not.
    void restOfTheProgramStaysBlocked()
    {
        QWidget *front = quizInFront(false);
        QVERIFY(QTest::qWaitForWindowExposed(front));
        orvantor::App().HelpOrvantorsChallengeHelp_Action();
        QVERIFY(QTest::qWaitForWindowExposed(helpWindow()));
        StartWindow *start = startWindow();
        start->show();
        QVERIFY(QTest::qWaitForWindowExposed(start));
        QLineEdit *name = start->findChild<QLineEdit *>();
        QVERIFY(name);
        const QString before = name->text();
        clickThroughTheWindowSystem(name);
        for (char c : {'x', 'y', 'z'})
            QTest::keyClick(start->windowHandle(), c);
        QCOMPARE(name->text(), before);
    }
};

QTEST_MAIN(TestReferenceOverQuiz)
#include "tst_referenceoverquiz.moc"
