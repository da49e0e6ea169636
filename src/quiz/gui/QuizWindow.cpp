#include "quiz/gui/QuizWindow.h"

#include "app/gui/Windows.h"
#include "quiz/gui/ChallengeWindows.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "quiz/gui/QuitWatch.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The open challenge windows by challenge number.
QHash<int, QPointer<QuizWindow>> &openWindows()
{
    static QHash<int, QPointer<QuizWindow>> windows;
    return windows;
}

QLabel *readout(QWidget *parent, const QString &designText)
{
    auto *label = new QLabel(designText, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

} // namespace

QuizWindow::QuizWindow(std::unique_ptr<quiz::QuizChallenge> challenge, QLineEdit *responseField,
                       QWidget *parent)
    : QMainWindow(parent), challenge_(std::move(challenge))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A movable modal window without close, minimise or maximise button.
    Windows::setMovableModalFrame(this);
    setWindowModality(Qt::ApplicationModal);

    engine_ = new quiz::QuizEngine(*challenge_, this);
    challengeNumber_ = engine_->challengeNumber();
    setWindowTitle(engine_->windowTitle());

    canvas_ = new QWidget(this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    setCentralWidget(canvas_);
    // The window follows its content's fixed size (and its menu bar's).
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    responseField_ = responseField ? responseField : new QLineEdit;
    responseField_->setParent(canvas_);
    responseField_->setObjectName(QStringLiteral("responseField"));
    responseField_->setText(QStringLiteral("response"));
    // Text entered with the keyboard or pasted, as the field holds it once
    // every handler of the change has run (a field may rewrite what came in).
    connect(responseField_, &QLineEdit::textChanged, engine_,
            [this] { engine_->setEntryText(responseField_->text()); });

    answerButton_ = new QPushButton(QStringLiteral("Check"), canvas_);
    answerButton_->setObjectName(QStringLiteral("PushButton1"));
    answerButton_->setDefault(true);
    // Clicking the button leaves the keyboard in the answer entry.
    answerButton_->setFocusPolicy(Qt::TabFocus);
    connect(answerButton_, &QPushButton::clicked, engine_, &quiz::QuizEngine::pressAnswerButton);

    remainingField_ = readout(canvas_, QStringLiteral("N questions remaining"));
    remainingField_->setObjectName(QStringLiteral("remainingField"));
    guessField_ = readout(canvas_, QStringLiteral("N guesses remaining"));
    guessField_->setObjectName(QStringLiteral("GuessField"));
    timeLimitBar_ = new QProgressBar(canvas_);
    timeLimitBar_->setObjectName(QStringLiteral("TimeLimitBar"));
    timeLimitBar_->setRange(0, 100);
    timeLimitBar_->setValue(0);
    timeLimitBar_->setTextVisible(false);
    timeLimitReadout_ = readout(canvas_, QStringLiteral("N seconds remaining"));
    timeLimitReadout_->setObjectName(QStringLiteral("TimeLimitReadout"));
    soFarField_ = readout(canvas_, QStringLiteral("N/N current score"));
    soFarField_->setObjectName(QStringLiteral("soFarField"));

    explanationLabel_ = new QLabel(QStringLiteral("The correct answer was:"), canvas_);
    explanationLabel_->setTextFormat(Qt::PlainText);
    explanationLabel_->setWordWrap(true);
    explanationLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(explanationLabel_, Red);
    explanationLabel_->hide();

    connect(&questionTimer_, &QTimer::timeout, engine_, &quiz::QuizEngine::questionTick);
    connect(&quizTimer_, &QTimer::timeout, engine_, &quiz::QuizEngine::quizTick);
    // A clock that another window stopped part-way through a second runs
    // that second out first when it goes on, so neither the time away nor
    // the time in front before it is lost.
    connect(engine_, &quiz::QuizEngine::questionTimerStarted, &questionTimer_,
            &SecondsTimer::startAfresh);
    connect(engine_, &quiz::QuizEngine::questionTimerResumed, &questionTimer_,
            &SecondsTimer::resume);
    connect(engine_, &quiz::QuizEngine::questionTimerStopped, &questionTimer_,
            &SecondsTimer::pause);
    // The quiz clock starts once a quiz; every later start goes on.
    connect(engine_, &quiz::QuizEngine::quizTimerStarted, &quizTimer_, &SecondsTimer::resume);
    connect(engine_, &quiz::QuizEngine::quizTimerStopped, &quizTimer_, &SecondsTimer::pause);

    connect(engine_, &quiz::QuizEngine::changed, this, &QuizWindow::render);
    connect(engine_, &quiz::QuizEngine::entryTextReset, this, &QuizWindow::resetEntry);
    // Each question starts with the keyboard in the answer entry; a window
    // whose answers are given otherwise (its entry hidden) keeps its focus.
    connect(engine_, &quiz::QuizEngine::entryFocusRequested, this, [this] {
        if (responseField_->isVisibleTo(this) && responseField_->isEnabled())
            responseField_->setFocus(Qt::OtherFocusReason);
    });
    connect(engine_, &quiz::QuizEngine::announcementRequested, this,
            &QuizWindow::showAnnouncement);
    connect(engine_, &quiz::QuizEngine::resultsRequested, this, &QuizWindow::showResults);
    // Told once the window is up, not from inside its opening.
    connect(engine_, &quiz::QuizEngine::questionFailed, this, &QuizWindow::showQuestionFailure,
            Qt::QueuedConnection);

    // The shared menu bar; its shortcuts work while the bar is hidden. It
    // starts as the launchers set it (hidden while the quiz blocks the
    // interface), so the window has its final size when it is placed.
    Menu::attachTo(this);
    setMenuBarVisible(!engine_->settings().blockInterface);

    openWindows().insert(challengeNumber_, this);
    QuitWatch::watch();
    // The help and the about box stay usable over it.
    Windows::registerModalWindow(this);
}

QuizWindow::~QuizWindow()
{
    auto it = openWindows().find(challengeNumber_);
    if (it != openWindows().end() && (it->isNull() || it->data() == this))
        openWindows().erase(it);
    // The engine refers to the challenge, which goes before the window's
    // children do: the engine goes first.
    delete engine_;
    engine_ = nullptr;
}

CorrectWindow *QuizWindow::announcement() const
{
    return announcement_.data();
}

QuizWindow *QuizWindow::openWindow(int challengeNumber)
{
    return openWindows().value(challengeNumber).data();
}

void QuizWindow::place(QWidget *control, int left, int top, int width, int height, int pixelSize,
                       bool bold)
{
    control->setGeometry(left, top, width, height);
    if (pixelSize > 0) {
        QFont font = QApplication::font();
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        control->setFont(font);
    }
}

void QuizWindow::setTextColour(QWidget *control, const QColor &colour, QPalette::ColorRole role)
{
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    control->setPalette(palette);
}

void QuizWindow::setWhiteBackground(QWidget *control)
{
    setTextColour(control, Qt::white, QPalette::Base);
}

void QuizWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window's opening: every window instance runs one quiz.
    if (!opened_) {
        opened_ = true;
        Windows::centreOnScreen(this, startWindowScreen());
        responseField_->setFocus(Qt::OtherFocusReason);
        engine_->initializeQuiz();
    }
}

void QuizWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Some window managers offer to minimise the window though it asks for
    // no such button; the quiz would be gone, the rest blocked.
    if (event->type() == QEvent::WindowStateChange)
        Windows::undoMinimise(this);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        wasActive_ = true;
        engine_->activate();
        return;
    }
    if (!wasActive_)
        return;
    // A window that was hidden as this one came up (the start window) can
    // receive a late activation from the window system; a hidden window is
    // not in front of anything, so the quiz window takes the front back.
    if (QWidget *active = QApplication::activeWindow(); active && !active->isVisible()) {
        activateWindow();
        return;
    }
    // Another window (the results, a message, another program) came to the
    // front: the clocks stop until this window is in front again.
    wasActive_ = false;
    engine_->deactivate();
}

void QuizWindow::closeEvent(QCloseEvent *event)
{
    // A close from the window manager stops the quiz instead; the window
    // closes once its results window closes it, or when the program quits.
    if (!QuitWatch::isQuitting() && !engine_->closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
    questionTimer_.stop();
    quizTimer_.stop();
    // Gone for the accessors at once, though Qt deletes it only later.
    auto it = openWindows().find(challengeNumber_);
    if (it != openWindows().end() && it->data() == this)
        openWindows().erase(it);
}

bool QuizWindow::pressesDefaultButton(const QKeyEvent *event)
{
    // Return alone, or Enter on the keypad, which always comes with the
    // keypad modifier.
    if (event->key() == Qt::Key_Return)
        return event->modifiers() == Qt::NoModifier;
    if (event->key() == Qt::Key_Enter)
        return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return false;
}

void QuizWindow::keyPressEvent(QKeyEvent *event)
{
    // Return presses the answer button, the window's default button.
    if (pressesDefaultButton(event) && answerButton_->isVisible() && answerButton_->isEnabled()
        && !announcement_) {
        answerButton_->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void QuizWindow::stopQuizNow()
{
    engine_->stopQuizNow();
}

QAction *QuizWindow::stopQuizNowAction()
{
    return Menu::item(QStringLiteral("QuizStopQuizNow"));
}

void QuizWindow::enableMenuItems()
{
    // Not while the announcement holds the quiz, nor once the results show.
    if (engine_->canStopQuiz())
        Menu::enable(QStringLiteral("QuizStopQuizNow"));
}

bool QuizWindow::menuAction(const QString &itemName)
{
    if (itemName != QLatin1String("QuizStopQuizNow"))
        return false;
    stopQuizNow();
    return true;
}

void QuizWindow::setMenuBarVisible(bool visible)
{
    menuBarVisible_ = visible;
    applyMenuBarVisible(visible);
}

void QuizWindow::applyMenuBarVisible(bool visible)
{
    Menu::setMenuBarVisible(this, visible);
}

void QuizWindow::render()
{
    const quiz::QuizEngine &e = *engine_;
    setWindowTitle(e.windowTitle());

    remainingField_->setText(e.remainingText());
    guessField_->setText(e.guessText());
    guessField_->setVisible(e.isGuessReadoutVisible());

    timeLimitReadout_->setText(e.timeReadoutText());
    timeLimitReadout_->setVisible(e.isTimeLimitVisible());
    timeLimitBar_->setVisible(e.isTimeLimitVisible());
    // A hand-edited time limit below 0 leaves nothing to show on the bar.
    const int maximum = qMax(0, e.timeBarMaximum());
    timeLimitBar_->setRange(0, maximum);
    timeLimitBar_->setValue(qBound(0, e.timeBarValue(), maximum));

    soFarField_->setText(e.scoreReadoutText());

    responseField_->setEnabled(e.isEntryEnabled());
    setTextColour(responseField_, e.isEntryMarked() ? Red : Black, QPalette::Text);

    explanationLabel_->setText(e.explanationText());
    explanationLabel_->setVisible(e.isExplanationVisible());

    answerButton_->setText(e.answerButtonCaption());
    answerButton_->setVisible(e.isAnswerButtonVisible());

    renderChallenge();
}

void QuizWindow::resetEntry(const QString &text)
{
    // The engine already holds this text; the field's own change signal
    // repeats it harmlessly.
    responseField_->setText(text);
    responseField_->setCursorPosition(text.size());
}

void QuizWindow::showAnnouncement(int durationMs)
{
    focusBeforeAnnouncement_ = canvas_->focusWidget();
    // While the announcement shows, the menu bar follows the blocking
    // preference; afterwards the window's own setting is back.
    applyMenuBarVisible(engine_->announcementKeepsMenuBar());
    announcement_ = new CorrectWindow(canvas_, durationMs);
    connect(announcement_, &CorrectWindow::finished, this, &QuizWindow::announcementClosed);
}

void QuizWindow::announcementClosed()
{
    announcement_ = nullptr;
    applyMenuBarVisible(menuBarVisible_);
    if (focusBeforeAnnouncement_)
        focusBeforeAnnouncement_->setFocus(Qt::OtherFocusReason);
    else
        responseField_->setFocus(Qt::OtherFocusReason);
    engine_->announcementFinished();
}

void QuizWindow::showQuestionFailure(const QString &message)
{
    // Stop Quiz Now may have ended the quiz before the message came up.
    if (engine_->phase() != quiz::QuizEngine::Phase::Stalled)
        return;
    showMessage(message);
}

void QuizWindow::showMessage(const QString &text)
{
    QMessageBox box(this);
    box.setWindowTitle(QStringLiteral("Orvantor's Challenge"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QuizWindow::showResults(const quiz::QuizOutcome &outcome)
{
    // Makes the results window (which shows the outcome and has it
    // recorded) or brings an open one to the front.
    showResultsWindow(outcome);
}
