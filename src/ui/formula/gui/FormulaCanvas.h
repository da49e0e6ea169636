#pragma once

#include "ui/formula/FormulaLayout.h"
#include "ui/widgets/gui/DrawingCanvas.h"

#include <QFont>
#include <QImage>
#include <QPointer>

class QPainter;

// Paints a formula's layout with the painter: every character bold in the
// font's family at its own pixel size, in the layout's ink (black or red);
// the arrow character as its shape. Nothing is cleared first.
void paintFormula(QPainter &painter, const formula::FormulaLayout &layout, const QFont &font);

// The layout painted on a new transparent picture of the layout's size. The
// picture holds devicePixelRatio device pixels to a pixel of the layout, so
// it stays sharp on a dense screen.
QImage paintFormula(const formula::FormulaLayout &layout, const QFont &font,
                    qreal devicePixelRatio = 1.0);

// The width of a text drawn bold in the font's family at a pixel size, for
// laying out a formula.
formula::TextWidth formulaTextWidth(const QFont &font);

// A canvas that shows a formula drawn in one style: showFormula lays the
// text out for the canvas's size and the reference font as they are then,
// and shows the drawing until the next showFormula or clearFormula. The
// reference font is the reference widget's (a label of the window) when one
// is set, else the canvas's own; its family is drawn bold and its pixel size
// is the style's base size L. Where nothing is drawn the canvas is
// transparent; it takes neither the focus nor the mouse.
class FormulaCanvas : public DrawingCanvas
{
    Q_OBJECT

public:
    explicit FormulaCanvas(const formula::FormulaStyle &style, QWidget *parent = nullptr);

    const formula::FormulaStyle &style() const { return style_; }
    void setStyle(const formula::FormulaStyle &style) { style_ = style; }

    void setReference(const QWidget *reference) { reference_ = reference; }
    QFont referenceFont() const;

    void showFormula(const QString &text);
    void clearFormula();
    // Follows a window's state: shows the text, or nothing for the empty
    // text; a text shown already stays as it is drawn.
    void setFormula(const QString &text);
    // The text shown; empty when nothing is.
    const QString &formula() const { return formula_; }

    // The layout showFormula would draw for the text now.
    formula::FormulaLayout layoutFor(const QString &text) const;

private:
    formula::FormulaStyle style_;
    QPointer<const QWidget> reference_;
    QString formula_;
};
