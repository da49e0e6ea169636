#pragma once

#include "TestSupport.h"
#include "challenges/apprentice/ApprenticeChallenge.h"
#include "challenges/apprentice/ApprenticeRules.h"
#include "data/DataLoader.h"
#include "data/Globals.h"

#include <QStringList>
#include <QtTest>

// The built-in tables and scripted draws for the Apprentice tests.
namespace ApprenticeTestData {

// Globals at their start-up state with the built-in data loaded in American
// spelling, the Apprentice's preferences at their defaults and the quiz
// preferences of TestSupport; everything put back when it goes.
class Setup
{
public:
    Setup()
    {
        orvantor::loadDataSets();
        Globals::c2number = 15;
        Globals::c2format = 0;
        Globals::c2easySpell = true;
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 3});
    }

private:
    TestSupport::GlobalsGuard guard_;
};

// The row whose column holds the text (compared as written); -1 when none.
inline int rowOf(const TextTable &table, const QString &text, int column = 0)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.at(row, column) == text)
            return row;
    }
    return -1;
}

// The fraction that makes orvantor::roundedPick(range) give value.
inline double pickOf(int value, int range)
{
    return range > 0 ? double(value) / double(range) : 0.0;
}

// The kind draws (0 to 12) that ask for each kind.
inline constexpr int IonicDraw = 0;
inline constexpr int BasicDraw = 5;
inline constexpr int DifficultDraw = 8;
inline constexpr int AcidDraw = 12;

// A compound named for a test: "ionic:<positive ion>/<negative ion>",
// "basic:<formula>", "difficult:<formula>" or "acid:<formula>", as the
// built-in tables write them.
// The fractions that draw it (kind, then row or rows), with the table
// counts of the built-in data.
inline QList<double> drawsFor(const QString &compound)
{
    const qsizetype colon = compound.indexOf(QLatin1Char(':'));
    const QString kind = compound.left(colon);
    const QString what = compound.mid(colon + 1);
    auto rowIn = [](const TextTable &table, const QString &text) {
        const int row = rowOf(table, text);
        if (row < 0)
            qFatal("no row holds %s", qPrintable(text));
        return row;
    };
    auto pick = [](int row, const TextTable &table) {
        return pickOf(row, apprentice::countRecords(table) - 1);
    };
    if (kind == QLatin1String("ionic")) {
        const QStringList ions = what.split(QLatin1Char('/'));
        return {pickOf(IonicDraw, 12), pick(rowIn(Globals::ePosIons, ions.at(0)), Globals::ePosIons),
                pick(rowIn(Globals::eNegIons, ions.at(1)), Globals::eNegIons)};
    }
    if (kind == QLatin1String("basic"))
        return {pickOf(BasicDraw, 12),
                pick(rowIn(Globals::eCommonCovalent, what), Globals::eCommonCovalent)};
    if (kind == QLatin1String("difficult"))
        return {pickOf(DifficultDraw, 12),
                pick(rowIn(Globals::eAnyCovalent, what), Globals::eAnyCovalent)};
    if (kind == QLatin1String("acid"))
        return {pickOf(AcidDraw, 12), pick(rowIn(Globals::eAcids, what), Globals::eAcids)};
    qFatal("unknown compound kind %s", qPrintable(kind));
    return {};
}

// The fractions that ask the compound as a name question under c2format 0.
inline QList<double> nameQuestionOn(const QString &compound)
{
    return drawsFor(compound) + QList<double>{pickOf(6, 10)};
}

// The same for a formula question that shows the compound's first name.
inline QList<double> formulaQuestionOn(const QString &compound)
{
    return drawsFor(compound) + QList<double>{pickOf(5, 10), 0.0};
}

// The row of a word in a word list.
inline int rowOfWord(const QStringList &list, const char *word)
{
    const int row = int(list.indexOf(QString::fromUtf8(word)));
    if (row < 0)
        qFatal("the list lacks %s", word);
    return row;
}

// Installs a generator that returns the fractions in turn (and then starts
// over); returns it so that a test can count the draws taken.
inline ScriptedRandom *script(const QList<double> &fractions)
{
    auto random = std::make_unique<ScriptedRandom>(fractions);
    ScriptedRandom *raw = random.get();
    Globals::globalRandom = std::move(random);
    return raw;
}

// Sets the preferences from words: "old" old names, "basic" and
// "difficult" covalent compounds, "acids", "iupac" or "both" acid names
// (traditional otherwise), "nospell" the word lists off.
inline void setOptions(const QString &options)
{
    const QStringList words = options.split(QLatin1Char(','), Qt::SkipEmptyParts);
    Globals::c2OldNames = words.contains(QLatin1String("old"));
    Globals::c2Covalent = words.contains(QLatin1String("basic"));
    Globals::c2AnyCovalent = words.contains(QLatin1String("difficult"));
    Globals::c2Acids = words.contains(QLatin1String("acids"));
    Globals::c2AcidNames = words.contains(QLatin1String("iupac"))  ? 1
                           : words.contains(QLatin1String("both")) ? 2
                                                                   : 0;
    Globals::c2easySpell = !words.contains(QLatin1String("nospell"));
}

} // namespace ApprenticeTestData
