/*
 * Draws formula layouts with Qt and puts them on a canvas. FormulaCanvas::layoutFor measures text
 * with formulaTextWidth in the reference font and hands it to layoutFormula; showFormula paints
 * that layout into an image with paintFormula and sets it as the canvas backdrop, while setFormula
 * skips repainting a text already drawn.
 */
#include "ui/formula/gui/FormulaCanvas.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <QtMath>

namespace {

QFont boldAt(const QFont &font, int pixelSize)
{
    QFont bold = font;
    bold.setPixelSize(pixelSize);
    bold.setBold(true);
    return bold;
}

QColor inkColour(formula::Ink ink)
{
    return ink == formula::Ink::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

} // namespace

void paintFormula(QPainter &painter, const formula::FormulaLayout &layout, const QFont &font)
{
    const QColor colour = inkColour(layout.ink);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(colour);
    for (const formula::DrawnCharacter &c : layout.characters) {
        if (c.arrow) {
            painter.fillRect(formula::arrowBar(c.x), colour);
            const std::array<QPoint, 3> head = formula::arrowHead(c.x);
            // A nested save lets the head be filled without an outline while the pen keeps the ink
            // for the text that follows.
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(QPolygon({head[0], head[1], head[2]}));
            painter.restore();
            continue;
        }
        painter.setFont(boldAt(font, c.pixelSize));
        painter.drawText(QPoint(c.x, c.baseline), c.text);
    }
    painter.restore();
}

QImage paintFormula(const formula::FormulaLayout &layout, const QFont &font,
                    qreal devicePixelRatio)
{
    // A ratio of zero or below is taken as 1; the size is rounded up and kept at least 1 pixel
    // each way, so a layout 101 wide at ratio 1.5 gives 152 device pixels and an empty layout
    // still gives a usable picture.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage picture(qMax(1, qCeil(layout.width * ratio)), qMax(1, qCeil(layout.height * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintFormula(painter, layout, font);
    return picture;
}

formula::TextWidth formulaTextWidth(const QFont &font)
{
    // The font is captured by value, so later changes to the reference widget's font do not reach
    // a width function already made.
    return [font](const QString &text, int pixelSize) {
        return QFontMetricsF(boldAt(font, pixelSize)).horizontalAdvance(text);
    };
}

FormulaCanvas::FormulaCanvas(const formula::FormulaStyle &style, QWidget *parent)
    : DrawingCanvas(parent), style_(style)
{
}

QFont FormulaCanvas::referenceFont() const
{
    return reference_ ? reference_->font() : font();
}

formula::FormulaLayout FormulaCanvas::layoutFor(const QString &text) const
{
    const QFont reference = referenceFont();
    // A font set in points reports a pixel size of -1, so the pixel size Qt resolves for it is
    // used instead.
    const int base = reference.pixelSize() > 0 ? reference.pixelSize()
                                               : QFontInfo(reference).pixelSize();
    return formula::layoutFormula(text, formula::FormulaFrame{width(), height(), base}, style_,
                                  formulaTextWidth(reference));
}

void FormulaCanvas::showFormula(const QString &text)
{
    formula_ = text;
    setBackdrop(paintFormula(layoutFor(text), referenceFont(), devicePixelRatioF()));
}

void FormulaCanvas::clearFormula()
{
    formula_.clear();
    clearBackdrop();
}

void FormulaCanvas::setFormula(const QString &text)
{
    // A text already shown is left alone unless its picture has gone null, in which case it is
    // drawn again.
    if (text == formula_ && (text.isEmpty() || !backdrop().isNull()))
        return;
    if (text.isEmpty())
        clearFormula();
    else
        showFormula(text);
}
