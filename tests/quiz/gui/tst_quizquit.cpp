#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "challenges/scribe/gui/C1Window.h"
#include "quiz/ScoreRecorder.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/QuizResultsWindow.h"

#include <QtTest>

// Quitting the program in the middle of a quiz, or with its results up,
// ends the program: the quiz windows do not turn the quit into a stop of
// the quiz or a way back to the menu.
class TestQuizQuit : public QObject
{
    Q_OBJECT

private:
    int records = 0;

    // Runs the application's event loop until a quit ends it; false when it
    // is still running after a while.
    bool quitEndsTheProgram()
    {
        bool ended = false;
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        safety.start(3000);
        ended = QApplication::exec() == 0;
        return ended;
    }

private slots:
    void init()
    {
        Globals::resetToInitialState();
        for (int row = 0; row < Globals::ElementCount; ++row) {
            Globals::eGeneral.set(row, 1, QStringLiteral("X%1").arg(row));
            Globals::eEnglish[row] = QStringLiteral("e%1").arg(row);
        }
        Globals::c1number = 5;
        Globals::c1format = 2;
        Globals::c1includeElements = 54;
        Globals::prefspelling = 1;
        Globals::prefBlockInterface = true;
        Globals::prefIncorrectLimitToggle = true;
        Globals::prefincorrect = 3;
        Globals::prefTimeLimitToggle = true;
        Globals::prefTimeLimit = 60;
        records = 0;
        quiz::setScoreRecorder([this](int, int, int, double) { ++records; });
    }
    void cleanup()
    {
        TestSupport::deleteWindows();
        quiz::setScoreRecorder({});
        Globals::resetToInitialState();
    }

    void quitDuringAQuiz()
    {
        backdropWindow();
        C1Window *window = c1Window();
        QVERIFY(window->isVisible());
        QVERIFY(quitEndsTheProgram());
        QVERIFY(!QuizWindow::openWindow(1));
        QVERIFY(!QuizResultsWindow::openWindow(1));
        QCOMPARE(records, 0);
    }

    void quitWithTheResultsUp()
    {
        c1Window()->stopQuizNow();
        QVERIFY(QuizResultsWindow::openWindow(1));
        QCOMPARE(records, 1);
        QVERIFY(quitEndsTheProgram());
        QVERIFY(!QuizWindow::openWindow(1));
        QVERIFY(!QuizResultsWindow::openWindow(1));
        QCOMPARE(records, 1);
    }
};

QTEST_MAIN(TestQuizQuit)
#include "tst_quizquit.moc"
