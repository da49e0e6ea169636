/*
 * Holds a QImage and paints it at the widget's top-left corner; with no image paintEvent paints
 * nothing, and clearBackdrop repaints only when an image was shown.
 */
#include "ui/widgets/gui/DrawingCanvas.h"

#include <QPainter>

DrawingCanvas::DrawingCanvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawingCanvas::setBackdrop(const QImage &picture)
{
    backdrop_ = picture;
    update();
}

void DrawingCanvas::clearBackdrop()
{
    if (backdrop_.isNull())
        return;
    backdrop_ = QImage();
    update();
}

void DrawingCanvas::paintEvent(QPaintEvent *)
{
    if (backdrop_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, backdrop_);
}
