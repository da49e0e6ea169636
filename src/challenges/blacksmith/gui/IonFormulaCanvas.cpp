/*
 * Paints an ion formula's laid-out characters onto a transparent image, and shows such an image as
 * the backdrop of a widget that takes neither focus nor mouse. paintIonFormula sizes the image in
 * device pixels from the layout's width and height. It then draws each character bold at that
 * character's own x, baseline and pixel size. ionFormulaTextWidth measures text with the same bold
 * font, so the widths used to lay a formula out match what is painted.
 */
#include "challenges/blacksmith/gui/IonFormulaCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace {

QFont boldAt(const QFont &referenceFont, int pixelSize)
{
    QFont font = referenceFont;
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace

IonFormulaCanvas::IonFormulaCanvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IonFormulaCanvas::setBackdrop(const QImage &picture)
{
    backdrop_ = picture;
    update();
}

void IonFormulaCanvas::clearBackdrop()
{
    // With no backdrop there is nothing to clear, so no repaint is requested.
    if (backdrop_.isNull())
        return;
    backdrop_ = QImage();
    update();
}

void IonFormulaCanvas::paintEvent(QPaintEvent *)
{
    // A null backdrop paints nothing, which leaves the whole widget transparent.
    if (backdrop_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, backdrop_);
}

QImage paintIonFormula(const blacksmith::IonFormulaLayout &layout, const QFont &referenceFont,
                       qreal devicePixelRatio)
{
    // A ratio of zero or below counts as 1. A 100.5 × 20 layout at ratio 2 gives a 201 × 40 image,
    // and qMax keeps an empty layout at 1 × 1.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage picture(qMax(1, qCeil(layout.width * ratio)), qMax(1, qCeil(layout.height * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(layout.ink == blacksmith::Ink::Red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    for (const blacksmith::DrawnCharacter &c : layout.characters) {
        painter.setFont(boldAt(referenceFont, c.pixelSize));
        painter.drawText(QPoint(c.x, c.baseline), c.text);
    }
    return picture;
}

blacksmith::TextWidth ionFormulaTextWidth(const QFont &referenceFont)
{
    // The lambda holds its own copy of the font, so it stays usable after the caller's font is
    // gone.
    return [referenceFont](const QString &text, int pixelSize) {
        return QFontMetricsF(boldAt(referenceFont, pixelSize)).horizontalAdvance(text);
    };
}
