#include "quiz/gui/CorrectWindow.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

QPointer<CorrectWindow> &currentSlot()
{
    static QPointer<CorrectWindow> slot;
    return slot;
}

QLabel *correctLabel(QWidget *parent, const QColor &colour, int top)
{
    auto *label = new QLabel(QStringLiteral("Correct!"), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = QApplication::font();
    font.setPixelSize(50);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(12, top, 276, 78);
    return label;
}

} // namespace

CorrectWindow::CorrectWindow(QWidget *host, int durationMs) : QWidget(host), host_(host)
{
    // The shield lies over the whole quiz window, under the sheet: a plain
    // widget takes the clicks that would reach the controls below it.
    shield_ = new QWidget(host);
    shield_->setObjectName(QStringLiteral("CorrectWindowShield"));
    shield_->setGeometry(host->rect());
    shield_->show();

    setObjectName(QStringLiteral("CorrectWindow"));
    setFixedSize(300, 73);
    setFocusPolicy(Qt::StrongFocus);

    // The shadow first, the bright word over it, 2 pixels higher.
    staticText2_ = correctLabel(this, QColor(0, 61, 0), -1);
    staticText1_ = correctLabel(this, QColor(0, 199, 0), -3);

    placeOnHost();
    host->installEventFilter(this);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);

    currentSlot() = this;

    timer1_.setSingleShot(true);
    timer1_.setInterval(durationMs);
    connect(&timer1_, &QTimer::timeout, this, &CorrectWindow::Timer1_Action);
    timer1_.start();
}

CorrectWindow::~CorrectWindow()
{
    if (host_)
        host_->removeEventFilter(this);
    delete shield_.data();
}

CorrectWindow *CorrectWindow::current()
{
    return currentSlot().data();
}

void CorrectWindow::Timer1_Action()
{
    hide();
    if (shield_)
        shield_->hide();
    emit finished();
    deleteLater();
}

void CorrectWindow::placeOnHost()
{
    if (!host_)
        return;
    // A sheet hangs from the top edge of its window, centred.
    move((host_->width() - width()) / 2, 0);
    if (shield_)
        shield_->setGeometry(host_->rect());
}

bool CorrectWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == host_ && event->type() == QEvent::Resize)
        placeOnHost();
    return QWidget::eventFilter(watched, event);
}

void CorrectWindow::paintEvent(QPaintEvent *)
{
    // The sheet: the window's own background under a thin frame, a little
    // darker at the bottom where it ends.
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    painter.fillRect(rect(), background);
    painter.setPen(background.darker(150));
    painter.drawRect(rect().adjusted(0, -1, -1, -1));
    painter.setPen(background.darker(120));
    painter.drawLine(1, height() - 2, width() - 2, height() - 2);
}

void CorrectWindow::keyPressEvent(QKeyEvent *event)
{
    // No key dismisses the announcement or reaches the quiz meanwhile.
    event->accept();
}

void CorrectWindow::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

bool CorrectWindow::focusNextPrevChild(bool)
{
    // Tab stays here instead of moving to the quiz's controls.
    return true;
}
