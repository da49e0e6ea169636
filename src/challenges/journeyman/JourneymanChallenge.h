#pragma once

#include "challenges/journeyman/SmallTable.h"
#include "quiz/QuizChallenge.h"

#include <QList>
#include <QString>
#include <optional>

// The Journeyman's challenge: ground-state electron configurations. Each
// question shows an element and asks for its configuration, shows a
// configuration and asks for the element (name or symbol), or shows an ion
// and asks for its configuration. Elements come from the first N elements
// (the pool), ions from Globals::eJourneyIons; element rows and ion rows
// share one history, so an asked row k keeps both element k and ion k out
// until the history is emptied.
namespace journeyman {

enum class QuestionKind {
    ElementToConfiguration, // name and symbol shown, configuration asked
    ConfigurationToElement, // configuration shown, name or symbol asked
    IonToConfiguration,     // ion drawn, its configuration asked
};

// The preferences a quiz runs with, read once when it starts: a Save in the
// preferences window during a quiz takes effect at the next quiz.
struct Settings
{
    // 0 every kind, 1 configuration-to-element only, 2 the two kinds that ask
    // for a configuration.
    int format = 0;
    // The first `pool` elements are asked (111 for any element).
    int pool = 1;
    // The asked element is marked on the small periodic table.
    bool smallTable = true;

    // From Globals: a format outside 0..2 asks every kind, and the pool is
    // kept to the elements that have a configuration.
    static Settings fromPreferences();
};

// The elements that have a configuration in the tables (hydrogen to
// copernicium): the largest pool.
inline constexpr int ConfiguredElements = 112;
// The ion's element is looked for among the first 109 elements.
inline constexpr int IonElementRows = 109;

// True for the symbols He, Ne, Ar, Kr, Xe and Rn, letter case ignored.
bool isNobleGas(const QString &symbol);

// The charge as written after an ion's symbol: "1+" is "+", "1-" is "-",
// any other charge as it is.
QString writtenCharge(const QString &charge);

// The ion as the question draws it: the name, four blanks and the symbol
// with its charge in parentheses ("fluoride    (F-)").
QString ionFormulaText(const QString &name, const QString &symbol, const QString &charge);

// What the answer entry starts with: the noble-gas core (the first four
// characters) when the answer begins with "[", else nothing.
QString prefilledEntry(const QString &correctAnswer);

// A typed answer is right when it equals, letter case ignored, either
// answer, or either answer with its blanks and hyphens removed. The typed
// text itself is taken as typed.
bool isAnswerRight(const QString &typed, const QString &correctAnswer,
                   const QString &correctAnswerB);

// The answer a reveal shows: the first answer, then " or " and the second
// when the two differ (letter case ignored).
QString revealedAnswer(const QString &correctAnswer, const QString &correctAnswerB);

} // namespace journeyman

class JourneymanChallenge : public quiz::QuizChallenge
{
public:
    static constexpr int HistorySentinel = 999999;
    // The design texts before the first question replaces them.
    static QString designQuestionText() { return QStringLiteral("name or symbol"); }

    static QString elementHeader();
    static QString configurationHeader();
    static QString ionHeader();

    JourneymanChallenge();

    int challengeNumber() const override { return 5; }
    void prepareQuiz() override;
    void quizStarted() override;
    void askQuestion() override;
    QString initialEntryText() const override;
    quiz::Verdict isTextCorrect(const QString &text) override;
    std::optional<QString> answerToReveal() const override;

    // ---- What the window shows --------------------------------------------
    QString questionHeader() const { return questionHeader_; }
    // The question label: the element and its symbol, or the configuration;
    // empty during an ion question.
    QString questionText() const { return questionText_; }
    // The ion question's text to draw on the question canvas (the charge
    // raised and smaller); empty when the canvas stays blank.
    QString drawnIonFormula() const { return usingIon_ ? ionFormula_ : QString(); }
    // The small table is shown during this quiz.
    bool isSmallTableShown() const { return settings_.smallTable; }
    // The cell painted blue: the current question's element. None while the
    // small table is off.
    std::optional<journeyman::SmallTableCell> markedCell() const;
    // The cell painted white again before the mark: the element un-marked
    // when this question began (hydrogen at a quiz's first question, none at
    // its second, then the previous question's element). None while the
    // small table is off.
    std::optional<journeyman::SmallTableCell> clearedCell() const;

    // ---- The current question ---------------------------------------------
    journeyman::QuestionKind kind() const { return kind_; }
    bool usingIon() const { return usingIon_; }
    QString ionFormula() const { return ionFormula_; }
    QString correctAnswer() const { return correctAnswer_; }
    QString correctAnswerB() const { return correctAnswerB_; }
    // The element row (atomic number less one) of the question; for an ion,
    // the row of its element.
    int currentElement() const { return currentElement_; }
    // The row marked for the previous question: 0 in a new challenge, -2
    // once a quiz's first question is asked, then the element of each
    // question asked.
    int lastElement() const { return lastElement_; }
    const journeyman::Settings &settings() const { return settings_; }
    // Entry 0 is the sentinel; then the element row or the ion row of each
    // question, in order.
    const QList<int> &previousQuestions() const { return previousQuestions_; }

private:
    void readTables();
    int drawElement();
    bool askIon();
    void askElement(int row);
    void askConfiguration(int row);

    journeyman::Settings settings_;
    // The element row of each ion row; -1 when the element tables do not
    // hold the ion's element, which is then never asked.
    QList<int> ionElementRows_;

    QList<int> previousQuestions_{HistorySentinel};
    journeyman::QuestionKind kind_ = journeyman::QuestionKind::ElementToConfiguration;
    QString questionHeader_;
    QString questionText_ = designQuestionText();
    QString correctAnswer_;
    QString correctAnswerB_;
    bool usingIon_ = false;
    QString ionFormula_;
    int currentElement_ = 0;
    int lastElement_ = 0;
    // The element un-marked when this question began (lastElement then).
    int clearedElement_ = -2;
};
