#include "GuiTestSupport.h"
#include "ModalBoxes.h"
#include "TestSupport.h"
#include "app/gui/Pictures.h"
#include "app/gui/Windows.h"
#include "challenges/scribe/ScribeChallenge.h"
#include "challenges/scribe/gui/C1Window.h"
#include "quiz/ScoreRecorder.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "quiz/gui/SecondsTimer.h"
#include "ui/reference/gui/AboutDialog.h"
#include "ui/reference/gui/HelpWindow.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using quiz::QuizEngine;

namespace {

// A widget's place in its window's content, whatever its parent.
QRect placeIn(QWidget *content, QWidget *control)
{
    return QRect(control->mapTo(content, QPoint(0, 0)), control->size());
}

// The widgets that Tab visits, in order.
QList<QWidget *> tabOrder(QWidget *window)
{
    QList<QWidget *> order;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            order.append(w);
    }
    return order;
}

// When each tick of a timer reaches it, before any slot runs.
class TickTimes : public QObject
{
public:
    explicit TickTimes(QTimer *timer)
    {
        clock_.start();
        timer->installEventFilter(this);
    }
    QList<qint64> times;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            times << clock_.elapsed();
        return false;
    }

private:
    QElapsedTimer clock_;
};

// A quiz of the Scribe's number whose right answer is "right" and whose
// second question cannot be set up.
class SecondQuestionFails : public quiz::QuizChallenge
{
public:
    int challengeNumber() const override { return 1; }
    void askQuestion() override { ++asked_; }
    QString questionFailure() const override
    {
        return asked_ >= 2 ? QStringLiteral("No more questions.") : QString();
    }
    quiz::Verdict isTextCorrect(const QString &text) override { return {text == QLatin1String("right")}; }

private:
    int asked_ = 0;
};

class SecondQuestionFailsWindow : public QuizWindow
{
public:
    SecondQuestionFailsWindow() : QuizWindow(std::make_unique<SecondQuestionFails>(), nullptr)
    {
        canvas()->setFixedSize(400, 300);
    }
};

} // namespace

class TestQuizWindows : public QObject
{
    Q_OBJECT

private:
    int recordCount = 0;

private slots:
    void init()
    {
        Globals::resetToInitialState();
        TestSupport::fillMadeUpElements(TestSupport::NamePrefixes::Same);
        Globals::c1number = 15;
        Globals::c2number = 15;
        Globals::c3number = 10;
        Globals::c5number = 10;
        Globals::c6number = 10;
        Globals::c7number = 10;
        Globals::c1format = 2;
        Globals::c1includeElements = 54;
        Globals::prefspelling = 1;
        TestSupport::setQuizPreferences({.block = true, .announce = true, .guesses = 3});
        recordCount = 0;
        quiz::setScoreRecorder([this](int, int, int, double) {
            if (!Globals::storedScore)
                ++recordCount;
            Globals::storedScore = true;
        });
    }

    void cleanup()
    {
        TestSupport::closeEverything();
        quiz::setScoreRecorder({});
        Globals::resetToInitialState();
    }

    // ---- Results windows ----------------------------------------------------

