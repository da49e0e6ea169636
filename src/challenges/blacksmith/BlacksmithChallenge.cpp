#include "challenges/blacksmith/BlacksmithChallenge.h"

#include "challenges/blacksmith/IonLookup.h"
#include "data/Globals.h"
#include "quiz/QuizEngine.h"

void BlacksmithChallenge::prepareQuiz()
{
    ionQuiz_.initializeQuiz();
}

void BlacksmithChallenge::askQuestion()
{
    const blacksmith::IonQuestion q = ionQuiz_.askQuestion();

    // The previous question goes first; a question of no kind leaves the
    // header, the entry's width and the pop-up as they were.
    questionText_ = q.fieldText;
    questionFormula_ = q.drawnFormula;
    if (q.kind == blacksmith::QuestionKind::None)
        return;
    questionHeader_ = q.header;
    responseWidth_ = q.responseWidth;
    chargePopupVisible_ = q.chargePopupVisible;
    if (q.chargePopupVisible)
        chargeIndex_ = q.chargePopupIndex;
}

QString BlacksmithChallenge::answerFromEntry(const QString &entryText) const
{
    return Globals::removesubscripts(entryText);
}

quiz::Verdict BlacksmithChallenge::isTextCorrect(const QString &text)
{
    quiz::Verdict verdict;
    verdict.right = ionQuiz_.isCorrect(text, selectedCharge());
    return verdict;
}

void BlacksmithChallenge::answerRevealed(bool answerShown)
{
    // A consolation text in place of the answer leaves the canvas and the
    // pop-up alone.
    if (!answerShown)
        return;
    explanationFormula_.clear();
    const blacksmith::IonReveal reveal = ionQuiz_.reveal();
    engine()->setExplanationText(reveal.explanation);
    explanationFormula_ = reveal.drawnFormula;
    if (reveal.selectsCharge)
        chargeIndex_ = reveal.chargePopupIndex;
}

void BlacksmithChallenge::selectCharge(int index)
{
    chargeIndex_ = index;
}

QString BlacksmithChallenge::selectedCharge() const
{
    return blacksmith::chargeItems().value(chargeIndex_);
}
