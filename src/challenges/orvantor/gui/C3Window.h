#pragma once

#include "quiz/gui/QuizWindow.h"

#include <array>

class ChoiceLabel;
class OrvantorChallenge;
class QLabel;

// Orvantor's challenge window: a multiple-choice question from the easy,
// medium or wizard bank, its difficulty in the level's colour, up to five
// choice rows (a small button and the choice's label beside it; a click on
// the label presses the button), the hint after a counted wrong guess and,
// once a question is lost, its explanation in red with the right choice
// marked in red and Continue. There is no answer entry: the answer button
// shows only as Continue, and Return presses it only then.
class C3Window : public QuizWindow
{
    Q_OBJECT

public:
    static constexpr int RowCount = 5;

    C3Window();

    OrvantorChallenge &orvantor() const { return *orvantor_; }

    // The window's own controls, by their names.
    QLabel *questionField() const { return questionField_; }
    QLabel *hintField() const { return hintField_; }
    QLabel *explanationField() const { return explanationLabel(); }
    QLabel *difficultyField() const { return difficultyField_; }
    QPushButton *PushButton1() const { return answerButton(); }
    QPushButton *PushA() const { return buttons_[0]; }
    QPushButton *PushB() const { return buttons_[1]; }
    QPushButton *PushC() const { return buttons_[2]; }
    QPushButton *PushD() const { return buttons_[3]; }
    QPushButton *PushE() const { return buttons_[4]; }
    QLabel *aStatic() const;
    QLabel *bStatic() const;
    QLabel *cStatic() const;
    QLabel *dStatic() const;
    QLabel *eStatic() const;
    // Row 0 (A) to 4 (E).
    QPushButton *choiceButton(int row) const { return buttons_.at(row); }
    QLabel *choiceLabel(int row) const;

protected:
    void renderChallenge() override;

private:
    // The keyboard goes to the first choice of a question.
    void focusFirstChoice();

    OrvantorChallenge *orvantor_ = nullptr;
    QLabel *questionField_ = nullptr;
    QLabel *hintField_ = nullptr;
    QLabel *difficultyField_ = nullptr;
    std::array<QPushButton *, RowCount> buttons_{};
    std::array<ChoiceLabel *, RowCount> labels_{};
    // What the last render showed, to see a new question or a reveal come.
    int shownRemaining_ = -1;
    quiz::QuizEngine::Phase shownPhase_ = quiz::QuizEngine::Phase::Idle;
};

// The open Orvantor's window, or a new one (shown, with a new quiz running).
C3Window *c3Window();
