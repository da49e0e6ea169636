#pragma once

#include "data/TextTable.h"
#include "ui/formula/IonicFormula.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The naming reference's example ionic compounds: a positive and a negative
// ion drawn at random, balanced by charge, written as
// "Al2(SO4)3  =  aluminum sulfate". A formula still in the history is not
// shown again; the history holds at most 100 formulas and is then emptied.
namespace naming {

// "formula  =  name".
QString exampleText(const formula::IonicCompound &compound);

class ExampleGenerator
{
public:
    static constexpr int ExampleCount = 4;
    // The history is emptied when it holds this many formulas.
    static constexpr int HistoryLimit = 100;
    // Draws tried for one example before the generator picks among the
    // formulas not yet shown.
    static constexpr int DrawLimit = 1000;
    // Element 0 of the history once it has been emptied: no formula.
    static inline const QString Placeholder = QStringLiteral("999999");

    // Draws from the first positiveCount rows of the positive table and the
    // first negativeCount rows of the negative one (each cut to its table).
    // The generator keeps its own (shared, copy-on-write) copy of each table.
    ExampleGenerator(const TextTable &positive, int positiveCount, const TextTable &negative,
                     int negativeCount);

    // Makes the four examples anew (samples 1 to 4). When the tables cannot
    // give a formula that is not in the history, drawing stops and the
    // examples not made stay empty.
    void makeExamples();

    // Index 1 to 4: the text of each example; index 0 is unused and empty.
    const QStringList &samples() const { return samples_; }
    // Element 0 is "" at first and the placeholder after the first emptying;
    // then the formulas shown, oldest first.
    const QStringList &history() const { return history_; }

private:
    std::optional<formula::IonicCompound> drawPair() const;
    std::optional<formula::IonicCompound> nextExample();
    bool inHistory(const QString &formula) const;
    void remember(const QString &formula);
    // Every compound the tables give (balanced pairs), worked out once.
    const QList<formula::IonicCompound> &allCompounds();

    TextTable positive_;
    TextTable negative_;
    int positiveCount_;
    int negativeCount_;

    QStringList samples_;
    QStringList history_;
    QSet<QString> held_; // the history's formulas in lower case
    std::optional<QList<formula::IonicCompound>> allCompounds_;
};

} // namespace naming
