#pragma once

#include "challenges/journeyman/SmallTable.h"
#include "quiz/gui/QuizWindow.h"

#include <QImage>
#include <array>
#include <optional>

class DrawingCanvas;
class FormulaCanvas;
class JourneymanChallenge;
class QLabel;

// The Journeyman's challenge window: an element, a configuration or an ion
// drawn with its charge raised, and the answer typed (a configuration starts
// with its noble-gas core filled in). Below the question a small periodic
// table, seven pictures of its blocks under a canvas of marks, shows the
// question's element as a blue cell. Everything else is the common quiz
// window.
class C5Window : public QuizWindow
{
    Q_OBJECT

public:
    C5Window();

    JourneymanChallenge &journeyman() const { return *journeyman_; }

    // The window's own controls, by their names.
    FormulaCanvas *questionCanvas() const { return questionCanvas_; }
    QLabel *questionField() const { return questionField_; }
    QLabel *questionHeaderField() const { return questionHeaderField_; }
    // Canvas1 to Canvas7: the small table's blocks, each under its picture.
    DrawingCanvas *smallTableBlock(int number) const { return blocks_.at(number - 1); }
    DrawingCanvas *canvasSPT() const { return canvasSPT_; }
    QLabel *explanationField() const { return explanationLabel(); }
    QPushButton *pushButton1() const { return answerButton(); }

    // The marks of the small table as its canvas shows them: transparent,
    // the cleared cell white, then the marked cell blue.
    static QImage smallTableMarks(const std::optional<journeyman::SmallTableCell> &cleared,
                                  const std::optional<journeyman::SmallTableCell> &marked);

protected:
    void renderChallenge() override;

private:
    // Draws the ion text on the question canvas, its charge raised and
    // smaller; the empty text leaves the canvas blank.
    void displayIonFormula(const QString &ionFormula);
    // Shows the question's element on the small table.
    void updateLittlePT();

    JourneymanChallenge *journeyman_ = nullptr;
    FormulaCanvas *questionCanvas_ = nullptr;
    QLabel *questionField_ = nullptr;
    QLabel *questionHeaderField_ = nullptr;
    std::array<DrawingCanvas *, 7> blocks_{};
    DrawingCanvas *canvasSPT_ = nullptr;
    // What the small table shows now.
    std::optional<journeyman::SmallTableCell> shownCleared_;
    std::optional<journeyman::SmallTableCell> shownMarked_;
    bool marksShown_ = false;
};

// The open Journeyman's window, or a new one (shown, with a new quiz running).
C5Window *c5Window();
