/*
 * Runs the Blacksmith's ion quiz over the ion tables in Globals. initializeQuiz must come first:
 * it records the format, traditional-name and spelling preferences and turns the selected names
 * into table rows. askQuestion then draws an ion not yet asked, builds its question and keeps the
 * expected answers in correctAnswer_ and alternateAnswer_. isCorrect, isResponseCorrect and reveal
 * read those answers until the next askQuestion. A slash in correctAnswer_ marks a formula
 * question throughout.
 */
#include "challenges/blacksmith/IonQuiz.h"

#include "challenges/blacksmith/IonLookup.h"
#include "data/Globals.h"
#include "ui/formula/IonicFormula.h"

namespace blacksmith {

namespace {

const QString NameHeader = QStringLiteral("What ion has the following symbol and charge?");
const QString FormulaHeader = QStringLiteral("What is the symbol and charge for the following ion?");
const QString RevealLead = QStringLiteral("The correct answer was: ");

// Rows of the selected names that the table holds, in selection order.
QList<int> selectedRows(const TextTable &table, const QString &list)
{
    QList<int> rows;
    for (const QString &name : selectionNames(list)) {
        if (name.isEmpty())
            continue;
        // A name listed twice gives its row twice, so that ion gets two codes and can be drawn
        // under either.
        const int row = ionRowIn(table, name);
        if (row >= 0)
            rows.append(row);
    }
    return rows;
}

} // namespace

void IonQuiz::initializeQuiz()
{
    // Entry 0 is the NoIonCode sentinel, so the number of ions asked is size - 1. Because
    // NoIonCode is always in the history, a draw that yields it is always rejected.
    previousQuestions_ = QList<int>{NoIonCode};
    correctAnswer_.clear();
    alternateAnswer_.clear();
    format_ = Globals::c7Format;
    traditionalNames_ = Globals::c7useTraditionalNames;
    spelling_ = Globals::prefspelling;

    posRows_ = selectedRows(Globals::ePosIons, Globals::c7PosIons);
    negRows_ = selectedRows(Globals::eNegIons, Globals::c7NegIons);
    // Defaults are used only when neither sign has a selected ion. A selection of positive ions
    // alone asks only positive ions.
    usesDefaults_ = posRows_.isEmpty() && negRows_.isEmpty();
    if (usesDefaults_) {
        posRows_ = selectedRows(Globals::ePosIons, defaultPosIons());
        negRows_ = selectedRows(Globals::eNegIons, defaultNegIons());
    }
}

int IonQuiz::drawIonCode()
{
    const int posCount = posIonCount();
    const int negCount = negIonCount();
    const int total = posCount + negCount;
    if (total == 0)
        return NoIonCode; // nothing to ask: every draw would give NoIonCode

    Random &random = Globals::random();
    int code = NoIonCode;
    do {
        // Once N - 2 ions have been asked the history starts again.
        if (previousQuestions_.size() - 1 >= total - 2)
            previousQuestions_ = QList<int>{NoIonCode};

        // Each draw picks a sign at even odds. If the picked sign has no ions, the code is
        // NoIonCode, which the history rejects, so the loop draws again.
        const int half = random.inRange(1, 100);
        if (half <= 50 && posCount > 0)
            code = random.inRange(1, posCount);
        else if (half > 50 && negCount > 0)
            code = NegativeCodeBase + random.inRange(1, negCount);
        else
            code = NoIonCode;
    } while (previousQuestions_.contains(code));

    previousQuestions_.append(code);
    return code;
}

IonQuestion IonQuiz::askQuestion()
{
    IonQuestion q;
    correctAnswer_.clear();
    alternateAnswer_.clear();

    q.code = drawIonCode();
    if (q.code == NoIonCode)
        return q;

    const bool positive = q.code < NegativeCodeBase;
    const TextTable &table = positive ? Globals::ePosIons : Globals::eNegIons;
    // Codes count from 1, so code k reads posRows_[k - 1] and NegativeCodeBase + k reads
    // negRows_[k - 1].
    const int row = positive ? posRows_.at(q.code - 1) : negRows_.at(q.code - NegativeCodeBase - 1);
    const QString name = table.at(row, 0);
    const QString charge = table.at(row, 1);
    const QString formula = table.at(row, 2);
    const QString traditional = table.at(row, 3);

    switch (format_) {
    case 0:
        q.kind = Globals::random().inRange(1, 10) <= 5 ? QuestionKind::Formula : QuestionKind::Name;
        break;
    case 1:
        q.kind = QuestionKind::Name;
        break;
    case 2:
        q.kind = QuestionKind::Formula;
        break;
    default:
        return q; // no kind: an empty question that no answer matches
    }

    QString questionText;
    if (q.kind == QuestionKind::Name) {
        q.header = NameHeader;
        // Example: formula "Fe" with charge "3+" gives "Fe/3+", whose slash sends it to the
        // question canvas below.
        questionText = formula + QLatin1Char('/') + charge;
        correctAnswer_ = name;
        // The second name: the traditional one, or for an ion named without
        // its charge though its element has other ions, the name with it.
        alternateAnswer_ = traditional.isEmpty() ? formula::nameWithCharge(formula::ionAt(table, row))
                                                 : traditional;
        q.responseWidth = NameResponseWidth;
        q.chargePopupVisible = false;
    } else {
        q.header = FormulaHeader;
        bool showTraditional = false;
        // A traditional name is shown on only about half of the questions, and only for rows that
        // have one.
        if (traditionalNames_)
            showTraditional = Globals::random().inRange(1, 100) <= 50 && !traditional.isEmpty();
        questionText = showTraditional ? traditional : name;
        correctAnswer_ = formula + QLatin1Char('/') + charge;
        q.responseWidth = FormulaResponseWidth;
        q.chargePopupVisible = true;
        q.chargePopupIndex = ChargeZeroIndex;
    }

    // The slash decides where the text goes: a formula text is drawn on the canvas, any other text
    // fills the field.
    if (questionText.contains(QLatin1Char('/')))
        q.drawnFormula = questionText;
    else
        q.fieldText = questionText;

    // The British form is applied to the field text and both answers. drawnFormula is left
    // untranslated.
    if (spelling_ == 2) {
        q.fieldText = britishTranslate(q.fieldText);
        correctAnswer_ = britishTranslate(correctAnswer_);
        alternateAnswer_ = britishTranslate(alternateAnswer_);
    }

    q.correctAnswer = correctAnswer_;
    q.alternateAnswer = alternateAnswer_;
    return q;
}

bool IonQuiz::isCorrect(const QString &answer, const QString &selectedCharge) const
{
    return blacksmith::isCorrect(answer, correctAnswer_, alternateAnswer_, selectedCharge);
}

bool IonQuiz::isResponseCorrect(const QString &responseText, const QString &selectedCharge) const
{
    // The entry holds subscript digits; plain digits are needed to match the table's formula text.
    return isCorrect(Globals::removesubscripts(responseText), selectedCharge);
}

IonReveal IonQuiz::reveal() const
{
    IonReveal r;
    const formula::IonFormulaText parts = formula::splitIonFormula(correctAnswer_);
    if (parts.hasSlash) {
        r.explanation = RevealLead;
        r.drawnFormula = correctAnswer_;
        r.selectsCharge = true;
        // A charge that is no pop-up item gives -1, so nothing is selected.
        r.chargePopupIndex = chargeIndexToSelect(parts.charge);
        return r;
    }

    QString names;
    // With both answers set, the text reads the alternate name, " or ", then the correct one. With
    // neither set, as after a kind-None question, only the lead and an empty line remain.
    if (correctAnswer_.isEmpty())
        names = alternateAnswer_;
    else if (alternateAnswer_.isEmpty())
        names = correctAnswer_;
    else
        names = alternateAnswer_ + QStringLiteral(" or ") + correctAnswer_;
    r.explanation = RevealLead + QLatin1Char('\n') + names;
    return r;
}

} // namespace blacksmith
