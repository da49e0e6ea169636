#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>

// A picture button without a caption: a bevelled panel with its picture
// centred (moved by an offset when asked), reporting the pointer's entry and
// exit. It never takes the keyboard focus.
class BevelButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit BevelButton(QWidget *parent = nullptr);

    // The picture shown, by identity: the very object given (nullptr for
    // none). The button does not own it.
    void setPicture(const QPixmap *picture);
    const QPixmap *picture() const { return picture_; }

    // Moves the picture from the centre by (dx, dy) pixels.
    void setPictureOffset(int dx, int dy);

    QSize sizeHint() const override;

signals:
    void mouseEntered();
    void mouseExited();
    // Emitted at every assignment of a picture, the same one included.
    void pictureAssigned();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    const QPixmap *picture_ = nullptr;
    QPoint offset_;
};

// A drawing surface that shows a backdrop picture at its top-left corner. A
// press on it is taken, so the release comes to it wherever the pointer is.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    void setBackdrop(const QPixmap &picture);
    const QPixmap &backdrop() const { return backdrop_; }

signals:
    void mousePressed(int x, int y);
    void mouseReleased(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap backdrop_;
};
