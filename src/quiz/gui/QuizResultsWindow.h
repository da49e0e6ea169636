#pragma once

#include "quiz/QuizResults.h"

#include <QMainWindow>

class QLabel;
class QPushButton;

// The results window that ends a quiz, one class for all six challenges:
// the challenge's results picture with the heading, the score and the
// total time over it, and "Try Again" and "Menu". Its picture and the few
// places where the six differ come from the challenge catalogue. Making the
// window fills the texts from the quiz's outcome and has it recorded (once
// per quiz: the recorder skips a score already stored); bringing an open one
// to the front does neither.
//
// A close from the window manager acts as "Menu".
class QuizResultsWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit QuizResultsWindow(const quiz::QuizOutcome &outcome);
    ~QuizResultsWindow() override;

    int challengeNumber() const { return results_->challengeNumber(); }
    quiz::QuizResults &results() { return *results_; }

    // The controls, by their names.
    QWidget *Canvas1() const { return canvas1_; }
    QLabel *StaticText1() const { return staticText1_; }
    QLabel *finalscoreField() const { return finalscoreField_; }
    QLabel *timeElapsedField() const { return timeElapsedField_; }
    QPushButton *PushButton1() const { return pushButton1_; }
    QPushButton *PushButton2() const { return pushButton2_; }

    // The open results window of a challenge, nullptr when none is open.
    static QuizResultsWindow *openWindow(int challengeNumber);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PushButton1_Action();
    void PushButton2_Action();
    void tryAgain(bool hideMenuBar);
    void backToMenu();
    void detach();

    quiz::QuizResults *results_ = nullptr;
    QWidget *canvas1_ = nullptr;
    QLabel *staticText1_ = nullptr;
    QLabel *finalscoreField_ = nullptr;
    QLabel *timeElapsedField_ = nullptr;
    QPushButton *pushButton1_ = nullptr;
    QPushButton *pushButton2_ = nullptr;
    bool closing_ = false;
    bool placed_ = false;
};

// The results window of the outcome's challenge: the open one, brought to
// the front, or a new one (which shows and records the outcome). nullptr for
// a number that is not a challenge's. A challenge window calls it when its
// quiz ends.
QuizResultsWindow *showResultsWindow(const quiz::QuizOutcome &outcome);
// The same, reached by the challenge number alone: a new window shows the
// outcome as the shared state holds it now (quiz::currentOutcome).
QuizResultsWindow *showResultsWindow(int challengeNumber);

QuizResultsWindow *c1ScoreWindow();
QuizResultsWindow *c2ScoreWindow();
QuizResultsWindow *c3ScoreWindow();
QuizResultsWindow *c5ScoreWindow();
QuizResultsWindow *c6ScoreWindow();
QuizResultsWindow *c7ScoreWindow();
