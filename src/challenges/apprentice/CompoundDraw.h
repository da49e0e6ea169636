#pragma once

#include "challenges/apprentice/ApprenticeRules.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Draws the compounds of one quiz: a kind that the settings switch on, a row
// of its table (or a pair of ion rows), never a formula asked before in the
// same quiz.
namespace apprentice {

class CompoundDraw
{
public:
    // The first element of the history, equal to no formula.
    static QString historySentinel() { return QStringLiteral("999999"); }
    // The history is cut back to the sentinel once it holds this many
    // formulas.
    static constexpr int HistoryLimit = 600;

    // Starts a quiz's draws with an empty history. A kind is drawn only while
    // its table has rows: a kind switched on over an empty table gives ionic
    // compounds instead. Ionic compounds come from the pairs of ions whose
    // charges balance.
    void start(const Settings &settings, const TableCounts &counts);

    // A compound whose formula (compared without regard to letter case) this
    // quiz has not asked yet, appended to the history; none when the tables
    // leave nothing to draw.
    std::optional<Compound> draw();

    // The sentinel, then the formula of every compound drawn, in order.
    const QStringList &previousQuestions() const { return previousQuestions_; }
    // The number of different formulas the quiz can draw.
    int poolSize() const { return int(pool_.size()); }
    bool canDraw() const { return !pool_.isEmpty(); }
    // Every compound this quiz can draw whose formula is the given one,
    // compared without regard to letter case, in the order ionic, basic
    // covalent, difficult covalent, acid: mostly one, two where the ions
    // and a covalent table both give the formula (BiCl3).
    QList<Compound> compoundsWithFormula(const QString &formula) const;

private:
    bool isAvailable(Kind kind) const;
    std::optional<Compound> build(Kind kind) const;
    bool wasAsked(const QString &formula) const;

    Settings settings_;
    TableCounts counts_;
    QStringList previousQuestions_{historySentinel()};
    QHash<QString, QList<Compound>> pool_; // by case-folded formula
    bool ionicPairs_ = false; // some pair of ions balances
};

} // namespace apprentice
