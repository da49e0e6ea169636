#pragma once

#include "challenges/apprentice/ApprenticeRules.h"
#include "challenges/apprentice/CompoundDraw.h"
#include "quiz/QuizChallenge.h"

#include <QString>
#include <QStringList>

// The Apprentice's challenge as the quiz engine runs it: a compound drawn
// (ionic, covalent or an acid), its formula shown and its name asked, or a
// name shown and the formula asked. Two word lists help to put a name
// together. The preferences are read when the quiz starts and kept to its
// end.
class ApprenticeChallenge : public quiz::QuizChallenge
{
public:
    enum class Form {
        None,    // nothing could be drawn: no question, no accepted answer
        Name,    // the formula is drawn, its name asked
        Formula, // a name is shown, the formula asked
    };

    static QString nameHeader();    // "What is the name of the following compound?"
    static QString formulaHeader(); // "What is the formula of the following compound?"
    // The design text of the question field, replaced by the first question.
    static QString designText() { return QStringLiteral("name or symbol"); }
    // Shown when the tables cannot serve a quiz (a table filled to its last
    // row, or nothing to draw).
    static QString arrayErrorMessage();

    int challengeNumber() const override { return 2; }
    void prepareQuiz() override;
    void askQuestion() override;
    // The "Array error" message when the tables gave no question: the quiz
    // then holds until Stop Quiz Now or a close ends it.
    QString questionFailure() const override;
    // The entry shows typed digits as subscript digits; the judging reads
    // them as plain digits.
    QString answerFromEntry(const QString &entryText) const override;
    quiz::Verdict isTextCorrect(const QString &text) override;
    std::optional<QString> answerToReveal() const override;
    void answerRevealed(bool answerShown) override;
    void continuing() override;

    // Whether the answer (plain digits) is right for the current question.
    bool isAnswerRight(const QString &answer) const;
    // Whether the second accepted answer counts for the current question.
    bool acceptsSecondAnswer() const;
    // Every name a name question accepts, each once, as its reveal lists
    // them: the drawn compound's names, then those of any other compound
    // of the quiz with the same formula. Empty for a formula question.
    const QStringList &acceptedNames() const { return acceptedNames_; }

    // ---- What the window shows --------------------------------------------
    QString questionHeader() const { return questionHeader_; }
    // The name in the question field (formula questions); empty otherwise.
    QString questionText() const { return questionText_; }
    // The formula (plain digits) drawn in black on the question canvas
    // (name questions); empty when the canvas stays blank.
    QString questionFormula() const { return questionFormula_; }
    // The formula drawn in red on the explanation canvas while a lost
    // formula question shows its answer; empty otherwise.
    QString explanationFormula() const { return explanationFormula_; }

    // The rows of the two word lists, sorted; filled when the quiz starts.
    const QStringList &partListA() const { return words_.partListA; }
    const QStringList &partListB() const { return words_.partListB; }
    // Both lists are shown with name questions while the preference is on.
    bool areWordListsVisible() const { return wordListsVisible_; }
    // The lists take a choice while the answer entry does.
    bool areWordListsEnabled() const;
    // The chosen row of each list, -1 for none; every question clears both.
    int chosenIndexA() const { return chosenA_; }
    int chosenIndexB() const { return chosenB_; }
    // The user chose a row of a list (-1 for none). Returns the answer
    // entry's new text, the chosen words composed, which replaces whatever
    // the entry held. Ignored, returning the entry as it is, while the lists
    // take no choice.
    QString chooseWordA(int index);
    QString chooseWordB(int index);

    // ---- The quiz's state -------------------------------------------------
    const apprentice::Settings &settings() const { return settings_; }
    const apprentice::TableCounts &counts() const { return words_.counts; }
    const QStringList &previousQuestions() const { return draw_.previousQuestions(); }
    Form form() const { return form_; }
    QString builtFormula() const { return compound_.formula; }
    QString builtName() const { return compound_.name; }
    QString builtAltName() const { return compound_.altName; }
    bool acidMarker() const { return compound_.acid; }
    apprentice::Kind kind() const { return compound_.kind; }
    QString correctAnswer() const { return correctAnswer_; }
    QString correctAnswerB() const { return correctAnswerB_; }

private:
    void addAcceptedNames(const apprentice::Compound &compound);
    QString chooseWords(int indexA, int indexB);
    QString currentEntry() const;

    apprentice::Settings settings_;
    apprentice::WordLists words_;
    apprentice::CompoundDraw draw_;
    apprentice::Compound compound_;
    Form form_ = Form::None;
    QString questionHeader_;
    QString questionText_ = designText();
    QString questionFormula_;
    QString explanationFormula_;
    QString correctAnswer_;
    QString correctAnswerB_;
    QStringList acceptedNames_;
    bool wordListsVisible_ = true;
    int chosenA_ = -1;
    int chosenB_ = -1;
};
