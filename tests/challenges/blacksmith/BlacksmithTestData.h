#pragma once

#include "TestSupport.h"
#include "challenges/blacksmith/IonLookup.h"
#include "data/Globals.h"

#include <QFile>
#include <QPair>
#include <QStringList>
#include <QTextStream>
#include <QtTest>
#include <stdexcept>

// Ion tables and spelling for the Blacksmith tests: the two built-in ion
// lists from fixture files, and a stand-in for the British translation.
namespace BlacksmithTestData {

// American to British pairs, applied in order in lower case and title case.
inline QString fakeBritish(const QString &text)
{
    static const QList<QPair<QString, QString>> pairs{
        {"sulfur", "sulphur"},   {"cesium", "caesium"},     {"aluminum", "aluminium"},
        {"color", "colour"},     {"colored", "coloured"},   {"center", "centre"},
        {"vapor", "vapour"},     {"sulfide", "sulphide"},   {"sulfate", "sulphate"},
        {"theater", "theatre"},  {"favorite", "favourite"}, {"odor", "odour"},
        {"sulfite", "sulphite"},
    };
    auto title = [](QString s) {
        s[0] = s.at(0).toUpper();
        return s;
    };
    QString out = text;
    for (const auto &[american, british] : pairs) {
        out.replace(american, british);
        out.replace(title(american), title(british));
    }
    return out;
}

// Fills one ion table from a fixture of tab-separated lines, from row 0.
inline void fillTable(TextTable &table, const QString &fixtureName, bool british)
{
    QFile file(TestSupport::fixture(fixtureName));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    QTextStream in(&file);
    int row = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        for (int col = 0; col < fields.size(); ++col)
            table.set(row, col, british ? fakeBritish(fields.at(col)) : fields.at(col));
        ++row;
    }
}

// Both ion tables as the loader fills them, in American or British spelling.
inline void loadIonTables(bool british = false)
{
    Globals::ePosIons.clear();
    Globals::eNegIons.clear();
    fillTable(Globals::ePosIons, QStringLiteral("blacksmith_positive_ions.txt"), british);
    fillTable(Globals::eNegIons, QStringLiteral("blacksmith_negative_ions.txt"), british);
}

// Installs the stand-in translation while it lives; Globals put back too.
class Setup
{
public:
    explicit Setup(bool installTranslator = true)
    {
        if (installTranslator)
            blacksmith::setBritishTranslator(&fakeBritish);
    }
    ~Setup() { blacksmith::setBritishTranslator({}); }

private:
    TestSupport::GlobalsGuard guard_;
};

// The fraction that makes Random::inRange(lo, hi) give value.
inline double pick(int value, int lo, int hi)
{
    return (double(value - lo) + 0.5) / double(hi - lo + 1);
}

// Returns the given fractions in turn and throws once they are used up, so
// that a draw that asks for more than its script fails instead of looping.
class FiniteScript : public Random
{
public:
    explicit FiniteScript(QList<double> fractions) : fractions_(std::move(fractions)) {}
    double number() override
    {
        if (taken_ >= fractions_.size())
            throw std::runtime_error("more draws than scripted");
        return fractions_.at(taken_++);
    }
    int drawsTaken() const { return taken_; }

private:
    QList<double> fractions_;
    int taken_ = 0;
};

// Installs a generator that returns the given fractions in turn.
inline FiniteScript *script(const QList<double> &fractions)
{
    auto random = std::make_unique<FiniteScript>(fractions);
    FiniteScript *raw = random.get();
    Globals::globalRandom = std::move(random);
    return raw;
}

} // namespace BlacksmithTestData
