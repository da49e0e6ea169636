#pragma once

#include "challenges/blacksmith/IonQuiz.h"
#include "quiz/QuizChallenge.h"

#include <QString>

// The Blacksmith's challenge as the quiz engine runs it: an ion's formula
// and charge shown and its name asked, or its name shown and its formula
// typed and its charge picked from the charge pop-up. The ion routines are
// blacksmith::IonQuiz; this class keeps what the window shows for them.
class BlacksmithChallenge : public quiz::QuizChallenge
{
public:
    // The design texts of the question field and the header before the
    // first question replaces them.
    static QString designText() { return QStringLiteral("name or symbol"); }

    int challengeNumber() const override { return 7; }
    void prepareQuiz() override;
    void askQuestion() override;
    // The entry shows typed digits as subscript digits; the judging reads
    // them as plain digits.
    QString answerFromEntry(const QString &entryText) const override;
    quiz::Verdict isTextCorrect(const QString &text) override;
    void answerRevealed(bool answerShown) override;

    // ---- What the window shows --------------------------------------------
    QString questionHeader() const { return questionHeader_; }
    // The name in the question field (formula questions); empty otherwise.
    QString questionText() const { return questionText_; }
    // The ion formula text drawn on the question canvas (name questions);
    // empty when the canvas holds no picture.
    QString questionFormula() const { return questionFormula_; }
    // The ion formula text drawn in red on the explanation canvas by the last
    // reveal that showed a formula; empty when the canvas holds no picture.
    QString explanationFormula() const { return explanationFormula_; }
    int responseWidth() const { return responseWidth_; }
    bool isChargePopupVisible() const { return chargePopupVisible_; }
    // The selected item of the charge pop-up, -1 for none.
    int chargeIndex() const { return chargeIndex_; }

    // The user picked an item of the charge pop-up (-1 for none).
    void selectCharge(int index);
    // The text of the selected item; empty when none is selected.
    QString selectedCharge() const;

    const blacksmith::IonQuiz &ionQuiz() const { return ionQuiz_; }
    QString correctAnswer() const { return ionQuiz_.correctAnswer(); }
    QString alternateAnswer() const { return ionQuiz_.alternateAnswer(); }

private:
    blacksmith::IonQuiz ionQuiz_;
    QString questionHeader_ = designText();
    QString questionText_ = designText();
    QString questionFormula_;
    QString explanationFormula_;
    int responseWidth_ = blacksmith::NameResponseWidth;
    bool chargePopupVisible_ = true;
    int chargeIndex_ = 0;
};
