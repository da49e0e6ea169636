#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;

// The "Correct!" announcement: a 300 x 73 sheet at the top of a quiz window
// with the word in large green letters over a dark green shadow. It covers
// the quiz window's controls with a transparent shield and keeps the
// keyboard focus, so nothing of the quiz can be used while it shows; it is
// a child of the quiz window, so the quiz window stays the active window and
// its clock keeps running. It closes itself when its single-shot timer
// fires (nothing else closes it), emits finished() and goes.
class CorrectWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows the announcement over host (the quiz window's central widget)
    // and starts its countdown of durationMs.
    CorrectWindow(QWidget *host, int durationMs);
    ~CorrectWindow() override;

    QLabel *StaticText1() const { return staticText1_; }
    QLabel *StaticText2() const { return staticText2_; }
    QTimer *Timer1() { return &timer1_; }
    // The widget that keeps clicks away from the quiz's controls.
    QWidget *shield() const { return shield_; }

    // The announcement showing now, nullptr when none does.
    static CorrectWindow *current();

signals:
    // The announcement has closed itself; the quiz goes on.
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Timer1_Action();
    void placeOnHost();

    QPointer<QWidget> host_;
    QPointer<QWidget> shield_;
    QLabel *staticText2_ = nullptr;
    QLabel *staticText1_ = nullptr;
    QTimer timer1_;
};
