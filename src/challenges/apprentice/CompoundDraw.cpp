#include "challenges/apprentice/CompoundDraw.h"

#include "app/Routines.h"

namespace apprentice {

namespace {
// A row of a table of n records: 0 to n - 1, the first and the last half as
// likely as the others.
int pickRow(int records)
{
    return orvantor::roundedPick(records - 1);
}
} // namespace

void CompoundDraw::start(const Settings &settings, const TableCounts &counts)
{
    settings_ = settings;
    counts_ = counts;
    previousQuestions_ = QStringList{historySentinel()};

    pool_.clear();
    auto add = [this](const Compound &compound) {
        pool_[compound.formula.toCaseFolded()].append(compound);
    };
    // Ion pairs whose charges do not balance are never asked; without a
    // single pair that balances there are no ionic compounds to draw.
    ionicPairs_ = false;
    for (int p = 0; p < counts_.totalPosIons; ++p) {
        for (int n = 0; n < counts_.totalNegIons; ++n) {
            if (const std::optional<Compound> ionic = ionicCompound(p, n)) {
                add(*ionic);
                ionicPairs_ = true;
            }
        }
    }
    for (Kind kind : {Kind::BasicCovalent, Kind::DifficultCovalent}) {
        if (!isAvailable(kind))
            continue;
        const int rows = kind == Kind::BasicCovalent ? counts_.totalCommonCovalent
                                                     : counts_.totalAnyCovalent;
        for (int row = 0; row < rows; ++row)
            add(covalentCompound(kind, row));
    }
    if (isAvailable(Kind::Acid)) {
        for (int row = 0; row < counts_.totalAcids; ++row)
            add(acidCompound(row, settings_.acidNames));
    }
}

QList<Compound> CompoundDraw::compoundsWithFormula(const QString &formula) const
{
    return pool_.value(formula.toCaseFolded());
}

bool CompoundDraw::isAvailable(Kind kind) const
{
    switch (kind) {
    case Kind::Ionic:
        return ionicPairs_;
    case Kind::BasicCovalent:
        return settings_.covalent && counts_.totalCommonCovalent > 0;
    case Kind::DifficultCovalent:
        return settings_.anyCovalent && counts_.totalAnyCovalent > 0;
    case Kind::Acid:
        return settings_.acids && counts_.totalAcids > 0;
    }
    return false;
}

std::optional<Compound> CompoundDraw::build(Kind kind) const
{
    switch (kind) {
    case Kind::BasicCovalent:
        return covalentCompound(kind, pickRow(counts_.totalCommonCovalent));
    case Kind::DifficultCovalent:
        return covalentCompound(kind, pickRow(counts_.totalAnyCovalent));
    case Kind::Acid:
        return acidCompound(pickRow(counts_.totalAcids), settings_.acidNames);
    case Kind::Ionic:
        break;
    }
    const int posRow = pickRow(counts_.totalPosIons);
    const int negRow = pickRow(counts_.totalNegIons);
    return ionicCompound(posRow, negRow);
}

bool CompoundDraw::wasAsked(const QString &formula) const
{
    for (const QString &asked : previousQuestions_) {
        if (QString::compare(asked, formula, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<Compound> CompoundDraw::draw()
{
    if (pool_.isEmpty())
        return std::nullopt;

    for (;;) {
        // Start again once the history is full, or once it holds every
        // formula the tables can give (only small tables get there before
        // the limit), so that some formula is always left to draw.
        const int asked = int(previousQuestions_.size()) - 1;
        if (asked >= HistoryLimit || asked >= poolSize())
            previousQuestions_ = QStringList{historySentinel()};

        Kind kind = kindOfDraw(orvantor::roundedPick(12), settings_);
        if (!isAvailable(kind))
            kind = Kind::Ionic;
        // Without ions an ionic draw has nothing to build: draw the kind again.
        if (!isAvailable(kind))
            continue;

        // A pair of ions that does not balance is drawn again, like a repeat.
        const std::optional<Compound> compound = build(kind);
        if (!compound || wasAsked(compound->formula))
            continue;
        previousQuestions_.append(compound->formula);
        return compound;
    }
}

} // namespace apprentice