    void resultsLayout_data()
    {
        QTest::addColumn<int>("challenge");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("canvasLeft");
        QTest::addColumn<int>("labelLeft");
        QTest::addColumn<int>("tryAgainLeft");
        QTest::addColumn<bool>("menuFirst");
        QTest::addColumn<QString>("heading");
        QTest::newRow("c1") << 1 << 299 << -1 << 12 << 49 << true
                            << "Your scribe's challenge final score is:";
        QTest::newRow("c7") << 7 << 300 << 0 << 13 << 49 << true
                            << "Your blacksmith's challenge final score is:";
        QTest::newRow("c2") << 2 << 300 << 0 << 13 << 47 << false
                            << "Your apprentice's challenge final score is:";
        QTest::newRow("c6") << 6 << 300 << 0 << 13 << 47 << false
                            << "Your apothecary's challenge final score is:";
        QTest::newRow("c5") << 5 << 300 << 0 << 13 << 47 << false
                            << "Your journeyman's challenge final score is:";
        QTest::newRow("c3") << 3 << 300 << 0 << 13 << 47 << false
                            << "Your orvantor's challenge final score is:";
    }
    void resultsLayout()
    {
        QFETCH(int, challenge);
        QFETCH(int, width);
        QFETCH(int, canvasLeft);
        QFETCH(int, labelLeft);
        QFETCH(int, tryAgainLeft);
        QFETCH(bool, menuFirst);
        QFETCH(QString, heading);

        Globals::totalmsec = 3725000.0;
        QuizResultsWindow *results = showResultsWindow(challenge);
        QVERIFY(results);
        QWidget *content = results->centralWidget();
        QCOMPARE(content->size(), QSize(width, 215));
        QCOMPARE(results->windowTitle(), QStringLiteral("Results"));
        QCOMPARE(results->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(results->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(placeIn(content, results->Canvas1()), QRect(canvasLeft, 0, 304, 167));
        QCOMPARE(placeIn(content, results->StaticText1()), QRect(labelLeft, 10, 274, 42));
        QCOMPARE(placeIn(content, results->finalscoreField()), QRect(labelLeft, 59, 274, 49));
        QCOMPARE(placeIn(content, results->timeElapsedField()), QRect(labelLeft, 116, 274, 49));
        QCOMPARE(placeIn(content, results->PushButton1()), QRect(tryAgainLeft, 179, 90, 20));
        QCOMPARE(placeIn(content, results->PushButton2()), QRect(161, 179, 90, 20));
        QCOMPARE(results->StaticText1()->font().pixelSize(), 12);
        QCOMPARE(results->finalscoreField()->font().pixelSize(), 24);
        QCOMPARE(results->timeElapsedField()->font().pixelSize(), 12);
        QCOMPARE(results->PushButton1()->text(), QStringLiteral("Try Again"));
        QCOMPARE(results->PushButton2()->text(), QStringLiteral("Menu"));
        QVERIFY(results->PushButton2()->isDefault());
        QWidget *first = menuFirst ? results->PushButton2() : results->PushButton1();
        QWidget *second = menuFirst ? results->PushButton1() : results->PushButton2();
        QCOMPARE(tabOrder(results), QList<QWidget *>({first, second}));

        QCOMPARE(results->StaticText1()->text(), heading);
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("0 out of %1")
                                                         .arg(challenge == 1 || challenge == 2
                                                                  ? 15
                                                                  : 10));
        QCOMPARE(results->timeElapsedField()->text(),
                 QStringLiteral("Total time: 1 hour,2 minutes and 5 seconds."));
        QCOMPARE(recordCount, 1);
    }

    // Each results window shows its challenge's picture from the store.
    void resultsPictures_data()
    {
        QTest::addColumn<int>("challenge");
        QTest::addColumn<void *>("picture");
        QTest::newRow("c1") << 1 << (void *)Pictures::Scribescore();
        QTest::newRow("c2") << 2 << (void *)Pictures::Apprenticescore();
        QTest::newRow("c3") << 3 << (void *)Pictures::Orvantor2score();
        QTest::newRow("c5") << 5 << (void *)Pictures::Journeymanscore();
        QTest::newRow("c6") << 6 << (void *)Pictures::Apothecaryscore();
        QTest::newRow("c7") << 7 << (void *)Pictures::smithyscore();
    }
    void resultsPictures()
    {
        QFETCH(int, challenge);
        QFETCH(void *, picture);
        QVERIFY(picture);
        const auto *expected = static_cast<const QPixmap *>(picture);
        QuizResultsWindow *results = showResultsWindow(challenge);
        auto *canvas = qobject_cast<QLabel *>(results->Canvas1());
        QVERIFY(canvas);
        QCOMPARE(canvas->pixmap().cacheKey(), expected->cacheKey());
        // The picture shows beside the labels, which paint their own
        // background over it.
        const QImage shown = results->centralWidget()->grab().toImage();
        const QImage source = expected->toImage();
        const int canvasLeft = challenge == 1 ? -1 : 0;
        QCOMPARE(shown.pixelColor(5, 100), source.pixelColor(5 - canvasLeft, 100));
        QVERIFY(results->StaticText1()->autoFillBackground());
    }

    void resultsHeadingWithAName()
    {
        Globals::userName = QStringLiteral("Ann");
        QCOMPARE(c1ScoreWindow()->StaticText1()->text(),
                 QStringLiteral("Ann, your scribe's challenge final score is:"));
    }

    void unknownChallengeHasNoResults()
    {
        QVERIFY(!showResultsWindow(4));
        QVERIFY(!showResultsWindow(0));
        QCOMPARE(recordCount, 0);
    }

    // "Menu" closes an open backdrop even when the blocking preference was
    // switched off during the quiz; with no backdrop it opens none.
    void menuClosesTheBackdrop_data()
    {
        QTest::addColumn<bool>("backdropOpen");
        QTest::addColumn<bool>("blockAtMenu");
        QTest::newRow("open, preference on") << true << true;
        QTest::newRow("open, preference switched off") << true << false;
        QTest::newRow("none, preference on") << false << true;
        QTest::newRow("none, preference off") << false << false;
    }
    void menuClosesTheBackdrop()
    {
        QFETCH(bool, backdropOpen);
        QFETCH(bool, blockAtMenu);
        if (backdropOpen)
            backdropWindow();
        C1Window *window = c1Window();
        window->stopQuizNow();
        QuizResultsWindow *results = QuizResultsWindow::openWindow(1);
        QVERIFY(results);
        Globals::prefBlockInterface = blockAtMenu;
        QTest::mouseClick(results->PushButton2(), Qt::LeftButton);
        QVERIFY(!openBackdropWindow());
        QVERIFY(!QuizWindow::openWindow(1));
        QVERIFY(!QuizResultsWindow::openWindow(1));
    }

    // Try Again leaves the backdrop as it is and sets the new window's menu
    // bar by the preference.
    void tryAgainKeepsTheBackdrop_data()
    {
        QTest::addColumn<bool>("block");
        QTest::newRow("blocking") << true;
        QTest::newRow("not blocking") << false;
    }
    void tryAgainKeepsTheBackdrop()
    {
        QFETCH(bool, block);
        Globals::prefBlockInterface = block;
        BackdropWindow *backdrop = block ? backdropWindow() : nullptr;
        c1Window()->stopQuizNow();
        QTest::mouseClick(QuizResultsWindow::openWindow(1)->PushButton1(), Qt::LeftButton);
        QCOMPARE(openBackdropWindow(), backdrop);
        C1Window *next = qobject_cast<C1Window *>(QuizWindow::openWindow(1));
        QVERIFY(next);
        QCOMPARE(next->isMenuBarVisible(), !block);
        QCOMPARE(next->engine().phase(), QuizEngine::Phase::Asking);
    }

    // A window-manager close: on a challenge window it stops the quiz (the
    // window stays, under its results); on a results window it is "Menu".
    void windowManagerCloses()
    {
        backdropWindow();
        C1Window *window = c1Window();
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(QuizWindow::openWindow(1), window);
        QuizResultsWindow *results = QuizResultsWindow::openWindow(1);
        QVERIFY(results);
        QCOMPARE(recordCount, 1);
        // A second close of the finished quiz's window waits for the
        // results window's buttons.
        QCOMPARE(window->engine().phase(), QuizEngine::Phase::Ended);

        QVERIFY(results->close());
        QVERIFY(!QuizResultsWindow::openWindow(1));
        QVERIFY(!QuizWindow::openWindow(1));
        QVERIFY(!openBackdropWindow());
        QCOMPARE(recordCount, 1);
    }

    // Both timers stop when the results window comes up, after the last
    // question as well as by Stop Quiz Now.
    void resultsStopTheTimers()
    {
        Globals::c1number = 1;
        Globals::prefAnnounceCorrect = false;
        Globals::globalRandom = std::make_unique<ScriptedRandom>(QList<double>{0.0});
        C1Window *window = c1Window();
        QVERIFY(window->questionTimer()->isActive());
        QVERIFY(window->quizTimer()->isActive());
        QTest::keyClicks(window->responseField(), QStringLiteral("X0"));
        QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
        QVERIFY(QuizResultsWindow::openWindow(1));
        QVERIFY(!window->questionTimer()->isActive());
        QVERIFY(!window->quizTimer()->isActive());
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/1"));
        QCOMPARE(QuizResultsWindow::openWindow(1)->finalscoreField()->text(),
                 QStringLiteral("1 out of 1"));
    }

    // A second of the quiz clock and of the countdown is never over before a
    // second has passed: a timer that may fire a little early (as Qt's
    // default timers do, by up to 5%) made a 100-second quiz 105 seconds
    // long and a 60-second countdown 57 seconds.
    void clockSecondsLastASecond()
    {
        C1Window *window = c1Window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Whether an early tick comes depends on the moment: the timers are
        // of the kind that never fires early.
        QCOMPARE(window->quizTimer()->timerType(), Qt::PreciseTimer);
        QCOMPARE(window->questionTimer()->timerType(), Qt::PreciseTimer);
        TickTimes quizTicks(window->quizTimer());
        TickTimes questionTicks(window->questionTimer());
        QTRY_VERIFY_WITH_TIMEOUT(quizTicks.times.size() >= 3 && questionTicks.times.size() >= 3,
                                 10000);
        for (const TickTimes *ticks : {&quizTicks, &questionTicks}) {
            // Two seconds from the first tick to the third, give or take
            // how late each tick was handled.
            const qint64 span = ticks->times[2] - ticks->times[0];
            QVERIFY2(span >= 1960, qPrintable(QStringLiteral("%1 ms").arg(span)));
        }
    }

    // Another window coming to the front (the help, the about box, any
    // other) stops both clocks, so the time away counts for nothing. Back
    // in front, the quiz clock and the question's countdown run on from
    // where they stood in their second; the next question counts down
    // afresh.
    // The quiz's clocks: paused part-way through a second, resumed with
    // what was left of it, then whole seconds again; started afresh, a
    // whole second whatever was paused.
    void secondsTimerRunsOutThePausedSecond()
    {
        SecondsTimer timer;
        QSignalSpy ticks(&timer, &QTimer::timeout);
        timer.startAfresh();
        QCOMPARE(timer.interval(), 1000);
        QTest::qWait(300);
        timer.pause();
        QVERIFY(!timer.isActive());
        const int left = timer.secondLeftMs();
        QVERIFY(left >= 0 && left < 1000);
        timer.resume();
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), left);
        QCOMPARE(timer.secondLeftMs(), -1);
        QTRY_COMPARE(ticks.count(), 1);
        QCOMPARE(timer.interval(), 1000);

