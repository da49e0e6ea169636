#include "ui/reference/NamingExamples.h"

#include "app/Routines.h"
#include "data/Globals.h"

#include <algorithm>

namespace naming {

using formula::IonicCompound;

QString exampleText(const IonicCompound &compound)
{
    return compound.formula + QStringLiteral("  =  ") + compound.name;
}

ExampleGenerator::ExampleGenerator(const TextTable &positive, int positiveCount,
                                   const TextTable &negative, int negativeCount)
    : positive_(positive),
      negative_(negative),
      positiveCount_(std::clamp(positiveCount, 0, positive.rowCount())),
      negativeCount_(std::clamp(negativeCount, 0, negative.rowCount())),
      samples_(ExampleCount + 1),
      history_{QString()},
      held_{QString()}
{
}

void ExampleGenerator::makeExamples()
{
    for (int k = 1; k <= ExampleCount; ++k) {
        if (history_.size() - 1 >= HistoryLimit) {
            history_ = QStringList{Placeholder};
            held_ = QSet<QString>{Placeholder.toLower()};
        }
        const std::optional<IonicCompound> compound = nextExample();
        if (!compound) {
            // Every formula the tables give is in the history: show what
            // this set has so far.
            for (int rest = k; rest <= ExampleCount; ++rest)
                samples_[rest].clear();
            return;
        }
        remember(compound->formula);
        samples_[k] = exampleText(*compound);
    }
}

std::optional<IonicCompound> ExampleGenerator::drawPair() const
{
    // Rounded picks: the first and the last row come up half as often.
    const int p = std::clamp(orvantor::roundedPick(positiveCount_ - 1), 0, positiveCount_ - 1);
    const int n = std::clamp(orvantor::roundedPick(negativeCount_ - 1), 0, negativeCount_ - 1);
    return formula::buildIonicCompound(formula::ionAt(positive_, p),
                                       formula::ionAt(negative_, n));
}

std::optional<IonicCompound> ExampleGenerator::nextExample()
{
    if (positiveCount_ < 1 || negativeCount_ < 1)
        return std::nullopt;
    for (int attempt = 0; attempt < DrawLimit; ++attempt) {
        // A pair whose charges do not balance is drawn again, like a repeat.
        const std::optional<IonicCompound> drawn = drawPair();
        if (drawn && !inHistory(drawn->formula))
            return drawn;
        if (attempt == 0) {
            const QList<IonicCompound> &all = allCompounds();
            const bool anyLeft = std::any_of(all.begin(), all.end(), [this](const IonicCompound &c) {
                return !inHistory(c.formula);
            });
            if (!anyLeft)
                return std::nullopt;
        }
    }
    // Some formula is left, yet the draws keep missing it (a table of few
    // formulas with most of them shown): pick one of those left.
    QList<IonicCompound> left;
    for (const IonicCompound &c : allCompounds()) {
        if (!inHistory(c.formula))
            left.append(c);
    }
    if (left.isEmpty())
        return std::nullopt;
    return left.at(Globals::random().inRange(0, int(left.size()) - 1));
}

bool ExampleGenerator::inHistory(const QString &formula) const
{
    return held_.contains(formula.toLower());
}

void ExampleGenerator::remember(const QString &formula)
{
    history_.append(formula);
    held_.insert(formula.toLower());
}

const QList<IonicCompound> &ExampleGenerator::allCompounds()
{
    if (!allCompounds_) {
        QList<IonicCompound> all;
        for (int p = 0; p < positiveCount_; ++p) {
            const formula::Ion cation = formula::ionAt(positive_, p);
            for (int n = 0; n < negativeCount_; ++n) {
                if (std::optional<IonicCompound> c =
                        formula::buildIonicCompound(cation, formula::ionAt(negative_, n)))
                    all.append(*c);
            }
        }
        allCompounds_ = std::move(all);
    }
    return *allCompounds_;
}

} // namespace naming
