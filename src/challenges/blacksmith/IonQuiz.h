#pragma once

#include <QList>
#include <QString>

// The Blacksmith's quiz without its window: which ion is asked next, how the
// question reads, which answers count and what a reveal shows. The window
// puts what askQuestion() and reveal() return into its controls.
namespace blacksmith {

// History codes of the asked ions: k (from 1) is the k-th selected positive
// ion, NegativeCodeBase + k the k-th selected negative ion, NoIonCode none.
inline constexpr int NoIonCode = 999999;
inline constexpr int NegativeCodeBase = 10000;

inline constexpr int NameResponseWidth = 234;
inline constexpr int FormulaResponseWidth = 150;

enum class QuestionKind {
    None,    // c7Format outside 0..2: nothing is asked, the controls stay as they were
    Name,    // formula and charge shown, the name asked
    Formula, // name shown, formula and charge asked
};

// One question, ready for the window. The window always empties its question
// field and takes the picture off its question canvas first; with kind None
// it leaves the header, the answer field's width and the charge pop-up as
// they are.
struct IonQuestion
{
    int code = NoIonCode;           // the ion asked; NoIonCode when none could be
    QuestionKind kind = QuestionKind::None;
    QString header;                 // text of the question header
    QString fieldText;              // text of the question field (formula questions)
    QString drawnFormula;           // ion formula text for the question canvas (name questions)
    QString correctAnswer;
    QString alternateAnswer;
    int responseWidth = 0;          // NameResponseWidth or FormulaResponseWidth
    bool chargePopupVisible = false;
    int chargePopupIndex = -1;      // the item to select when the pop-up is shown
};

// What the Blacksmith adds to a reveal that shows the answer.
struct IonReveal
{
    QString explanation;     // the text of the explanation label
    QString drawnFormula;    // ion formula text for the explanation canvas, or empty
    bool selectsCharge = false;
    int chargePopupIndex = -1; // when selectsCharge: the item to select, -1 for none
};

class IonQuiz
{
public:
    // Starts a quiz: empties the history and takes the selection from
    // Globals::c7PosIons and c7NegIons. Names the ion tables do not hold are
    // left out; when no selected name is left, the default selection is used.
    // Globals::c7Format, c7useTraditionalNames and prefspelling are taken
    // too: the whole quiz is asked by them, whatever is saved meanwhile.
    void initializeQuiz();

    // Draws an ion not yet asked and builds the question (the format, the
    // traditional names and the spelling taken by initializeQuiz decide its
    // form). The expected answers are kept for isCorrect() and reveal().
    IonQuestion askQuestion();

    // Whether the answer (plain digits) is right for the current question;
    // selectedCharge is the text of the pop-up's selected item.
    bool isCorrect(const QString &answer, const QString &selectedCharge) const;
    // The same for the answer field's text as shown (subscript digits).
    bool isResponseCorrect(const QString &responseText, const QString &selectedCharge) const;

    // The answer of the current question, as a reveal that shows it puts it.
    IonReveal reveal() const;

    const QString &correctAnswer() const { return correctAnswer_; }
    const QString &alternateAnswer() const { return alternateAnswer_; }
    // Entry 0 is always NoIonCode.
    const QList<int> &previousQuestions() const { return previousQuestions_; }
    int posIonCount() const { return int(posRows_.size()); }
    int negIonCount() const { return int(negRows_.size()); }
    // True when this quiz fell back to the default selection.
    bool usesDefaultSelection() const { return usesDefaults_; }

private:
    int drawIonCode();

    QList<int> posRows_; // table row of each selected positive ion
    QList<int> negRows_;
    QList<int> previousQuestions_{NoIonCode};
    // The preferences of the quiz, taken by initializeQuiz.
    int format_ = 0;                // Globals::c7Format
    bool traditionalNames_ = false; // Globals::c7useTraditionalNames
    int spelling_ = 1;              // Globals::prefspelling
    QString correctAnswer_;
    QString alternateAnswer_;
    bool usesDefaults_ = false;
};

} // namespace blacksmith
