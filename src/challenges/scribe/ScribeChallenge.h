#pragma once

#include "quiz/QuizChallenge.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The Scribe's challenge: element symbols and names. Each question shows an
// element's name and asks for its symbol, or shows its symbol and asks for
// its name in the list that the spelling preference chooses. Elements come
// from the first Globals::c1includeElements elements, none twice until the
// whole pool has been asked.
class ScribeChallenge : public quiz::QuizChallenge
{
public:
    static constexpr int HistorySentinel = 999999;

    // The preferences the questions of a quiz are asked by.
    struct Settings
    {
        int poolSize = 1; // elements drawn from, within the 118
        int format = 0;   // Globals::c1format
        int spelling = 1; // Globals::prefspelling

        // As the preferences stand now.
        static Settings current();
    };

    static QString nameToSymbolHeader();
    static QString symbolToNameHeader();

    int challengeNumber() const override { return 1; }
    void prepareQuiz() override;
    void askQuestion() override;
    quiz::Verdict isTextCorrect(const QString &text) override;
    std::optional<QString> answerToReveal() const override { return correctAnswer_; }

    // Shows the name of the element at row in the list of that language and
    // expects the element's symbol.
    void chooseNameLanguage(int language, int row);
    // Shows the symbol of the element at row and expects its name in the list
    // of that language.
    void chooseSymbolLanguage(int language, int row);

    // The names of a language number: 1 the element records' own names,
    // 2 British, 3 French, 4 and 5 Swedish. Any other number gives list 1.
    static const QStringList &nameList(int language);
    // The number of elements questions are drawn from: the preference, kept
    // within the 118 elements.
    static int poolSize();
    // What the questions are asked by: the preferences as prepareQuiz found
    // them, for the whole quiz; before any quiz, as they stand.
    Settings settings() const;

    QString questionHeader() const { return questionHeader_; }
    QString questionText() const { return questionText_; }
    QString correctAnswer() const { return correctAnswer_; }
    // Entry 0 is the sentinel; then the row of each element asked, in order.
    QList<int> previousQuestions() const { return previousQuestions_; }

private:
    // The list a question uses under the spelling preference (0: drawn).
    static int questionLanguage(int spelling);

    std::optional<Settings> settings_;
    QList<int> previousQuestions_{HistorySentinel};
    QString questionHeader_ = QStringLiteral("name or symbol");
    QString questionText_ = QStringLiteral("name or symbol");
    QString correctAnswer_;
};
