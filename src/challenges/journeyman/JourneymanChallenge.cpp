/*
 * Sets and checks the questions of the electron-configuration quiz from the element, configuration
 * and ion tables in Globals. The constructor reads the settings and the map from ion rows to
 * element rows, and prepareQuiz reads them again and empties the history. Each askQuestion draws
 * an element row not yet in the history and picks a question kind from the format. It then fills
 * the header, the text and two accepted answers. An ion question swaps the drawn element row in
 * the history for an ion row, and it points currentElement_ at the ion's element. lastElement_ and
 * clearedElement_ carry the small table's marks from one question to the next.
 */
#include "challenges/journeyman/JourneymanChallenge.h"

#include "app/Routines.h"
#include "data/Globals.h"

#include <algorithm>

namespace journeyman {

Settings Settings::fromPreferences()
{
    Settings s;
    // A stored format of 3 or -1 becomes 0, every kind. The pool stays between 1 and
    // ConfiguredElements, so a stored 0 asks hydrogen alone and 200 asks the 112 configured
    // elements.
    s.format = Globals::c5format >= 0 && Globals::c5format <= 2 ? Globals::c5format : 0;
    s.pool = std::clamp(Globals::c5includeElements, 1, ConfiguredElements);
    s.smallTable = Globals::c5smallTable;
    return s;
}

bool isNobleGas(const QString &symbol)
{
    static const char *const nobleGases[] = {"He", "Ne", "Ar", "Kr", "Xe", "Rn"};
    return std::any_of(std::begin(nobleGases), std::end(nobleGases), [&](const char *gas) {
        return symbol.compare(QLatin1String(gas), Qt::CaseInsensitive) == 0;
    });
}

QString writtenCharge(const QString &charge)
{
    // Only a charge of one drops its digit; "2+" stays, so a calcium ion reads "(Ca2+)".
    if (charge == QLatin1String("1+"))
        return QStringLiteral("+");
    if (charge == QLatin1String("1-"))
        return QStringLiteral("-");
    return charge;
}

QString ionFormulaText(const QString &name, const QString &symbol, const QString &charge)
{
    // Three blanks and then " (" make the four blanks between the name and the parenthesis.
    return name + QLatin1String("   ") + QLatin1String(" (") + symbol + writtenCharge(charge)
           + QLatin1Char(')');
}

QString prefilledEntry(const QString &correctAnswer)
{
    // For an answer beginning "[Ne] 3s2" this gives "[Ne]". An answer not starting with "[", such
    // as an element name, leaves the entry empty.
    if (correctAnswer.startsWith(QLatin1Char('[')))
        return correctAnswer.left(4);
    return QString();
}

bool isAnswerRight(const QString &typed, const QString &correctAnswer,
                   const QString &correctAnswerB)
{
    // When both answers are the same, as for an element that is not a noble gas, the list holds
    // duplicates, which change nothing.
    const QString accepted[] = {correctAnswer, correctAnswerB, orvantor::removeChars(correctAnswer),
                                orvantor::removeChars(correctAnswerB)};
    return std::any_of(std::begin(accepted), std::end(accepted), [&](const QString &expected) {
        return typed.compare(expected, Qt::CaseInsensitive) == 0;
    });
}

QString revealedAnswer(const QString &correctAnswer, const QString &correctAnswerB)
{
    // An element question with matching answers reveals one configuration. A configuration
    // question reveals the name, " or " and the symbol.
    if (correctAnswerB.compare(correctAnswer, Qt::CaseInsensitive) == 0)
        return correctAnswer;
    return correctAnswer + QLatin1String(" or ") + correctAnswerB;
}

} // namespace journeyman

using journeyman::QuestionKind;

QString JourneymanChallenge::elementHeader()
{
    return QStringLiteral("What is the ground state electron configuration for the following "
                          "element?");
}

QString JourneymanChallenge::configurationHeader()
{
    return QStringLiteral("What element (symbol or name) has the following ground state "
                          "electron configuration?");
}

QString JourneymanChallenge::ionHeader()
{
    return QStringLiteral("What is the ground state electron configuration for the following "
                          "ion?");
}

JourneymanChallenge::JourneymanChallenge()
{
    // Reading here as well as in prepareQuiz gives the settings and ion rows before any quiz
    // starts.
    settings_ = journeyman::Settings::fromPreferences();
    readTables();
}

