#include "challenges/scribe/ScribeChallenge.h"

#include "app/Routines.h"
#include "data/Globals.h"

#include <algorithm>

QString ScribeChallenge::nameToSymbolHeader()
{
    return QStringLiteral("What is the symbol for the following element?");
}

QString ScribeChallenge::symbolToNameHeader()
{
    return QStringLiteral("What element has the following symbol?");
}

const QStringList &ScribeChallenge::nameList(int language)
{
    switch (language) {
    case 2:
        return Globals::eBritish;
    case 3:
        return Globals::eFrancais;
    case 4:
        return Globals::eDeutsch;
    case 5:
        return Globals::eSvensk;
    default:
        return Globals::eEnglish;
    }
}

int ScribeChallenge::poolSize()
{
    return std::clamp(Globals::c1includeElements, 1, Globals::ElementCount);
}

ScribeChallenge::Settings ScribeChallenge::Settings::current()
{
    return Settings{ScribeChallenge::poolSize(), Globals::c1format, Globals::prefspelling};
}

ScribeChallenge::Settings ScribeChallenge::settings() const
{
    return settings_ ? *settings_ : Settings::current();
}

void ScribeChallenge::prepareQuiz()
{
    // Preferences saved during the quiz apply from the next quiz on.
    settings_ = Settings::current();
    previousQuestions_ = {HistorySentinel};
}

void ScribeChallenge::askQuestion()
{
    const Settings now = settings();
    const int pool = now.poolSize;

    // Start a fresh history once it holds as many elements as the pool. A
    // pool made smaller between questions asked outside a quiz can leave the
    // history longer than the pool; that is reset too, since no unasked
    // element may be left.
    if (previousQuestions_.size() - 1 >= pool)
        previousQuestions_ = {HistorySentinel};

    // Fewer elements have been asked than the pool holds, so some row of the
    // pool is not in the history and the draw ends.
    const int row = orvantor::roundedPickUntil(
        pool - 1, [this](int r) { return !previousQuestions_.contains(r); });
    previousQuestions_.append(row);

    bool nameToSymbol = true;
    switch (now.format) {
    case 1:
        nameToSymbol = false;
        break;
    case 2:
        nameToSymbol = true;
        break;
    default:
        // Both kinds: 0 to 5 of 0..10 ask for the symbol, 6 to 10 for the name.
        nameToSymbol = orvantor::roundedPick(10) <= 5;
        break;
    }
    questionHeader_ = nameToSymbol ? nameToSymbolHeader() : symbolToNameHeader();

    const int language = questionLanguage(now.spelling);
    if (nameToSymbol)
        chooseNameLanguage(language, row);
    else
        chooseSymbolLanguage(language, row);
}

int ScribeChallenge::questionLanguage(int spelling)
{
    if (spelling == 0)
        return Globals::random().inRange(1, 5);
    if (spelling >= 1 && spelling <= 5)
        return spelling;
    return 1;
}

void ScribeChallenge::chooseNameLanguage(int language, int row)
{
    questionText_ = nameList(language).value(row);
    correctAnswer_ = Globals::eGeneral.at(row, 1);
}

void ScribeChallenge::chooseSymbolLanguage(int language, int row)
{
    correctAnswer_ = nameList(language).value(row);
    questionText_ = Globals::eGeneral.at(row, 1);
}

quiz::Verdict ScribeChallenge::isTextCorrect(const QString &text)
{
    quiz::Verdict verdict;
    verdict.right = text.compare(correctAnswer_, Qt::CaseInsensitive) == 0;
    return verdict;
}
