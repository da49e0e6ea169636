#pragma once

#include "TestSupport.h"
#include "challenges/orvantor/OrvantorQuestions.h"
#include "data/Globals.h"

#include <QList>
#include <QString>
#include <QStringList>

// Made-up question banks and scripted draws for the Orvantor tests.
namespace OrvantorTestData {

using orvantorquiz::Level;

// One question record; missing wrong answers are written "nul".
struct Record
{
    QString question;
    QString right;
    QStringList wrong;
    QString hint = QStringLiteral("nul");
    QString explanation = QStringLiteral("explanation");
};

inline QStringList recordLines(const Record &r)
{
    QStringList lines{r.question, r.right};
    for (int i = 0; i < 5; ++i)
        lines << (i < r.wrong.size() ? r.wrong.at(i) : QStringLiteral("nul"));
    lines << r.hint << r.explanation << QStringLiteral("nul");
    return lines;
}

// Puts the records into the level's bank as the loader would (element 0
// empty) and sets its question count.
inline void setBank(Level level, const QList<Record> &records)
{
    QStringList lines{QString()};
    for (const Record &r : records)
        lines << recordLines(r);
    int count = int(records.size());
    switch (level) {
    case Level::Easy:
        Globals::eEasyOrvantor = lines;
        Globals::totalEasyOrvantor = count;
        break;
    case Level::Medium:
        Globals::eMediumOrvantor = lines;
        Globals::totalMediumOrvantor = count;
        break;
    case Level::Wizard:
        Globals::eWizardOrvantor = lines;
        Globals::totalWizardOrvantor = count;
        break;
    }
}

// A bank of n questions named "<prefix> question <q>?", each with the right
// answer "<prefix> right <q>" and three wrong answers.
inline QList<Record> numberedRecords(const QString &prefix, int n)
{
    QList<Record> records;
    for (int q = 0; q < n; ++q) {
        const QString tag = prefix + QLatin1Char(' ');
        records << Record{tag + QStringLiteral("question %1?").arg(q),
                          tag + QStringLiteral("right %1").arg(q),
                          {tag + QStringLiteral("wrong a%1").arg(q), tag + QStringLiteral("wrong b%1").arg(q),
                           tag + QStringLiteral("wrong c%1").arg(q)},
                          QStringLiteral("nul"),
                          tag + QStringLiteral("explanation %1").arg(q)};
    }
    return records;
}

// The level preferences.
inline void setLevels(bool easy, bool medium, bool wizard)
{
    Globals::c3easyQuest = easy;
    Globals::c3mediumQuest = medium;
    Globals::c3wizardQuest = wizard;
}

// A fraction whose level draw (0..100) lands in the level.
inline double levelFraction(Level level)
{
    switch (level) {
    case Level::Easy:
        return 0.0;
    case Level::Medium:
        return 0.6;
    case Level::Wizard:
        return 0.99;
    }
    return 0.0;
}

// The draws of one question: its level, question q of a bank of count,
// then zeros for the choices (the first of five wrong answers dropped, the
// others in their order, the right answer last).
inline QList<double> questionDraws(Level level, int q, int count, int choices = 4)
{
    QList<double> draws{levelFraction(level), TestSupport::rowFraction(q, count)};
    if (choices == 6)
        draws << 0.0;
    for (int i = 0; i < qMin(choices, 5); ++i)
        draws << 0.0;
    return draws;
}

// The easy bank most tests use: records with 5, 4, 3 and 2 wrong answers.
inline QList<Record> easyRecords()
{
    return {
        {"Which is five?", "R5", {"a5", "b5", "c5", "d5", "e5"}, "Five hint", "Five explained"},
        {"Which is four?", "R4", {"a4", "b4", "c4", "d4"}, "Four hint", "Four explained"},
        {"Which is three?", "R3", {"a3", "b3", "c3"}, "nul", "Three explained"},
        {"Which is two?", "R2", {"a2", "b2"}, "nul", "Two explained"},
    };
}

// The number of choices (wrong answers and the right one) of easy record q.
inline int easyChoices(int q)
{
    return 6 - q;
}

// Draws of easy question q of easyRecords(): the right answer comes last,
// in row min(choices, 5) - 1.
inline QList<double> easy(int q)
{
    return questionDraws(Level::Easy, q, 4, easyChoices(q));
}

inline void script(const QList<double> &fractions)
{
    Globals::globalRandom = std::make_unique<ScriptedRandom>(fractions);
}

inline int drawsTaken()
{
    return static_cast<ScriptedRandom &>(Globals::random()).drawsTaken();
}

} // namespace OrvantorTestData
