/*
 * Keeps the ticked state of the preferences window's ion list and turns it into stored name lists.
 * fill builds rows from both ion tables; the quick selections, setChecked and applySelection
 * change the ticks; respell rewrites names between spellings; and storedLists reads the ticks
 * back, splitting names by the sign in each row's symbol.
 */
#include "ui/prefs/IonSelection.h"

#include "challenges/blacksmith/IonLookup.h"
#include "ui/formula/IonicFormula.h"

#include <QStringList>

#include <array>

namespace prefs {

namespace {

const std::array<IonSpellingPair, 7> SpellingPairs{{
    {QLatin1String("aluminium"), QLatin1String("aluminum")},
    {QLatin1String("sulphate"), QLatin1String("sulfate")},
    {QLatin1String("thiosulphate"), QLatin1String("thiosulfate")},
    {QLatin1String("caesium"), QLatin1String("cesium")},
    {QLatin1String("sulphide"), QLatin1String("sulfide")},
    {QLatin1String("hydrogen sulphate"), QLatin1String("hydrogen sulfate")},
    {QLatin1String("sulphite"), QLatin1String("sulfite")},
}};

void addRows(QList<IonSelection::Row> &rows, const TextTable &table)
{
    // upperBound is the last row index, so it is included; rows without a name are skipped and
    // take no place in the list.
    for (int r = 0; r <= table.upperBound(); ++r) {
        const QString &name = table.at(r, 0);
        if (name.isEmpty())
            continue;
        // Column 2 is the formula and column 1 the charge, so the symbol reads "Al (3+)";
        // isPositive and isPolyatomic later read it back.
        rows.append({table.at(r, 2) + QStringLiteral(" (") + table.at(r, 1) + QLatin1Char(')'), name,
                     false});
    }
}

} // namespace

std::span<const IonSpellingPair> ionSpellingPairs()
{
    return SpellingPairs;
}

QString tooFewIonsMessage()
{
    return QStringLiteral(
        "At least 5 ions must be selected in Blacksmith's Challenge; default ion set will be used "
        "instead of your selection. (Reenter preferences to change the selection.)");
}

void IonSelection::fill(const TextTable &positive, const TextTable &negative)
{
    rows_.clear();
    addRows(rows_, positive);
    addRows(rows_, negative);
}

int IonSelection::checkedCount() const
{
    int count = 0;
    for (const Row &row : rows_)
        count += row.checked ? 1 : 0;
    return count;
}

void IonSelection::setChecked(int row, bool checked)
{
    // Out-of-range rows are ignored.
    if (row >= 0 && row < rows_.size())
        rows_[row].checked = checked;
}

bool IonSelection::isPositive(const Row &row)
{
    return row.symbol.contains(QLatin1Char('+'));
}

bool IonSelection::isPolyatomic(const Row &row)
{
    return formula::isPolyatomic(row.symbol.section(QLatin1Char(' '), 0, 0));
}

void IonSelection::checkAll()
{
    for (Row &row : rows_)
        row.checked = true;
}

void IonSelection::checkWhere(bool polyatomic)
{
    // Every row is set, not only the matching ones, so the previous ticks are replaced.
    for (Row &row : rows_)
        row.checked = isPolyatomic(row) == polyatomic;
}

void IonSelection::checkOnlyPolyatomic()
{
    checkWhere(true);
}

void IonSelection::checkNoPolyatomic()
{
    checkWhere(false);
}

void IonSelection::applySelection(const QString &names)
{
    for (Row &row : rows_)
        row.checked = false;
    const auto nameAt = [this](int index) { return rows_.at(index).name; };
    // Splitting an empty text gives one empty piece, and a doubled Tab gives empty pieces too;
    // these are skipped. A negative index means no row matched.
    for (const QString &name : names.split(QLatin1Char('\t'))) {
        if (name.isEmpty())
            continue;
        const int index = blacksmith::ionNameIndex(size(), nameAt, name);
        if (index >= 0)
            rows_[index].checked = true;
    }
}

void IonSelection::respell(Spelling spelling)
{
    for (Row &row : rows_) {
        for (const IonSpellingPair &pair : SpellingPairs) {
            const QLatin1String from = spelling == Spelling::American ? pair.british : pair.american;
            const QLatin1String to = spelling == Spelling::American ? pair.american : pair.british;
            // Whole names are compared with letter case ignored; the first pair that matches wins,
            // and the name is written as the pair holds it.
            if (row.name.compare(from, Qt::CaseInsensitive) == 0) {
                row.name = to;
                break;
            }
        }
    }
}

IonSelection::Lists IonSelection::storedLists() const
{
    Lists lists;
    // With 4 ticked, for instance, the default lists are stored whatever the ticks are.
    if (checkedCount() < MinimumIons) {
        lists.positive = blacksmith::defaultPosIons();
        lists.negative = blacksmith::defaultNegIons();
        lists.tooFew = true;
        return lists;
    }
    QStringList positive;
    QStringList negative;
    for (const Row &row : rows_) {
        if (row.checked)
            (isPositive(row) ? positive : negative).append(row.name);
    }
    lists.positive = positive.join(QLatin1Char('\t'));
    lists.negative = negative.join(QLatin1Char('\t'));
    return lists;
}

} // namespace prefs
