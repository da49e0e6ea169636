#pragma once

#include "quiz/gui/QuizWindow.h"

class QLabel;
class ScribeChallenge;

// The Scribe's challenge window: an element's name or symbol, asking for
// the other. Everything but the question itself is the common quiz window.
class C1Window : public QuizWindow
{
    Q_OBJECT

public:
    C1Window();

    ScribeChallenge &scribe() const { return *scribe_; }

    // The window's own controls, by their names.
    QLabel *questionField() const { return questionField_; }
    QLabel *questionHeaderField() const { return questionHeaderField_; }
    QLabel *explanationText() const { return explanationLabel(); }
    QPushButton *PushButton1() const { return answerButton(); }

protected:
    void renderChallenge() override;

private:
    ScribeChallenge *scribe_ = nullptr;
    QLabel *questionField_ = nullptr;
    QLabel *questionHeaderField_ = nullptr;
};

// The open Scribe's window, or a new one (shown, with a new quiz running).
C1Window *c1Window();
