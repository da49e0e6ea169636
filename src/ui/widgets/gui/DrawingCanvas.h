#pragma once

#include <QImage>
#include <QWidget>

// A canvas that shows one drawn picture as its backdrop and nothing else.
// Where it shows no picture it is transparent, so the controls beneath show
// through; it takes neither the focus nor the mouse. (Canvas, in
// PictureControls.h, is the one that takes mouse presses.)
class DrawingCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingCanvas(QWidget *parent = nullptr);

    void setBackdrop(const QImage &picture);
    void clearBackdrop();
    // The picture shown; a null image when none is.
    const QImage &backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage backdrop_;
};
