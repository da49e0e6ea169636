#pragma once

#include "challenges/orvantor/OrvantorQuestions.h"
#include "quiz/QuizChallenge.h"

#include <QString>
#include <array>

// Orvantor's challenge as the quiz engine runs it: a question from the
// easy, medium or wizard bank with up to five choices, each a button and a
// label beside it. A counted wrong choice shows the question's hint; a lost
// question shows its explanation in red and marks the right choice.
//
// The quiz reads its level preferences when it starts and keeps them to its
// end; the asked-question lists live in Globals for the whole run, so later
// quizzes go on avoiding the questions of earlier ones.
//
// The window forwards a click on a choice button, or a press and release on
// its label, as chooseSlot(); the answer button goes to the engine as for
// every challenge (it shows only while a lost question is revealed, as
// Continue). Everything the window shows comes from the queries below and
// from the engine (readouts, explanation text and visibility, whether the
// choices take input, the answer button).
class OrvantorChallenge : public quiz::QuizChallenge
{
public:
    static constexpr int SlotCount = orvantorquiz::SlotCount;

    int challengeNumber() const override { return 3; }
    void prepareQuiz() override;
    void askQuestion() override;
    // A time-out: never announced, no hint.
    quiz::Verdict isTextCorrect(const QString &text) override;
    // A taken choice: announced when right, a hint when wrong and counted.
    quiz::Verdict isChoiceCorrect(const QString &text) override;
    void revealHint() override;
    void answerRevealed(bool answerShown) override;
    void continuing() override;

    // ---- From the window ----------------------------------------------------
    // The choice of row 0 (A) to 4 (E) is taken. Rows that are hidden, and
    // any row while the choices take no input, do nothing.
    void chooseSlot(int slot);

    // ---- What the window shows --------------------------------------------
    // The question with the line breaks that move a short one down.
    QString questionText() const { return questionText_; }
    bool isQuestionCentred() const { return questionCentred_; }

    // Row 0 (A) to 4 (E). Rows A and B always show; a row with no choice is
    // hidden and its label keeps the text of an earlier question.
    QString choiceText(int slot) const;
    bool isChoiceVisible(int slot) const;
    // The row's label shows in red: the right choice of a revealed question.
    bool isChoiceMarked(int slot) const;
    // The row of the right answer among the shown rows, -1 for none.
    int correctSlot() const;
    // The choice buttons take clicks (not while a question is revealed).
    bool areChoicesEnabled() const;

    QString hintText() const { return hintText_; }
    bool isHintVisible() const { return hintVisible_; }

    QString difficultyText() const { return orvantorquiz::difficultyText(level_); }
    orvantorquiz::Rgb difficultyColour() const { return orvantorquiz::difficultyColour(level_); }

    // ---- The question and the quiz's settings ------------------------------
    orvantorquiz::Level level() const { return level_; }
    int recordOffset() const { return recordOffset_; }
    QString correctAnswer() const { return correctAnswer_; }
    // The levels this quiz draws from, as read when it started.
    orvantorquiz::LevelSwitches levelsInPlay() const { return levels_; }

private:
    bool isCorrect(const QString &answer) const;

    orvantorquiz::LevelSwitches levels_;
    orvantorquiz::Level level_ = orvantorquiz::Level::Easy;
    int recordOffset_ = 0;
    QString correctAnswer_;
    QString questionText_;
    bool questionCentred_ = false;
    std::array<QString, SlotCount> choiceTexts_;
    std::array<bool, SlotCount> choiceVisible_{true, true, true, true, true};
    bool marked_ = false;
    QString hintText_;
    bool hintVisible_ = false;
};
