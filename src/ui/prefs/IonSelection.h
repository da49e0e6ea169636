#pragma once

#include "data/TextTable.h"

#include <QLatin1String>
#include <QList>
#include <QString>

#include <span>

// The Blacksmith's ion list of the preferences window: one row per ion of
// the two ion tables, each ticked or not. The ticked rows become the two
// stored ion selection lists (Globals::c7PosIons, c7NegIons) on Save.
namespace prefs {

enum class Spelling { American, British };

// The ion names the list shows in either spelling, British form first.
struct IonSpellingPair
{
    QLatin1String british;
    QLatin1String american;
};
// The seven pairs, in the order they are tried: aluminium, sulphate,
// thiosulphate, caesium, sulphide, hydrogen sulphate, sulphite.
std::span<const IonSpellingPair> ionSpellingPairs();

// Shown when Save finds fewer than MinimumIons ticked.
QString tooFewIonsMessage();

class IonSelection
{
public:
    struct Row
    {
        QString symbol; // formula + " (" + charge + ")": "Al (3+)", "CH3COO (1-)"
        QString name;   // the ion's name, in the spelling the list shows
        bool checked = false;
    };

    // The least number of ticked ions Save stores.
    static constexpr int MinimumIons = 5;

    // One row for each ion with a name, the positive table's in table order
    // first, then the negative table's; every row unticked.
    void fill(const TextTable &positive, const TextTable &negative);

    const QList<Row> &rows() const { return rows_; }
    int size() const { return int(rows_.size()); }
    int checkedCount() const;
    void setChecked(int row, bool checked);

    // A row is positive when its symbol text holds "+".
    static bool isPositive(const Row &row);
    // A row is polyatomic when its formula (the symbol text up to the first
    // blank) is a polyatomic ion's: a digit in it, or more than one capital
    // letter (so OH, ClO and CN are).
    static bool isPolyatomic(const Row &row);

    // The three quick selections; each replaces the whole selection.
    void checkAll();
    void checkOnlyPolyatomic();
    void checkNoPolyatomic();

    // Unticks every row, then ticks the row of each name of the list (names
    // joined by Tab): the first row whose name equals it, letter case
    // ignored and in either spelling, so that a list stored under the other
    // spelling keeps its ions. A name no row holds is passed over.
    void applySelection(const QString &names);

    // Rewrites the seven names that differ between the spellings into the
    // given one; other names, symbols and ticks stay.
    void respell(Spelling spelling);

    // The stored form of the ticked rows: the positive and negative names in
    // row order, each list joined by Tab, empty when no row of that sign is
    // ticked. With fewer than MinimumIons ticked: the default lists, and
    // tooFew set.
    struct Lists
    {
        QString positive;
        QString negative;
        bool tooFew = false;
    };
    Lists storedLists() const;

private:
    void checkWhere(bool polyatomic);

    QList<Row> rows_;
};

} // namespace prefs
