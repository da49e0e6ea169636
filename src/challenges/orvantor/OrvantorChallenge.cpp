#include "challenges/orvantor/OrvantorChallenge.h"

#include "quiz/QuizEngine.h"

using namespace orvantorquiz;

namespace {
bool validSlot(int slot)
{
    return slot >= 0 && slot < SlotCount;
}
} // namespace

void OrvantorChallenge::prepareQuiz()
{
    // A Save in the preferences window during this quiz counts from the
    // next quiz on.
    levels_ = LevelSwitches::fromPreferences();
    // The answer button shows only as Continue, after a reveal.
    engine()->setAnswerButtonVisible(false);
}

void OrvantorChallenge::askQuestion()
{
    const std::optional<DrawnQuestion> drawn = drawQuestion(levels_);
    // A record outside its bank has been reported; the window keeps what it
    // shows.
    if (!drawn)
        return;
    const QuestionRecord &record = drawn->record;

    level_ = drawn->level;
    recordOffset_ = drawn->recordOffset;
    correctAnswer_ = record.correctAnswer;

    const std::array<QString, SlotCount> choices = buildChoices(record);

    const QuestionLayout layout = layoutQuestion(record.question);
    questionText_ = layout.text;
    questionCentred_ = layout.centred;

    hintVisible_ = false;
    hintText_ = hintFieldText(record.hint);
    engine()->setExplanationText(record.explanation);
    // Pictures are named "nul" in every record: there is nothing to show.

    for (int s = 0; s < SlotCount; ++s) {
        // Rows A and B always show; the others hide with no choice and keep
        // their earlier text.
        if (s < 2 || !isNul(choices[s])) {
            choiceTexts_[s] = choices[s];
            choiceVisible_[s] = true;
        } else {
            choiceVisible_[s] = false;
        }
    }
}

bool OrvantorChallenge::isCorrect(const QString &answer) const
{
    // Letter case aside; an empty answer is never right.
    return !answer.isEmpty() && answer.compare(correctAnswer_, Qt::CaseInsensitive) == 0;
}

quiz::Verdict OrvantorChallenge::isTextCorrect(const QString &text)
{
    // The entry, which stays empty, at a time-out.
    quiz::Verdict verdict;
    verdict.right = isCorrect(text);
    verdict.announce = false;
    verdict.hint = false;
    return verdict;
}

quiz::Verdict OrvantorChallenge::isChoiceCorrect(const QString &text)
{
    quiz::Verdict verdict;
    verdict.right = isCorrect(text);
    verdict.announce = true;
    verdict.hint = true;
    return verdict;
}

void OrvantorChallenge::revealHint()
{
    // A question without a hint gets a fallback text instead, drawn once:
    // a later wrong guess finds it in place and keeps it.
    if (hintText_.compare(hintFieldText(QStringLiteral("nul")), Qt::CaseInsensitive) == 0)
        hintText_ = drawFallbackHint();
    hintVisible_ = true;
}

void OrvantorChallenge::answerRevealed(bool answerShown)
{
    // The engine shows the explanation (or a consolation text in its place)
    // and the Continue button and takes the choices out of play.
    marked_ = answerShown;
}

void OrvantorChallenge::continuing()
{
    marked_ = false;
    engine()->setAnswerButtonVisible(false);
}

void OrvantorChallenge::chooseSlot(int slot)
{
    if (!validSlot(slot) || !choiceVisible_[slot] || !areChoicesEnabled())
        return;
    engine()->choose(choiceTexts_[slot]);
}

QString OrvantorChallenge::choiceText(int slot) const
{
    return validSlot(slot) ? choiceTexts_[slot] : QString();
}

bool OrvantorChallenge::isChoiceVisible(int slot) const
{
    return validSlot(slot) && choiceVisible_[slot];
}

bool OrvantorChallenge::isChoiceMarked(int slot) const
{
    return marked_ && slot == correctSlot();
}

int OrvantorChallenge::correctSlot() const
{
    for (int s = 0; s < SlotCount; ++s) {
        if (choiceVisible_[s] && isCorrect(choiceTexts_[s]))
            return s;
    }
    return -1;
}

bool OrvantorChallenge::areChoicesEnabled() const
{
    return engine()->isEntryEnabled();
}
