#include "../OrvantorTestData.h"
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "challenges/orvantor/OrvantorChallenge.h"
#include "challenges/orvantor/gui/C3Window.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace OrvantorTestData;
using TestSupport::activate;
using TestSupport::scoreRecordFields;
using TestSupport::finishAnnouncement;
using Phase = quiz::QuizEngine::Phase;

namespace {

// The key goes where the keyboard is, as a typed key does.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

void tab(int times)
{
    for (int i = 0; i < times; ++i)
        press(Qt::Key_Tab);
}

C3Window *openQuiz()
{
    auto *window = qobject_cast<C3Window *>(QuizWindow::openWindow(3));
    if (window)
        activate(window);
    return window;
}

} // namespace

// Orvantor's challenge played as a user plays it: from the start window to
// the results and back, once with the keyboard alone and once with the
// mouse alone.
class TestOrvantorFromStart : public QObject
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
        Globals::c3number = 3;
        Globals::prefincorrect = 2;
        Globals::prefTimeLimit = 30;
        setBank(Level::Easy, easyRecords());
        Globals::previousQEasy = {0};
        // No score recorded yet.
        QFile::remove(orvantor::scoreFilePath());
        orvantor::loadScores();
        Globals::userName.clear();
        startWindow()->nameEntryField()->clear();
        activate(startWindow());
    }

    void cleanup()
    {
        if (QuizWindow *quiz = QuizWindow::openWindow(3))
            quiz->stopQuizNow();
        if (QuizResultsWindow *results = QuizResultsWindow::openWindow(3))
            results->close();
        QVERIFY(!QuizWindow::openWindow(3));
        QVERIFY(!openBackdropWindow());
    }

    // Ctrl+6, the choices by Tab and Space, Continue by Return: a right
    // choice, a wrong one with its hint, a reveal, Continue, the last
    // question right, the results and one record of challenge 3.
    void playByKeyboard()
    {
        QTest::keyClicks(startWindow()->nameEntryField(), QStringLiteral("Ann"));
        script(easy(1) + easy(0) + easy(2));
        press(Qt::Key_6, Qt::ControlModifier);
        C3Window *window = openQuiz();
        QVERIFY(window);
        QVERIFY(!startWindow()->isVisible());
        QVERIFY(openBackdropWindow());
        QVERIFY(!window->menuBar()->isVisible());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Orvantor's Challenge  (Ctrl-period stops quiz)"));
        QVERIFY(!Globals::storedScore);

        // "Which is four?": R4 in the last row, right.
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is four?"));
        QCOMPARE(window->eStatic()->text(), QStringLiteral("R4"));
        QCOMPARE(QApplication::focusWidget(), window->PushA());
        window->engine().quizTick();
        tab(4);
        press(Qt::Key_Space);
        QVERIFY(CorrectWindow::current());
        finishAnnouncement();
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/3"));

        // "Which is five?": Return judges nothing while no button shows;
        // b5 is wrong and brings the hint; c5 is wrong too and reveals.
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is five?"));
        press(Qt::Key_Return);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window->GuessField()->text(), QStringLiteral("2 guesses remaining"));
        QVERIFY(!window->hintField()->isVisible());
        press(Qt::Key_Space);
        QVERIFY(window->hintField()->isVisible());
        QCOMPARE(window->hintField()->text(), QStringLiteral("Hint:  Five hint"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        tab(1);
        press(Qt::Key_Space);
        QCOMPARE(window->engine().phase(), Phase::Revealed);
        QVERIFY(window->explanationField()->isVisible());
        QCOMPARE(window->explanationField()->text(), QStringLiteral("Five explained"));
        QCOMPARE(window->eStatic()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(window->PushButton1()->isVisible());
        window->engine().quizTick();
        press(Qt::Key_Return); // Continue

        // "Which is three?", the last: R3 in row D, right.
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is three?"));
        QVERIFY(!window->PushButton1()->isVisible());
        QVERIFY(!window->hintField()->isVisible());
        QCOMPARE(window->remainingField()->text(), QStringLiteral("0 questions remaining"));
        tab(3);
        press(Qt::Key_Space);
        CorrectWindow::current()->Timer1()->start(0);
        QTRY_VERIFY(QuizResultsWindow::openWindow(3));
        QuizResultsWindow *results = QuizResultsWindow::openWindow(3);
        QCOMPARE(results->StaticText1()->text(),
                 QStringLiteral("Ann, your orvantor's challenge final score is:"));
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("2 out of 3"));
        QCOMPARE(results->timeElapsedField()->text(), QStringLiteral("Total time: 2 seconds."));

        const QList<QStringList> records = scoreRecordFields();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().value(1), QStringLiteral("Ann"));
        QCOMPARE(records.first().value(2), QStringLiteral("3"));
        QCOMPARE(records.first().value(4), QStringLiteral("2/3"));
        QCOMPARE(records.first().value(5), QStringLiteral("2000"));

        QTest::mouseClick(results->PushButton2(), Qt::LeftButton); // Menu
        QVERIFY(startWindow()->isVisible());
        QVERIFY(!QuizWindow::openWindow(3));
        QCOMPARE(scoreRecordFields().size(), 1);
    }

    // The start window's button, the choices by their labels and buttons,
    // Continue clicked: a right choice, a wrong one with a fallback hint, a
    // reveal, the last question right, the results and one record.
    void playByMouse()
    {
        Globals::prefNameReminder = false;
        script(easy(3) + easy(2) + QList<double>{0.0} + easy(1));
        QTest::mouseClick(startWindow()->BevelOrvantor(), Qt::LeftButton);
        C3Window *window = openQuiz();
        QVERIFY(window);
        QVERIFY(!startWindow()->isVisible());

        // "Which is two?": three rows; R2's label, right.
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is two?"));
        QVERIFY(!window->PushD()->isVisible());
        QVERIFY(!window->eStatic()->isVisible());
        QTest::mouseClick(window->cStatic(), Qt::LeftButton);
        finishAnnouncement();
        QCOMPARE(Globals::scoreC3, 1);

        // "Which is three?" has no hint of its own: a fallback shows. A
        // press on b3's label released away from it still takes b3: wrong,
        // revealed.
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is three?"));
        QTest::mouseClick(window->PushA(), Qt::LeftButton);
        QVERIFY(window->hintField()->isVisible());
        QCOMPARE(window->hintField()->text(), QStringLiteral("Sorry, no hints on this one!"));
        QTest::mousePress(window->bStatic(), Qt::LeftButton);
        QTest::mouseRelease(window->bStatic(), Qt::LeftButton, {}, QPoint(300, 120));
        QCOMPARE(window->engine().phase(), Phase::Revealed);
        QCOMPARE(window->explanationField()->text(), QStringLiteral("Three explained"));
        QCOMPARE(window->dStatic()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!window->PushD()->isEnabled());
        QTest::mouseClick(window->PushButton1(), Qt::LeftButton); // Continue

        // "Which is four?", the last: R4's button, right.
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is four?"));
        QCOMPARE(window->dStatic()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QTest::mouseClick(window->PushE(), Qt::LeftButton);
        CorrectWindow::current()->Timer1()->start(0);
        QTRY_VERIFY(QuizResultsWindow::openWindow(3));
        QuizResultsWindow *results = QuizResultsWindow::openWindow(3);
        QCOMPARE(results->StaticText1()->text(),
                 QStringLiteral("Your orvantor's challenge final score is:"));
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("2 out of 3"));

        const QList<QStringList> records = scoreRecordFields();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().value(1), QStringLiteral("Anonymous"));
        QCOMPARE(records.first().value(2), QStringLiteral("3"));
        QCOMPARE(records.first().value(4), QStringLiteral("2/3"));

        // Try Again: a new quiz in a new window; Stop Quiz Now records its
        // own score once more.
        QTest::mouseClick(results->PushButton1(), Qt::LeftButton);
        C3Window *again = openQuiz();
        QVERIFY(again);
        QVERIFY(again != window);
        QTest::keyClick(again, Qt::Key_Period, Qt::ControlModifier);
        QTRY_VERIFY(QuizResultsWindow::openWindow(3));
        results = QuizResultsWindow::openWindow(3);
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("0 out of 3"));
        QCOMPARE(scoreRecordFields().size(), 2);
        QCOMPARE(scoreRecordFields().last().value(2), QStringLiteral("3"));
        QTest::mouseClick(results->PushButton2(), Qt::LeftButton);
        QVERIFY(startWindow()->isVisible());
        QVERIFY(!openBackdropWindow());
    }
};

QTEST_MAIN(TestOrvantorFromStart)
#include "tst_orvantorfromstart.moc"
