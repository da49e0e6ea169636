#include "quiz/gui/QuizResultsWindow.h"

#include "app/gui/Menu.h"
#include "app/gui/Pictures.h"
#include "app/gui/Windows.h"
#include "quiz/ChallengeCatalogue.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/ChallengeWindows.h"
#include "quiz/gui/QuizWindow.h"
#include "quiz/gui/QuitWatch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>

namespace {

QHash<int, QPointer<QuizResultsWindow>> &openWindows()
{
    static QHash<int, QPointer<QuizResultsWindow>> windows;
    return windows;
}

QLabel *scoreLabel(QWidget *parent, int left, int top, int height, int pixelSize, bool wrap)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(wrap);
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // The labels paint their own background over the picture.
    label->setAutoFillBackground(true);
    label->setGeometry(left, top, 274, height);
    return label;
}

} // namespace

QuizResultsWindow::QuizResultsWindow(const quiz::QuizOutcome &outcome)
{
    const int challengeNumber = outcome.challengeNumber;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("c%1ScoreWindow").arg(challengeNumber));
    // A movable modal window without close, minimise or maximise button.
    Windows::setMovableModalFrame(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Results"));

    results_ = new quiz::QuizResults(outcome, this);
    // The menu bar stays while the results are in front.
    Menu::attachTo(this);

    const quiz::ChallengeRow *row = quiz::challengeByNumber(challengeNumber);
    const quiz::ResultsLayout place = row ? row->results : quiz::StandardResults;
    const int width = place.width;
    const int canvasLeft = place.pictureLeft;
    const int labelLeft = place.labelLeft;

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(width, 215);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto *picture = new QLabel(content);
    picture->setObjectName(QStringLiteral("Canvas1"));
    picture->setGeometry(canvasLeft, 0, 304, 167);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setAutoFillBackground(true);
    picture->setFocusPolicy(Qt::NoFocus);
    if (const QPixmap *pixmap = row ? Pictures::byName(row->scorePicture) : nullptr)
        picture->setPixmap(*pixmap);
    canvas1_ = picture;

    // The labels lie inside the picture; their places are the window's.
    staticText1_ = scoreLabel(picture, labelLeft - canvasLeft, 10, 42, 12, true);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setText(results_->heading());
    finalscoreField_ = scoreLabel(picture, labelLeft - canvasLeft, 59, 49, 24, false);
    finalscoreField_->setObjectName(QStringLiteral("finalscoreField"));
    timeElapsedField_ = scoreLabel(picture, labelLeft - canvasLeft, 116, 49, 12, true);
    timeElapsedField_->setObjectName(QStringLiteral("timeElapsedField"));

    // Tab goes from the button made first to the other.
    if (place.menuFirst) {
        pushButton2_ = new QPushButton(QStringLiteral("Menu"), content);
        pushButton1_ = new QPushButton(QStringLiteral("Try Again"), content);
    } else {
        pushButton1_ = new QPushButton(QStringLiteral("Try Again"), content);
        pushButton2_ = new QPushButton(QStringLiteral("Menu"), content);
    }
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(place.tryAgainLeft, 179, 90, 20);
    pushButton2_->setObjectName(QStringLiteral("PushButton2"));
    pushButton2_->setGeometry(161, 179, 90, 20);
    pushButton2_->setDefault(true);
    pushButton2_->setFocus(Qt::OtherFocusReason);

    connect(pushButton1_, &QPushButton::clicked, this, &QuizResultsWindow::PushButton1_Action);
    connect(pushButton2_, &QPushButton::clicked, this, &QuizResultsWindow::PushButton2_Action);
    connect(results_, &quiz::QuizResults::tryAgainRequested, this, &QuizResultsWindow::tryAgain);
    connect(results_, &quiz::QuizResults::menuRequested, this, &QuizResultsWindow::backToMenu);

    openWindows().insert(challengeNumber, this);
    QuitWatch::watch();
    // The help and the about box stay usable over it.
    Windows::registerModalWindow(this);

    // The window's opening: the texts, then the record, from the same
    // elapsed time.
    results_->open();
    staticText1_->setText(results_->heading());
    finalscoreField_->setText(results_->finalScore());
    timeElapsedField_->setText(results_->timeElapsed());
}

