#pragma once

#include "quiz/gui/QuizWindow.h"

class ApprenticeChallenge;
class FormulaCanvas;
class QComboBox;
class QLabel;

// The Apprentice's challenge window: a compound's formula drawn on a canvas
// and its name asked, or its name shown and its formula typed in a
// SubscriptEditField (digits turn into subscript digits as they are typed
// or pasted). Two word-list pop-ups put a name together in the answer
// entry. A lost formula question shows the formula drawn in red below the
// explanation's first line. Everything else is the common quiz window.
class C2Window : public QuizWindow
{
    Q_OBJECT

public:
    C2Window();

    ApprenticeChallenge &apprentice() const { return *apprentice_; }

    // The window's own controls, by their names.
    QWidget *OSXRedrawFixCanvas() const { return redrawFixCanvas_; }
    QComboBox *easySpellA() const { return easySpellA_; }
    QComboBox *easySpellB() const { return easySpellB_; }
    QLabel *questionField() const { return questionField_; }
    FormulaCanvas *questionCanvas() const { return questionCanvas_; }
    QPushButton *pushButton1() const { return answerButton(); }
    QLabel *questionHeaderField() const { return questionHeaderField_; }
    QLabel *explanationField() const { return explanationLabel(); }
    FormulaCanvas *explanationCanvas() const { return explanationCanvas_; }

protected:
    void renderChallenge() override;

private:
    // Draws a formula (plain digits) in black on the question canvas; the
    // empty text leaves it blank.
    void displayFormula(const QString &formula);
    // Draws a formula in red on the explanation canvas, or leaves it blank.
    void displayFormulaExplanation(const QString &formula);
    // A row chosen in a word list: the entry shows the words put together.
    void wordChosen(const QString &entryText);
    void fillWordLists();

    ApprenticeChallenge *apprentice_ = nullptr;
    QWidget *redrawFixCanvas_ = nullptr;
    QComboBox *easySpellA_ = nullptr;
    QComboBox *easySpellB_ = nullptr;
    QLabel *questionField_ = nullptr;
    FormulaCanvas *questionCanvas_ = nullptr;
    QLabel *questionHeaderField_ = nullptr;
    FormulaCanvas *explanationCanvas_ = nullptr;
    bool wordListsFilled_ = false;
};

// The open Apprentice's window, or a new one (shown, with a new quiz running).
C2Window *c2Window();
