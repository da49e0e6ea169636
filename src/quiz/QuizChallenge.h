#pragma once

#include <QString>
#include <optional>

namespace quiz {

class QuizEngine;

// A challenge's decision on one answer, with how the engine finishes it.
struct Verdict
{
    bool right = false;
    // A right answer is announced by "Correct!" (when the preference is on).
    bool announce = true;
    // The challenge's revealHint runs after each counted wrong guess.
    bool hint = false;
};

// What a challenge plugs into the quiz engine: its own preparation, its
// questions, its verdicts and its way of showing the right answer. The
// engine runs everything that all challenges do alike around these steps.
//
// The engine that runs a challenge is reachable through engine() from the
// moment the engine is constructed, so a step may adjust the engine's shown
// state (explanation text, answer button).
class QuizChallenge
{
public:
    virtual ~QuizChallenge() = default;

    // 1 Scribe, 2 Apprentice, 3 Orvantor, 5 Journeyman, 6 Apothecary,
    // 7 Blacksmith: picks the running score, the number of questions, the
    // window title and the results heading.
    virtual int challengeNumber() const = 0;

    // Own preparation of a new quiz, before the common start (question
    // history reset and the like).
    virtual void prepareQuiz() {}
    // Own steps after the common start, which has already asked the first
    // question.
    virtual void quizStarted() {}

    // Draws and sets up the next question. The engine then resets the
    // wrong-guess count, the score readout, the answer entry and the limits.
    virtual void askQuestion() = 0;
    // Why the last askQuestion could not set up a question (no question can
    // be drawn); empty when it did. The engine then holds the quiz until
    // Stop Quiz Now or a close ends it.
    virtual QString questionFailure() const { return QString(); }
    // What the answer entry holds when a question starts.
    virtual QString initialEntryText() const { return QString(); }

    // The text that Check and a time-out judge, from the entry's text.
    virtual QString answerFromEntry(const QString &entryText) const { return entryText; }
    // Judges a typed answer (from Check or from a time-out).
    virtual Verdict isTextCorrect(const QString &text) = 0;
    // Judges a chosen answer (the top challenge's choice buttons).
    virtual Verdict isChoiceCorrect(const QString &text) { return isTextCorrect(text); }
    // A hint after a counted wrong guess, when the verdict asks for one.
    virtual void revealHint() {}

    // The answer the reveal writes as "The correct answer was: " and a line
    // end before it; none when the challenge shows its answer itself.
    virtual std::optional<QString> answerToReveal() const { return std::nullopt; }
    // Own part of a reveal, after the common part; answerShown is false when
    // a consolation text took the answer's place.
    virtual void answerRevealed(bool answerShown) { Q_UNUSED(answerShown); }

    // Own part of Continue, after the entry is given back and before the
    // next question is asked.
    virtual void continuing() {}

    QuizEngine *engine() const { return engine_; }

private:
    friend class QuizEngine;
    QuizEngine *engine_ = nullptr;
};

} // namespace quiz