QuizResultsWindow::~QuizResultsWindow()
{
    detach();
}

QuizResultsWindow *QuizResultsWindow::openWindow(int challengeNumber)
{
    return openWindows().value(challengeNumber).data();
}

void QuizResultsWindow::detach()
{
    auto it = openWindows().find(challengeNumber());
    if (it != openWindows().end() && (it->isNull() || it->data() == this))
        openWindows().erase(it);
}

void QuizResultsWindow::PushButton1_Action()
{
    results_->tryAgain();
}

void QuizResultsWindow::PushButton2_Action()
{
    results_->menu();
}

void QuizResultsWindow::tryAgain(bool hideMenuBar)
{
    const int number = challengeNumber();
    if (QuizWindow *finished = QuizWindow::openWindow(number))
        finished->close();
    if (!closing_)
        close();
    // A new window runs a new quiz; the backdrop, if any, stays behind it.
    if (QuizWindow *next = challengeWindow(number)) {
        next->setMenuBarVisible(!hideMenuBar);
        next->show();
        next->raise();
        next->activateWindow();
    }
}

void QuizResultsWindow::backToMenu()
{
    showStartWindow();
    // The backdrop goes whenever it is open, whatever the blocking
    // preference says now: it may have been changed during the quiz, and
    // nothing else would ever close the backdrop.
    closeBackdropWindow();
    if (QuizWindow *finished = QuizWindow::openWindow(challengeNumber()))
        finished->close();
    if (!closing_)
        close();
}

void QuizResultsWindow::showEvent(QShowEvent *event)
{
    // Opens in the middle of the screen, over the quiz it ends.
    if (!placed_) {
        placed_ = true;
        Windows::centreOnScreen(this, startWindowScreen());
    }
    QMainWindow::showEvent(event);
}

void QuizResultsWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Windows::undoMinimise(this);
}

void QuizResultsWindow::closeEvent(QCloseEvent *event)
{
    if (!closing_) {
        closing_ = true;
        // A close from the window manager acts as "Menu" (the buttons have
        // already run when they close the window); a quitting program just
        // lets the window go.
        if (!QuitWatch::isQuitting())
            results_->closeRequested();
    }
    event->accept();
    detach();
}

void QuizResultsWindow::keyPressEvent(QKeyEvent *event)
{
    // Return clicks "Menu", the default button.
    if (QuizWindow::pressesDefaultButton(event)) {
        pushButton2_->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

namespace {

QuizResultsWindow *bringToFront(QuizResultsWindow *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

QuizResultsWindow *showResultsWindow(const quiz::QuizOutcome &outcome)
{
    if (QuizResultsWindow *open = QuizResultsWindow::openWindow(outcome.challengeNumber))
        return bringToFront(open);
    if (!quiz::isChallengeNumber(outcome.challengeNumber))
        return nullptr;
    return bringToFront(new QuizResultsWindow(outcome));
}

QuizResultsWindow *showResultsWindow(int challengeNumber)
{
    if (QuizResultsWindow *open = QuizResultsWindow::openWindow(challengeNumber))
        return bringToFront(open);
    const std::optional<quiz::QuizOutcome> outcome = quiz::currentOutcome(challengeNumber);
    return outcome ? bringToFront(new QuizResultsWindow(*outcome)) : nullptr;
}

QuizResultsWindow *c1ScoreWindow()
{
    return showResultsWindow(1);
}

QuizResultsWindow *c2ScoreWindow()
{
    return showResultsWindow(2);
}

QuizResultsWindow *c3ScoreWindow()
{
    return showResultsWindow(3);
}

QuizResultsWindow *c5ScoreWindow()
{
    return showResultsWindow(5);
}

QuizResultsWindow *c6ScoreWindow()
{
    return showResultsWindow(6);
}

QuizResultsWindow *c7ScoreWindow()
{
    return showResultsWindow(7);
}