void JourneymanChallenge::prepareQuiz()
{
    settings_ = journeyman::Settings::fromPreferences();
    readTables();
    // Only the history is reset here; lastElement_ is left for quizStarted.
    previousQuestions_ = {HistorySentinel};
}

void JourneymanChallenge::readTables()
{
    // The ion count stays between 0 and the rows the ion table holds. Each ion row's symbol
    // (column 2) is matched against the element symbols in column 1 of eGeneral. The search covers
    // the first IonElementRows rows, or fewer when ElementCount is smaller.
    const int ions = std::clamp(Globals::totalJourneyIons, 0, Globals::eJourneyIons.rowCount());
    const int elements = std::min(journeyman::IonElementRows, Globals::ElementCount);
    ionElementRows_.clear();
    for (int i = 0; i < ions; ++i) {
        const QString &symbol = Globals::eJourneyIons.at(i, 2);
        int found = -1;
        // The search stops at the first match; an empty symbol skips it and records -1.
        for (int row = 0; row < elements && found < 0 && !symbol.isEmpty(); ++row) {
            if (Globals::eGeneral.at(row, 1).compare(symbol, Qt::CaseInsensitive) == 0)
                found = row;
        }
        ionElementRows_.append(found);
    }
}

void JourneymanChallenge::quizStarted()
{
    // The first question un-marked row 0 as a new challenge has it; the
    // second un-marks nothing.
    lastElement_ = -2;
}

void JourneymanChallenge::askQuestion()
{
    usingIon_ = false;

    // A fresh history once it holds as many numbers as there are ions.
    const int ions = int(ionElementRows_.size());
    // The sentinel is not counted: with 30 ions, a history of the sentinel and 30 rows is emptied
    // before the draw. With no ions this reset never happens.
    if (ions > 0 && previousQuestions_.size() - 1 >= ions)
        previousQuestions_ = {HistorySentinel};

    const int row = drawElement();
    currentElement_ = row;

    QuestionKind kind = QuestionKind::ElementToConfiguration;
    switch (settings_.format) {
    case 1:
        kind = QuestionKind::ConfigurationToElement;
        break;
    case 2:
        // A pick of 6 or less asks for the element's configuration; anything above asks for an
        // ion's.
        kind = orvantor::roundedPick(10) <= 6 ? QuestionKind::ElementToConfiguration
                                              : QuestionKind::IonToConfiguration;
        break;
    default:
        // A first pick of 6 or more asks configuration-to-element. Otherwise a second, separate
        // pick chooses between the element's configuration and an ion's.
        if (orvantor::roundedPick(10) >= 6)
            kind = QuestionKind::ConfigurationToElement;
        else if (orvantor::roundedPick(10) <= 6)
            kind = QuestionKind::ElementToConfiguration;
        else
            kind = QuestionKind::IonToConfiguration;
        break;
    }

    switch (kind) {
    case QuestionKind::ConfigurationToElement:
        askConfiguration(row);
        break;
    case QuestionKind::IonToConfiguration:
        // With no ion that can be asked, the element's configuration is.
        if (!askIon())
            askElement(row);
        break;
    case QuestionKind::ElementToConfiguration:
        askElement(row);
        break;
    }

    // The small table un-marks the previous question's element and marks
    // this one; the rows follow the questions whether or not it is shown.
    clearedElement_ = lastElement_;
    lastElement_ = currentElement_;
}

int JourneymanChallenge::drawElement()
{
    const int pool = settings_.pool;
    // With every row of the pool in the history (more questions than the
    // pool holds, or ion rows covering it), the history starts over, so the
    // draw always ends.
    bool anyFree = false;
    // The scan covers only rows below the pool, so ion rows at or above it never force a restart.
    for (int row = 0; row < pool && !anyFree; ++row)
        anyFree = !previousQuestions_.contains(row);
    if (!anyFree)
        previousQuestions_ = {HistorySentinel};

    // The predicate rejects any row already in the history. The new row is appended last, which
    // askIon relies on when it swaps the element row for an ion row.
    const int row = orvantor::roundedPickUntil(
        pool - 1, [this](int r) { return !previousQuestions_.contains(r); });
    previousQuestions_.append(row);
    return row;
}

