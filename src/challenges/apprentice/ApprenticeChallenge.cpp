#include "challenges/apprentice/ApprenticeChallenge.h"

#include "app/Messages.h"
#include "app/Routines.h"
#include "data/Globals.h"
#include "quiz/QuizEngine.h"

#include <algorithm>

using apprentice::Compound;

namespace {
const QString RevealLead = QStringLiteral("The correct answer was: ");
} // namespace

QString ApprenticeChallenge::nameHeader()
{
    return QStringLiteral("What is the name of the following compound?");
}

QString ApprenticeChallenge::formulaHeader()
{
    return QStringLiteral("What is the formula of the following compound?");
}

QString ApprenticeChallenge::arrayErrorMessage()
{
    return QStringLiteral("Array error.  This shouldn't happen.  Please report this to ")
           + Messages::ContactAddress;
}

void ApprenticeChallenge::prepareQuiz()
{
    settings_ = apprentice::Settings::fromGlobals();
    words_ = apprentice::buildWordLists(settings_);
    draw_.start(settings_, words_.counts);
}

QString ApprenticeChallenge::questionFailure() const
{
    return form_ == Form::None ? arrayErrorMessage() : QString();
}

void ApprenticeChallenge::askQuestion()
{
    questionFormula_.clear();
    explanationFormula_.clear();
    acceptedNames_.clear();
    chosenA_ = -1;
    chosenB_ = -1;

    // A table filled to its last row may have lost rows of its data, and
    // tables that leave nothing to draw have no question to give: either
    // way the quiz holds with the message.
    const std::optional<Compound> drawn =
        words_.tableWithoutEnd ? std::nullopt : draw_.draw();
    if (!drawn) {
        compound_ = Compound();
        form_ = Form::None;
        questionHeader_.clear();
        questionText_.clear();
        correctAnswer_.clear();
        correctAnswerB_.clear();
        wordListsVisible_ = false;
        return;
    }
    compound_ = *drawn;

    switch (settings_.format) {
    case 1:
        form_ = Form::Name;
        break;
    case 2:
        form_ = Form::Formula;
        break;
    default:
        // 0 to 5 of 0..10 ask for the formula, 6 to 10 for the name.
        form_ = orvantor::roundedPick(10) <= 5 ? Form::Formula : Form::Name;
        break;
    }

    if (form_ == Form::Name) {
        questionHeader_ = nameHeader();
        questionFormula_ = compound_.formula;
        questionText_.clear();
        correctAnswer_ = compound_.name;
        correctAnswerB_ = compound_.altName.isEmpty() ? compound_.name : compound_.altName;
        // The student sees only the formula, and where the ions and a
        // covalent table both give it (BiCl3) cannot tell which one the draw
        // took: the names of each are right.
        addAcceptedNames(compound_);
        for (const Compound &same : draw_.compoundsWithFormula(compound_.formula))
            addAcceptedNames(same);
        wordListsVisible_ = settings_.easySpell;
    } else {
        questionHeader_ = formulaHeader();
        // The draw is made for every formula question, whatever the
        // preference says.
        const bool showSecondName = orvantor::roundedPick(10) >= 6;
        questionText_ = showSecondName && settings_.oldNames && !compound_.altName.isEmpty()
                            ? compound_.altName
                            : compound_.name;
        correctAnswer_ = compound_.formula;
        correctAnswerB_ = apprentice::rearrangeFormula(compound_.formula);
        wordListsVisible_ = false;
    }
}

QString ApprenticeChallenge::answerFromEntry(const QString &entryText) const
{
    return Globals::removesubscripts(entryText);
}

void ApprenticeChallenge::addAcceptedNames(const Compound &compound)
{
    for (const QString &name : apprentice::acceptedNames(compound, settings_)) {
        if (!acceptedNames_.contains(name, Qt::CaseInsensitive))
            acceptedNames_.append(name);
    }
}

bool ApprenticeChallenge::acceptsSecondAnswer() const
{
    return apprentice::acceptsSecondAnswer(compound_, settings_);
}

bool ApprenticeChallenge::isAnswerRight(const QString &answer) const
{
    if (form_ == Form::Name) {
        return std::any_of(acceptedNames_.cbegin(), acceptedNames_.cend(),
                           [&](const QString &name) { return apprentice::answerMatches(answer, name); });
    }
    if (apprentice::answerMatches(answer, correctAnswer_))
        return true;
    if (!acceptsSecondAnswer())
        return false;
    const QStringList others = apprentice::otherFormulas(correctAnswer_);
    return std::any_of(others.cbegin(), others.cend(),
                       [&](const QString &other) { return apprentice::answerMatches(answer, other); });
}

quiz::Verdict ApprenticeChallenge::isTextCorrect(const QString &text)
{
    quiz::Verdict verdict;
    verdict.right = isAnswerRight(text);
    return verdict;
}

std::optional<QString> ApprenticeChallenge::answerToReveal() const
{
    // A formula question writes its lead alone and draws the formula.
    if (form_ != Form::Name)
        return std::nullopt;
    // Every name the judging would have taken, and no other.
    return acceptedNames_.join(QStringLiteral(" or "));
}

void ApprenticeChallenge::answerRevealed(bool answerShown)
{
    // A consolation text in place of the answer shows no formula.
    if (!answerShown || form_ == Form::Name)
        return;
    engine()->setExplanationText(RevealLead);
    if (form_ == Form::Formula)
        explanationFormula_ = compound_.formula;
}

void ApprenticeChallenge::continuing()
{
    explanationFormula_.clear();
}

bool ApprenticeChallenge::areWordListsEnabled() const
{
    return !engine() || engine()->isEntryEnabled();
}

QString ApprenticeChallenge::currentEntry() const
{
    return engine() ? engine()->entryText() : QString();
}

QString ApprenticeChallenge::chooseWords(int indexA, int indexB)
{
    if (!areWordListsEnabled())
        return currentEntry();
    chosenA_ = indexA >= 0 && indexA < partListA().size() ? indexA : -1;
    chosenB_ = indexB >= 0 && indexB < partListB().size() ? indexB : -1;
    const QString text =
        apprentice::composeAnswer(partListA().value(chosenA_), partListB().value(chosenB_));
    if (engine())
        engine()->setEntryText(text);
    return text;
}

QString ApprenticeChallenge::chooseWordA(int index)
{
    return chooseWords(index, chosenB_);
}

QString ApprenticeChallenge::chooseWordB(int index)
{
    return chooseWords(chosenA_, index);
}