        timer.pause();
        timer.startAfresh();
        QCOMPARE(timer.interval(), 1000);
        QCOMPARE(timer.secondLeftMs(), -1);
        // Resumed without a paused second: a whole one.
        timer.stop();
        timer.resume();
        QCOMPARE(timer.interval(), 1000);
    }

    void deactivationPausesBothClocks_data()
    {
        QTest::addColumn<QString>("front");
        QTest::newRow("help") << "help";
        QTest::newRow("about box") << "about";
        QTest::newRow("another window") << "other";
    }
    void deactivationPausesBothClocks()
    {
        QFETCH(QString, front);
        Globals::prefAnnounceCorrect = false;
        C1Window *window = c1Window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::qWait(400);

        QPointer<QWidget> other;
        if (front == QLatin1String("help"))
            other = helpWindow();
        else if (front == QLatin1String("about"))
            other = aboutDialog();
        else
            other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        Windows::show(other);
        // Shown over the modal quiz, a kept window is let through as it
        // shows; headless, its activation must then be asked for again.
        other->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), other.data());
        QVERIFY(!window->questionTimer()->isActive());
        QVERIFY(!window->quizTimer()->isActive());
        const double before = Globals::totalmsec;
        const int barBefore = window->TimeLimitBar()->value();
        const int questionLeft = window->questionTimer()->secondLeftMs();
        const int quizLeft = window->quizTimer()->secondLeftMs();
        QVERIFY(questionLeft >= 0 && questionLeft <= 1000);
        QVERIFY(quizLeft >= 0 && quizLeft <= 1000);
        QTest::qWait(1200);
        QCOMPARE(Globals::totalmsec, before);
        QCOMPARE(window->TimeLimitBar()->value(), barBefore);

        other->close();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(window->quizTimer()->isActive());
        QVERIFY(window->questionTimer()->isActive());
        // The rest of the second each stopped in, not a whole new second,
        // unless that rest (a few milliseconds, say) already ran out while
        // the window was being activated.
        if (Globals::totalmsec == before)
            QCOMPARE(window->quizTimer()->interval(), quizLeft);
        if (window->TimeLimitBar()->value() == barBefore)
            QCOMPARE(window->questionTimer()->interval(), questionLeft);
        QTRY_COMPARE(Globals::totalmsec, before + 1000.0);
        QTRY_COMPARE(window->TimeLimitBar()->value(), barBefore - 1);
        QTRY_COMPARE(window->quizTimer()->interval(), 1000);
        QTRY_COMPARE(window->questionTimer()->interval(), 1000);
        QVERIFY(window->TimeLimitBar()->value() < 60);

        QTest::keyClicks(window->responseField(), window->scribe().correctAnswer());
        QTest::keyClick(window->responseField(), Qt::Key_Return);
        QCOMPARE(Globals::scoreC1, 1);
        QVERIFY(window->questionTimer()->isActive());
        QVERIFY(window->quizTimer()->isActive());
        QCOMPARE(window->TimeLimitBar()->value(), 60);
    }

    // A quiz held while its window is away: "Correct!" ends behind another
    // window and the next question cannot be set up. Its message read and
    // the window in front again, the quiz clock stays stopped and counts no
    // time, and no countdown runs.
    void quizHeldWhileAwayStaysStoppedInFront()
    {
        // Long enough for the other window to come to the front first.
        Globals::prefAnnounceCorrectDurationMS = 3000;
        ModalBoxes messages;
        auto *window = new SecondQuestionFailsWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(window->quizTimer()->isActive());
        QTest::keyClicks(window->responseField(), QStringLiteral("right"));
        QTest::keyClick(window->responseField(), Qt::Key_Return);
        QVERIFY(window->announcement());

        QPointer<QWidget> other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        Windows::show(other);
        other->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), other.data());
        QVERIFY(window->announcement());
        QVERIFY(!window->quizTimer()->isActive());
        const double before = Globals::totalmsec;
        QTRY_COMPARE_WITH_TIMEOUT(messages.texts, QStringList{QStringLiteral("No more questions.")}, 10000);
        QCOMPARE(window->engine().phase(), QuizEngine::Phase::Stalled);

        other->close();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!window->quizTimer()->isActive());
        QVERIFY(!window->questionTimer()->isActive());
        QTest::qWait(1200);
        QCOMPARE(Globals::totalmsec, before);
    }

    // Return and the keypad's Enter press the default button: Check (then
    // Continue) in the quiz window, "Menu" in the results window.
    void enterKeysPressTheDefaultButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterKeysPressTheDefaultButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto k = Qt::Key(key);
        const auto m = Qt::KeyboardModifiers(modifiers);
        Globals::prefincorrect = 1;
        Globals::prefAnnounceCorrect = false;
        backdropWindow();
        C1Window *window = c1Window();
        QTest::keyClicks(window->responseField(), QStringLiteral("wrong"));
        QTest::keyClick(window->responseField(), k, m);
        QCOMPARE(window->GuessField()->text(), QStringLiteral("0 guesses remaining"));
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Continue"));
        QTest::keyClick(window, k, m);
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Check"));
        QCOMPARE(window->remainingField()->text(), QStringLiteral("13 questions remaining"));
        // Shift with Return is not the default button's key.
        QTest::keyClicks(window->responseField(), QStringLiteral("wrong"));
        QTest::keyClick(window->responseField(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));

        window->stopQuizNow();
        QuizResultsWindow *results = QuizResultsWindow::openWindow(1);
        QVERIFY(results);
        QTest::keyClick(results, k, m);
        QVERIFY(!QuizResultsWindow::openWindow(1));
        QVERIFY(!QuizWindow::openWindow(1));
        QVERIFY(!openBackdropWindow());
    }

    // ---- Placement -----------------------------------------------------------

    // The quiz and then the results window open centred on the screen, as
    // a dialog would, not in its top-left corner.
    void windowsOpenCentred()
    {
        backdropWindow();
        C1Window *window = c1Window();
        // As the start window's launcher does, the quiz blocking the
        // interface: the menu bar is hidden.
        window->setMenuBarVisible(false);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50);
        QVERIFY(!window->menuBar()->isVisible());
        QCOMPARE(window->size(), QSize(625, 460));
        const QPoint centre = window->screen()->availableGeometry().center();
        QVERIFY2((window->frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(window->x()).arg(window->y())));
        window->stopQuizNow();
        QuizResultsWindow *results = QuizResultsWindow::openWindow(1);
        QVERIFY(QTest::qWaitForWindowExposed(results));
        QVERIFY2((results->frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(results->x()).arg(results->y())));
    }

    // A window placed before the window manager has framed it counts the
    // frame the program's other windows wear: the frame lands centred, and
    // the inside below its title bar, whether or not the toolkit knows the
    // window's own frame yet (under X11 it learns it only once the window
    // manager has framed the window; offscreen it knows it at once).
    void centringCountsTheFrameToCome()
    {
        QMainWindow framed;
        framed.setFixedSize(200, 100);
        framed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&framed));
        const QRect inside = framed.geometry();
        const QRect outside = framed.frameGeometry();
        const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(),
                             outside.right() - inside.right(), outside.bottom() - inside.bottom());
        if (frame.isNull())
            QSKIP("The platform draws no frame around windows");

        QMainWindow window;
        window.setFixedSize(300, 200);
        window.winId(); // made, not yet shown, as a window is in its show event
        QScreen *screen = QGuiApplication::primaryScreen();
        Windows::centreOnScreen(&window, screen);
        QRect expected(QPoint(0, 0), QSize(300, 200).grownBy(frame));
        expected.moveCenter(screen->availableGeometry().center());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.geometry(), expected.marginsRemoved(frame));
        QCOMPARE(window.frameGeometry(), expected);
    }

    // Minimising a quiz or results window would leave the backdrop alone
    // on the screen: the window comes straight back.
    void minimisingIsUndone()
    {
        backdropWindow();
        C1Window *window = c1Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showMinimized();
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        QCOMPARE(window->engine().phase(), QuizEngine::Phase::Asking);

        window->stopQuizNow();
        QuizResultsWindow *results = QuizResultsWindow::openWindow(1);
        QVERIFY(QTest::qWaitForWindowExposed(results));
        results->showMinimized();
        QTRY_VERIFY(!results->isMinimized());
        QVERIFY(results->isVisible());
    }

    // ---- The "Correct!" announcement ---------------------------------------

    void announcementLooksAndBlocks()
    {
        QWidget host;
        host.resize(625, 460);
        auto *button = new QPushButton(QStringLiteral("Check"), &host);
        button->setGeometry(417, 209, 100, 20);
        auto *entry = new QLineEdit(&host);
        entry->setGeometry(125, 201, 264, 40);
        host.show();
        entry->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&host));

        auto *announcement = new CorrectWindow(&host, 5000);
        QPointer<CorrectWindow> guard = announcement;
        QCOMPARE(CorrectWindow::current(), announcement);
        QCOMPARE(announcement->geometry(), QRect(162, 0, 300, 73));
        QCOMPARE(announcement->StaticText2()->geometry(), QRect(12, -1, 276, 78));
        QCOMPARE(announcement->StaticText1()->geometry(), QRect(12, -3, 276, 78));
        QCOMPARE(announcement->StaticText1()->font().pixelSize(), 50);
        QVERIFY(announcement->StaticText1()->font().bold());
        QCOMPARE(announcement->StaticText1()->palette().color(QPalette::WindowText),
                 QColor(0, 199, 0));
        QCOMPARE(announcement->StaticText2()->palette().color(QPalette::WindowText),
                 QColor(0, 61, 0));
        // The bright word lies over its shadow.
        QCOMPARE(announcement->childAt(150, 30), announcement->StaticText1());
        // Clicks anywhere in the window land on the shield or the sheet.
        QCOMPARE(host.childAt(button->geometry().center()), announcement->shield());
        QCOMPARE(host.childAt(entry->geometry().center()), announcement->shield());
        QCOMPARE(host.childAt(300, 30), announcement->StaticText1());
        // The keyboard stays with the announcement.
        QCOMPARE(QApplication::focusWidget(), announcement);
        QTest::keyClick(announcement, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), announcement);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QCOMPARE(entry->text(), QString());
        QVERIFY(host.isActiveWindow());

        QSignalSpy finished(announcement, &CorrectWindow::finished);
        QCOMPARE(announcement->Timer1()->interval(), 5000);
        QVERIFY(announcement->Timer1()->isSingleShot());
        QVERIFY(announcement->Timer1()->isActive());
        announcement->Timer1()->start(0);
        QTRY_COMPARE(finished.count(), 1);
        QTRY_VERIFY(!guard);
        QVERIFY(!CorrectWindow::current());
        QCOMPARE(host.childAt(button->geometry().center()), button);
    }

    void announcementClosesItselfInTime()
    {
        QWidget host;
        host.resize(400, 300);
        host.show();
        QElapsedTimer clock;
        clock.start();
        auto *announcement = new CorrectWindow(&host, 60);
        QSignalSpy finished(announcement, &CorrectWindow::finished);
        QVERIFY(finished.wait(2000));
        QVERIFY(clock.elapsed() >= 55);
        QCOMPARE(finished.count(), 1);
    }

    // Two right answers in a row: each announcement is a new one with the
    // whole duration, and the quiz goes on after each.
    void eachRightAnswerIsAnnounced()
    {
        Globals::globalRandom = std::make_unique<ScriptedRandom>(
            QList<double>{0.0, 1.0 / 53, 2.0 / 53});
        Globals::prefAnnounceCorrectDurationMS = 849;
        C1Window *window = c1Window();
        QPointer<CorrectWindow> first;
        for (int question = 0; question < 2; ++question) {
            QTest::keyClicks(window->responseField(), window->scribe().correctAnswer());
            QTest::keyClick(window->responseField(), Qt::Key_Return);
            CorrectWindow *announcement = window->announcement();
            QVERIFY(announcement);
            QVERIFY(announcement != first.data());
            QCOMPARE(announcement->Timer1()->interval(), 1000);
            QVERIFY(announcement->Timer1()->remainingTime() > 500);
            first = announcement;
            announcement->Timer1()->start(0);
            QTRY_VERIFY(!window->announcement());
            QCOMPARE(Globals::scoreC1, question + 1);
        }
        QCOMPARE(window->scribe().correctAnswer(), QStringLiteral("X2"));
    }

    // While "Correct!" shows, the menu bar follows the blocking
    // preference; afterwards the window's own setting is back.
    void announcementAndTheMenuBar_data()
    {
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("windowBar");
        QTest::newRow("blocking, bar shown") << true << true;
        QTest::newRow("blocking, bar hidden") << true << false;
        QTest::newRow("not blocking, bar shown") << false << true;
    }
    void announcementAndTheMenuBar()
    {
        QFETCH(bool, block);
        QFETCH(bool, windowBar);
        Globals::prefBlockInterface = block;
        C1Window *window = c1Window();
        window->setMenuBarVisible(windowBar);
        QCOMPARE(window->menuBar()->isVisible(), windowBar);
        QTest::keyClicks(window->responseField(), window->scribe().correctAnswer());
        QTest::keyClick(window->responseField(), Qt::Key_Return);
        QVERIFY(window->announcement());
        QCOMPARE(window->menuBar()->isVisible(), !block);
        window->announcement()->Timer1()->start(0);
        QTRY_VERIFY(!window->announcement());
        QCOMPARE(window->menuBar()->isVisible(), windowBar);
        QCOMPARE(window->canvas()->size(), QSize(625, 460));
    }

    void noAnnouncementWhenSwitchedOff()
    {
        Globals::prefAnnounceCorrect = false;
        C1Window *window = c1Window();
        QTest::keyClicks(window->responseField(), window->scribe().correctAnswer());
        QTest::keyClick(window->responseField(), Qt::Key_Return);
        QVERIFY(!window->announcement());
        QVERIFY(!CorrectWindow::current());
        QCOMPARE(Globals::scoreC1, 1);
    }

    // ---- The backdrop ------------------------------------------------------

    void backdropCoversTheScreen()
    {
        BackdropWindow *backdrop = backdropWindow();
        QCOMPARE(backdropWindow(), backdrop);
        QVERIFY(backdrop->isVisible());
        QVERIFY(backdrop->windowState() & Qt::WindowFullScreen);
        QCOMPARE(backdrop->windowTitle(), QStringLiteral("Orvantor's Challenge"));
        QCOMPARE(backdrop->palette().color(QPalette::Window), QColor(0, 0, 0));
        QVERIFY(backdrop->autoFillBackground());
        QCOMPARE(backdrop->grab().toImage().pixelColor(5, 5), QColor(0, 0, 0));

        QPointer<BackdropWindow> old = backdrop;
        closeBackdropWindow();
        QVERIFY(!openBackdropWindow());
        BackdropWindow *fresh = backdropWindow();
        QVERIFY(fresh != old.data());
        QTRY_VERIFY(!old);
    }
};

QTEST_MAIN(TestQuizWindows)
#include "tst_quizwindows.moc"
