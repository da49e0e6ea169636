#pragma once

#include "challenges/apothecary/Equation.h"
#include "quiz/gui/QuizWindow.h"

#include <array>

class ApothecaryChallenge;
class FormulaCanvas;
class QFrame;
class QLabel;
class SelectEditField;

// The Apothecary's challenge window: an equation's species drawn on up to
// six canvases, reactants in the upper row and products in the lower, each
// with a coefficient box in front of it. The boxes are the answer; the
// common answer entry stays hidden. Box k and canvas k show only while the
// equation has a species for them. A hint fills one box in black; a reveal
// fills every box of the equation in red, a coefficient the box cannot hold
// at its laid-out size shown smaller rather than cut. Everything else is the
// common quiz window.
class C6Window : public QuizWindow
{
    Q_OBJECT

public:
    C6Window();

    ApothecaryChallenge &apothecary() const { return *apothecary_; }

    // The window's own controls, by their names.
    QLabel *questionField() const { return questionField_; }
    QLabel *explanationField() const { return explanationLabel(); }
    QLabel *difficultyField() const { return difficultyField_; }
    QFrame *Separator1() const { return separator1_; }
    QPushButton *PushButton1() const { return answerButton(); }
    // Box and canvas k, from 0 to 5; nullptr for any other index.
    SelectEditField *numberField(int k) const;
    FormulaCanvas *symbolCanvas(int k) const;

    // Draws a species text on the canvas of a position from 1 to 6 (the
    // canvas position - 1). Any other position draws nothing and says so.
    void displayFormula(const QString &text, int position);

    // The text of the message for a position without a canvas.
    static QString missingLocationText(int index);

protected:
    void renderChallenge() override;

private:
    class NumberField;

    ApothecaryChallenge *apothecary_ = nullptr;
    QLabel *questionField_ = nullptr;
    QLabel *difficultyField_ = nullptr;
    QFrame *separator1_ = nullptr;
    std::array<NumberField *, apothecary::BoxCount> numberFields_{};
    std::array<FormulaCanvas *, apothecary::BoxCount> symbolCanvases_{};
    // A new equation puts the keyboard into its first box once the boxes
    // show.
    bool boxFocusPending_ = false;
};

// The open Apothecary's window, or a new one (shown, with a new quiz
// running).
C6Window *c6Window();
