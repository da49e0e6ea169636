#pragma once

#include "challenges/apothecary/Equation.h"
#include "challenges/apothecary/EquationDraw.h"
#include "quiz/QuizChallenge.h"

#include <QString>
#include <array>
#include <optional>

// The Apothecary's challenge: balancing chemical equations. Each question
// draws an equation of a level in play that this run of the program has not
// asked yet, shows its species on up to six canvases and asks for the
// coefficients in the boxes in front of them. After the first counted wrong
// guess of an equation one box is filled with its coefficient as a hint.
//
// The answer is the six boxes, not the engine's one answer entry: the window
// forwards each box's text with setBoxText(), and the judging (from Check or
// from a time-out) reads the boxes and ignores the entry's text. After each
// changed() of the engine the window reads the queries below; the boxes take
// input while the engine's isEntryEnabled() holds, and each new question
// (the engine's entryTextReset()) puts the keyboard focus into box 0.
//
// The level preferences are read when a quiz starts and kept for that quiz;
// the preferences window may change them meanwhile for the next quiz.
class ApothecaryChallenge : public quiz::QuizChallenge
{
public:
    // What a reveal that shows the answer writes under the boxes.
    static QString revealText();

    int challengeNumber() const override { return 6; }
    void prepareQuiz() override;
    void askQuestion() override;
    QString questionFailure() const override { return failure_; }
    quiz::Verdict isTextCorrect(const QString &text) override;
    void revealHint() override;
    void answerRevealed(bool answerShown) override;
    void continuing() override;

    // ---- From the window --------------------------------------------------
    // The user changed box k (0 to 5); other indexes are ignored.
    void setBoxText(int box, const QString &text);

    // ---- What the window shows --------------------------------------------
    QString boxText(int box) const;
    // Box k and its species canvas show only when the equation has a species
    // for them.
    bool isBoxVisible(int box) const;
    // Black while answering; red while a reveal shows the coefficients.
    apothecary::Rgb boxColour(int box) const;
    // The species drawn on canvas k with its separator; empty for a canvas
    // without a species.
    QString speciesText(int canvas) const;
    // The box the hint filled for the shown equation; -1 before the hint.
    int hintBox() const { return hintBox_; }
    QString questionText() const { return questionText_; }
    // The level of the shown equation, empty before the first one.
    QString difficultyText() const { return difficultyText_; }
    apothecary::Rgb difficultyColour() const { return difficultyColour_; }

    // ---- State ------------------------------------------------------------
    const apothecary::Equation &equation() const { return equation_; }
    std::optional<apothecary::DrawnEquation> drawnEquation() const { return drawn_; }
    bool revealedHint() const { return revealedHint_; }
    // The level preferences of the running quiz.
    apothecary::LevelChoice levels() const { return levels_; }
    // The boxes' values as the judging reads them: one per visible box, in
    // box order.
    QList<int> typedValues() const;

private:
    void clearEquation();

    apothecary::LevelChoice levels_;
    apothecary::Equation equation_;
    std::optional<apothecary::DrawnEquation> drawn_;
    std::array<QString, apothecary::BoxCount> boxes_;
    bool revealedHint_ = false;
    int hintBox_ = -1;
    bool answerShown_ = false;
    QString failure_;
    QString questionText_;
    QString difficultyText_;
    apothecary::Rgb difficultyColour_ = apothecary::Black;
};
