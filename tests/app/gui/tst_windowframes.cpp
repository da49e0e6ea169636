#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "app/gui/Windows.h"
#include "challenges/scribe/gui/C1Window.h"
#include "quiz/ScoreRecorder.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "ui/prefs/gui/AccessDialog.h"
#include "ui/prefs/gui/LockDialog.h"
#include "ui/reference/gui/AboutDialog.h"
#include "ui/scores/gui/GeneralDialog.h"

#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr Qt::WindowFlags TitleBarOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags AnyButton = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                      | Qt::WindowMinimizeButtonHint
                                      | Qt::WindowMaximizeButtonHint;

} // namespace

// The frames the program asks the window manager for: a title bar to move
// the window by, and only the buttons the window has.
class TestWindowFrames : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        TestSupport::setUpApplicationWithData(config_.path());
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 3});
        quiz::setScoreRecorder([](int, int, int, double) {});
    }
    void cleanup() { TestSupport::closeEverything(); }
    void cleanupTestCase() { quiz::setScoreRecorder({}); }

    // The frame asked for: a title bar without buttons, which Qt's X11
    // layer turns into window-manager hints that allow moving and nothing
    // else. A dialog stays a dialog, a window a window, whatever they asked
    // for before.
    void movableModalFrame_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("flags");
        QTest::newRow("window") << false << int(Qt::Window | TitleBarOnly);
        QTest::newRow("dialog") << true << int(Qt::Dialog | TitleBarOnly);
    }
    void movableModalFrame()
    {
        QFETCH(bool, dialog);
        QFETCH(int, flags);
        QWidget plain;
        QDialog box;
        QWidget *window = dialog ? &box : &plain;
        window->setWindowFlags(window->windowFlags() | AnyButton);
        Windows::setMovableModalFrame(window);
        QCOMPARE(int(window->windowFlags()), flags);
    }

    // The movable modal windows have a title bar without any button; the
    // about box has its close box and minimise button.
    void framesOfTheWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("flags");
        const int movableModal = int(Qt::Window | TitleBarOnly);
        QTest::newRow("quiz") << "quiz" << movableModal;
        QTest::newRow("results") << "results" << movableModal;
        QTest::newRow("lock dialog") << "lock" << movableModal;
        QTest::newRow("password prompt") << "prompt" << movableModal;
        QTest::newRow("confirmation") << "confirmation" << int(Qt::Dialog | TitleBarOnly);
        QTest::newRow("about box")
            << "about"
            << int(Qt::Window | TitleBarOnly | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    }
    void framesOfTheWindows()
    {
        QFETCH(QString, window);
        QFETCH(int, flags);
        QPointer<QWidget> w;
        if (window == QLatin1String("quiz")) {
            w = c1Window();
        } else if (window == QLatin1String("results")) {
            c1Window()->stopQuizNow();
            w = QuizResultsWindow::openWindow(1);
        } else if (window == QLatin1String("lock")) {
            w = new LockDialog;
        } else if (window == QLatin1String("prompt")) {
            w = new AccessDialog;
        } else if (window == QLatin1String("confirmation")) {
            w = new GeneralDialog;
        } else {
            w = aboutDialog();
        }
        QVERIFY(w);
        QCOMPARE(int(w->windowFlags()), flags);
        if (!w->isVisible())
            delete w.data();
    }
};

QTEST_MAIN(TestWindowFrames)
#include "tst_windowframes.moc"
