#pragma once

#include "challenges/blacksmith/IonFormulaLayout.h"

#include <QImage>
#include <QWidget>

// A canvas that shows one picture as its backdrop and nothing else. Where
// it shows no picture it is transparent, so the controls beneath show
// through; it takes neither the focus nor the mouse.
class IonFormulaCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit IonFormulaCanvas(QWidget *parent = nullptr);

    void setBackdrop(const QImage &picture);
    void clearBackdrop();
    // The picture shown; a null image when none is.
    const QImage &backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage backdrop_;
};

// Paints an ion formula's layout on a new transparent picture of the
// layout's size: every character bold in the reference font's family at
// its own pixel size, black or red. The picture holds devicePixelRatio
// device pixels to a pixel of the layout, so it stays sharp on a dense
// screen.
QImage paintIonFormula(const blacksmith::IonFormulaLayout &layout, const QFont &referenceFont,
                       qreal devicePixelRatio = 1.0);

// The width of a text drawn bold in the reference font's family at a pixel
// size, for laying out a formula.
blacksmith::TextWidth ionFormulaTextWidth(const QFont &referenceFont);
