#pragma once

#include "quiz/gui/QuizWindow.h"

class BlacksmithChallenge;
class FormulaCanvas;
class QComboBox;
class QLabel;

// The Blacksmith's challenge window: an ion's formula and charge drawn on a
// canvas and its name asked, or its name shown and its formula typed in a
// SubscriptEditField (digits turn into subscript digits as they are typed)
// with its charge picked from a pop-up menu. A lost formula question shows the formula drawn in red.
// Everything else is the common quiz window.
class C7Window : public QuizWindow
{
    Q_OBJECT

public:
    C7Window();

    BlacksmithChallenge &blacksmith() const { return *blacksmith_; }

    // The window's own controls, by their names.
    QLabel *questionField() const { return questionField_; }
    QLabel *questionHeaderField() const { return questionHeaderField_; }
    QLabel *explanationText() const { return explanationLabel(); }
    FormulaCanvas *explanationCanvas() const { return explanationCanvas_; }
    FormulaCanvas *questionCanvas() const { return questionCanvas_; }
    QComboBox *ionChargePopup() const { return ionChargePopup_; }
    QPushButton *PushButton1() const { return answerButton(); }

protected:
    void renderChallenge() override;

private:
    // Draws an ion formula text ("SO4/2-") in black on the question canvas.
    void displayIonFormulaQuestion(const QString &ionFormula);
    // Draws an ion formula text in red on the explanation canvas.
    void displayIonFormulaExplanation(const QString &ionFormula);

    BlacksmithChallenge *blacksmith_ = nullptr;
    QLabel *questionField_ = nullptr;
    QLabel *questionHeaderField_ = nullptr;
    FormulaCanvas *explanationCanvas_ = nullptr;
    QComboBox *ionChargePopup_ = nullptr;
    FormulaCanvas *questionCanvas_ = nullptr;
};

// The open Blacksmith's window, or a new one (shown, with a new quiz running).
C7Window *c7Window();
