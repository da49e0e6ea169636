#pragma once

#include <QLabel>

// The label of a choice row. A press of the left button on it is taken, so
// the release comes back to it wherever the pointer is then, and the release
// is reported as the row's click: the window presses the row's button.
class ChoiceLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ChoiceLabel(QWidget *parent = nullptr);

signals:
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};