bool JourneymanChallenge::askIon()
{
    const int ions = int(ionElementRows_.size());
    // An ion row is askable only when its element was found, and free when it is also absent from
    // the history.
    const auto askable = [&](int i) { return ionElementRows_.at(i) >= 0; };
    const auto isFree = [&](int i) { return askable(i) && !previousQuestions_.contains(i); };

    bool anyAskable = false;
    bool anyFree = false;
    for (int i = 0; i < ions; ++i) {
        anyAskable = anyAskable || askable(i);
        anyFree = anyFree || isFree(i);
    }
    // With no askable ion the history keeps the element row, and askQuestion falls back to asking
    // that element.
    if (!anyAskable)
        return false;

    // The draw avoids the history, which now ends with the element just
    // drawn. When that leaves no ion row (every row asked since the history
    // was last emptied), the history starts over.
    const bool startOver = !anyFree;
    if (startOver)
        previousQuestions_ = {HistorySentinel};

    const int i = orvantor::roundedPickUntil(ions - 1, isFree);

    // The history records the ion row in place of the element row, which
    // is free again.
    if (!startOver)
        previousQuestions_.removeLast();
    previousQuestions_.append(i);

    const TextTable &table = Globals::eJourneyIons;
    kind_ = QuestionKind::IonToConfiguration;
    usingIon_ = true;
    questionHeader_ = ionHeader();
    questionText_.clear();
    // Column 0 is the name, 2 the symbol and 1 the charge; columns 4 and 5 are the two accepted
    // configurations.
    ionFormula_ = journeyman::ionFormulaText(table.at(i, 0), table.at(i, 2), table.at(i, 1));
    correctAnswer_ = table.at(i, 4);
    correctAnswerB_ = table.at(i, 5);
    // The small table then marks the ion's element rather than the element drawn first.
    currentElement_ = ionElementRows_.at(i);
    return true;
}

void JourneymanChallenge::askElement(int row)
{
    const QString &symbol = Globals::eGeneral.at(row, 1);
    kind_ = QuestionKind::ElementToConfiguration;
    questionHeader_ = elementHeader();
    questionText_ = Globals::eGeneral.at(row, 0) + QLatin1String(" (") + symbol + QLatin1Char(')');
    correctAnswer_ = Globals::eConfig.at(row, 0);
    // Both answers start equal, so the reveal shows one configuration.
    correctAnswerB_ = correctAnswer_;
    // A noble gas may also be answered by its own core.
    if (journeyman::isNobleGas(symbol))
        correctAnswerB_ = QLatin1Char('[') + symbol + QLatin1Char(']');
}

void JourneymanChallenge::askConfiguration(int row)
{
    kind_ = QuestionKind::ConfigurationToElement;
    questionHeader_ = configurationHeader();
    // The name and the symbol are the two answers, so typing either is right.
    questionText_ = Globals::eConfig.at(row, 0);
    correctAnswer_ = Globals::eGeneral.at(row, 0);
    correctAnswerB_ = Globals::eGeneral.at(row, 1);
}

QString JourneymanChallenge::initialEntryText() const
{
    return journeyman::prefilledEntry(correctAnswer_);
}

quiz::Verdict JourneymanChallenge::isTextCorrect(const QString &text)
{
    quiz::Verdict verdict;
    // Only right is set; the rest of the verdict keeps its defaults.
    verdict.right = journeyman::isAnswerRight(text, correctAnswer_, correctAnswerB_);
    return verdict;
}

std::optional<QString> JourneymanChallenge::answerToReveal() const
{
    return journeyman::revealedAnswer(correctAnswer_, correctAnswerB_);
}

std::optional<journeyman::SmallTableCell> JourneymanChallenge::markedCell() const
{
    if (!settings_.smallTable)
        return std::nullopt;
    // Rows count from 0, so row 5 is atomic number 6, which is column 27 of period 2.
    return journeyman::smallTableCell(currentElement_ + 1);
}

std::optional<journeyman::SmallTableCell> JourneymanChallenge::clearedCell() const
{
    if (!settings_.smallTable)
        return std::nullopt;
    // At a quiz's second question clearedElement_ is -2, giving atomic number -1 and so no cell.
    return journeyman::smallTableCell(clearedElement_ + 1);
}
