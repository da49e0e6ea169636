/*
 * BevelButton draws the style's bevel panel, sunken while pressed and raised otherwise, with a
 * picture it does not own centred on it. Canvas paints its own pixmap at the corner and turns
 * presses and releases into signals with integer coordinates.
 */
#include "ui/widgets/gui/PictureControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

BevelButton::BevelButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // WA_Hover makes hover changes repaint, so the bevel is drawn with the style's mouse-over
    // state.
    setAttribute(Qt::WA_Hover);
}

void BevelButton::setPicture(const QPixmap *picture)
{
    picture_ = picture;
    emit pictureAssigned();
    update();
}

void BevelButton::setPictureOffset(int dx, int dy)
{
    offset_ = QPoint(dx, dy);
    update();
}

QSize BevelButton::sizeHint() const
{
    // The picture's device-independent size plus 4 pixels on each side: a 100 by 80 picture gives
    // 108 by 88.
    return picture_ ? picture_->deviceIndependentSize().toSize() + QSize(8, 8) : QSize(32, 32);
}

void BevelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
    if (picture_ && !picture_->isNull()) {
        const QSize size = picture_->deviceIndependentSize().toSize();
        // Integer halving: a 100 by 80 picture on a 118 by 101 button lands at (9, 10); with the
        // offset (0, 5) and the button held down it lands at (10, 16).
        QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
        at += offset_;
        if (isDown())
            at += QPoint(1, 1);
        painter.drawPixmap(at, *picture_);
    }
}

void BevelButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    emit mouseEntered();
}

void BevelButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    emit mouseExited();
}

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QPixmap &picture)
{
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (backdrop_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, backdrop_);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The floating-point position is rounded to the nearest pixel; it is relative to the canvas
    // and, for a release outside it, can lie beyond its bounds or be negative.
    emit mousePressed(event->position().toPoint().x(), event->position().toPoint().y());
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseReleased(event->position().toPoint().x(), event->position().toPoint().y());
}
