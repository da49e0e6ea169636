/*
 * Checks where the help window opens when it is called up over a running quiz, on each of two 1440
 * x 900 offscreen screens. main picks the offscreen platform with a two-screen config before the
 * application exists. init resets the preferences before each row, and cleanup closes every window
 * after it, so the two rows do not share windows.
 */
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "data/Globals.h"
#include "quiz/gui/QuizWindow.h"
#include "ui/reference/gui/HelpWindow.h"
#include "ui/start/gui/StartWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// Runs on two screens of 1440 x 900 side by side.
class TestHelpPlacement : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        TestSupport::setUpApplicationWithData(config_.path());
        // Without two screens the second row would have no screen to use.
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void init()
    {
        // Turned off before each row, together with the quiz preferences below.
        Globals::prefNameReminder = false;
        TestSupport::setQuizPreferences({.block = true, .announce = false, .guesses = 3});
    }

    void cleanup() { TestSupport::closeEverything(); }

    // The help opened over a running quiz, whose backdrop leaves no free
    // place on the screen, opens wholly on the screen that shows the quiz,
    // its frame included.
    void helpOverAQuizOpensOnItsScreen_data()
    {
        QTest::addColumn<int>("screenIndex");
        QTest::newRow("first screen") << 0;
        QTest::newRow("second screen") << 1;
    }
    void helpOverAQuizOpensOnItsScreen()
    {
        QFETCH(int, screenIndex);
        QScreen *screen = QGuiApplication::screens().at(screenIndex);
        StartWindow *start = startWindow();
        // The offset keeps the start window well inside the chosen screen, so it opens there.
        start->move(screen->geometry().topLeft() + QPoint(600, 400));
        start->show();
        TestSupport::activate(start);
        QCOMPARE(start->screen(), screen);

        // Ctrl+1 on the start window starts the quiz that is checked next.
        QTest::keyClick(start, Qt::Key_1, Qt::ControlModifier);
        QuizWindow *quiz = QuizWindow::openWindow(1);
        QVERIFY(quiz);
        QCOMPARE(quiz->screen(), screen);

        HelpWindow *help = helpWindow();
        QVERIFY(help->isVisible());
        QCOMPARE(help->screen(), screen);
        // The whole frame must fit in the available area. On failure it prints the frame's
        // position and size.
        QVERIFY2(screen->availableGeometry().contains(help->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(help->frameGeometry().x())
                                .arg(help->frameGeometry().y())
                                .arg(help->frameGeometry().width())
                                .arg(help->frameGeometry().height())));
    }
};

int main(int argc, char **argv)
{
    // The platform is chosen when QApplication is built, so this must come first.
    qputenv("QT_QPA_PLATFORM",
            QByteArrayLiteral("offscreen:configfile=" ORV_FIXTURES "/screens_two_1440x900.json"));
    QApplication app(argc, argv);
    TestHelpPlacement test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpplacement.moc"
