#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "app/Lock.h"
#include "app/gui/Menu.h"
#include "app/shell/gui/Application.h"
#include "challenges/scribe/gui/C1Window.h"
#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"
#include "quiz/ScoreRecorder.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "ui/prefs/PasswordPrompt.h"
#include "ui/prefs/gui/AccessDialog.h"
#include "ui/prefs/gui/LockDialog.h"
#include "ui/prefs/gui/PrefsDialog.h"
#include "ui/reference/gui/AboutDialog.h"
#include "ui/reference/gui/HelpWindow.h"
#include "ui/reference/gui/NamingWindow.h"
#include "ui/scores/gui/ScoresDialog.h"
#include "ui/start/gui/StartWindow.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::activate;

namespace {

template <class W>
W *visible()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<W *>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Keys and clicks as the window system delivers them: a window that a
// modal window blocks gets none of them.
void keyThroughTheWindowSystem(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void clickThroughTheWindowSystem(QWidget *control)
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

// The commands that open a window of the program's other than the help
// and the about box.
QStringList windowOpeningCommands()
{
    QStringList names{"EditOrvantorsChallengePreferences", "EditOrvantorsChallengeScores",
                      "ReferenceNamingIons"};
    for (const quiz::ChallengeRow &row : quiz::challenges())
        names << row.menuItem;
    return names;
}

} // namespace

// While a modal window is in front, no menu command opens a window behind
// it where it could not be used: the commands that would are disabled, and
// the help and the about box open over it, usable.
class TestCommandsOverModal : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir config_;

    // Brings up the modal window of the row and returns it, in front.
    QWidget *bringUp(const QString &front)
    {
        if (front == QLatin1String("preferences window"))
            return prefsDialog();
        if (front == QLatin1String("lock dialog")) {
            auto *dialog = new LockDialog(prefsDialog());
            dialog->show();
            return dialog;
        }
        if (front == QLatin1String("password prompt")) {
            if (!lock::setPassword(QStringLiteral("pw")))
                return nullptr;
            orvantor::App().EditOrvantorsChallengeScores_Action();
            return visible<AccessDialog>();
        }
        C1Window *quiz = c1Window();
        if (front == QLatin1String("quiz"))
            return quiz;
        quiz->stopQuizNow();
        return QuizResultsWindow::openWindow(1);
    }

private slots:
    void initTestCase()
    {
        TestSupport::setUpApplicationWithData(config_.path());
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 3});
        quiz::setScoreRecorder([](int, int, int, double) {});
    }
    void init()
    {
        // The start window stands behind, as in the program.
        activate(startWindow());
    }
    void cleanup()
    {
        TestSupport::closeEverything();
        lock::remove();
    }
    void cleanupTestCase() { quiz::setScoreRecorder({}); }

    void commandsOverAModalWindow_data()
    {
        QTest::addColumn<QString>("front");
        for (const char *front : {"preferences window", "lock dialog", "password prompt", "quiz", "results"})
            QTest::newRow(front) << QString::fromLatin1(front);
    }
    void commandsOverAModalWindow()
    {
        QFETCH(QString, front);
        QPointer<QWidget> window = bringUp(front);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        activate(window);
        const QString title = window->windowTitle();

        Menu::update();
        for (const QString &name : windowOpeningCommands())
            QVERIFY2(!Menu::item(name)->isEnabled(), qPrintable(name));
        for (const char *name : {"HelpOrvantorsChallengeHelp", "AppleAboutOrvantorsChallenge"})
            QVERIFY2(Menu::item(QString::fromLatin1(name))->isEnabled(), name);

        // Their keys open nothing behind the modal window.
        keyThroughTheWindowSystem(window, Qt::Key_S, Qt::ControlModifier);
        keyThroughTheWindowSystem(window, Qt::Key_N, Qt::ControlModifier);
        keyThroughTheWindowSystem(window, Qt::Key_Comma, Qt::ControlModifier);
        keyThroughTheWindowSystem(window, Qt::Key_1, Qt::ControlModifier);
        QVERIFY(!openScoresDialog());
        QVERIFY(!visible<NamingWindow>());
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(QApplication::activeWindow(), window.data());

        // The help opens over it and can be used and closed.
        keyThroughTheWindowSystem(window, Qt::Key_F1);
        QPointer<HelpWindow> help = visible<HelpWindow>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTabBar *tabs = help->TabPanel1()->tabBar();
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                          tabs->mapTo(help, tabs->tabRect(HelpWindow::License).center()));
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::License));
        activate(help);
        keyThroughTheWindowSystem(help, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!help);

        // So does the about box.
        orvantor::App().AppleAboutOrvantorsChallenge_Action();
        QPointer<AboutDialog> about = visible<AboutDialog>();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        clickThroughTheWindowSystem(about->PushButton1());
        QTRY_VERIFY(!about);

        // The modal window is as it was; once it has gone, the commands
        // are there again, at once.
        QVERIFY(window);
        QVERIFY(window->isVisible());
        TestSupport::closeEverything();
        for (const char *name : {"EditOrvantorsChallengePreferences", "EditOrvantorsChallengeScores",
                                 "ReferenceNamingIons"})
            QVERIFY2(Menu::item(QString::fromLatin1(name))->isEnabled(), name);
        activate(startWindow());
        Menu::update();
        for (const QString &name : windowOpeningCommands())
            QVERIFY2(Menu::item(name)->isEnabled(), qPrintable(name));
    }

    // A help window open before the modal window came up is usable over it
    // too, and still after a second modal window over the first has gone.
    void helpOpenBeforeStaysUsable()
    {
        orvantor::App().HelpOrvantorsChallengeHelp_Action();
        QPointer<HelpWindow> help = visible<HelpWindow>();
        QVERIFY(help);
        PrefsDialog *preferences = prefsDialog();
        QVERIFY(QTest::qWaitForWindowExposed(preferences));
        QPointer<LockDialog> lockDialog = new LockDialog(preferences);
        lockDialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(lockDialog));
        QTabBar *tabs = help->TabPanel1()->tabBar();
        const auto clickTab = [&](int tab) {
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                              tabs->mapTo(help, tabs->tabRect(tab).center()));
        };
        clickTab(HelpWindow::Setup);
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::Setup));
        lockDialog->PushButton1()->click();
        QTRY_VERIFY(!lockDialog);
        clickTab(HelpWindow::Introduction);
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::Introduction));
        // With no modal window left it stands on its own again.
        preferences->close();
        QCOMPARE(help->windowHandle()->transientParent(), nullptr);
        clickTab(HelpWindow::Use);
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::Use));
    }
};

QTEST_MAIN(TestCommandsOverModal)
#include "tst_commandsovermodal.moc"
