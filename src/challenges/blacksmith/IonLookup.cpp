/*
 * Finds ions by name in either American or British spelling, finds charges among the pop-up's
 * items, and judges answers. Every name comparison goes through sameText, which ignores letter
 * case. ionNameIndex makes up to three passes over the names: the name as given, then its British
 * form, then each stored name's British form. ionRowIn and ionLocationByName run those passes over
 * the Globals ion tables. The translator is a single function held in a function-local static, so
 * setBritishTranslator changes every later lookup and judgement.
 */
#include "challenges/blacksmith/IonLookup.h"

#include "data/DefaultIons.h"
#include "data/Globals.h"
#include "ui/formula/IonicFormula.h"

namespace blacksmith {

namespace {

Translator &installedTranslator()
{
    static Translator translator;
    return translator;
}

bool sameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

void setBritishTranslator(Translator translator)
{
    installedTranslator() = std::move(translator);
}

QString britishTranslate(const QString &text)
{
    const Translator &translator = installedTranslator();
    // An empty std::function tests false and would throw if called, so with no translator
    // installed the text passes through unchanged.
    return translator ? translator(text) : text;
}

const QString &defaultPosIons()
{
    static const QString list = DefaultIons::Positive.toString();
    return list;
}

const QString &defaultNegIons()
{
    static const QString list = DefaultIons::Negative.toString();
    return list;
}

QStringList selectionNames(const QString &list)
{
    if (list.isEmpty())
        return {};
    // Splitting an empty string would give one empty name, so the guard returns none. An empty
    // field between two TABs still comes through as an empty name.
    return list.split(QLatin1Char('\t'));
}

int ionNameIndex(int count, const std::function<QString(int index)> &nameAt, const QString &name)
{
    const auto firstNamed = [&](const QString &wanted) {
        for (int i = 0; i < count; ++i) {
            if (sameText(nameAt(i), wanted))
                return i;
        }
        return -1;
    };

    // As stored.
    int index = firstNamed(name);
    if (index >= 0)
        return index;

    // An American name against names in British spelling.
    const QString british = britishTranslate(name);
    // When the translation changes nothing, this pass would only repeat the first one.
    if (british != name) {
        index = firstNamed(british);
        if (index >= 0)
            return index;
    }

    // A British name against names in American spelling: the name that turns
    // into it.
    for (int i = 0; i < count; ++i) {
        const QString stored = nameAt(i);
        if (stored.isEmpty())
            continue;
        const QString translated = britishTranslate(stored);
        // A stored name the translation leaves unchanged was already compared in the first pass,
        // so only names it changes are tried here.
        if (translated != stored && sameText(translated, name))
            return i;
    }
    return -1;
}

int ionRowIn(const TextTable &table, const QString &name)
{
    // upperBound is the last row index, so the count is one more and rows 0 to upperBound are
    // searched.
    return ionNameIndex(table.upperBound() + 1, [&table](int row) { return table.at(row, 0); },
                        name);
}

int ionLocationByName(const QString &name)
{
    // Not found (-1) is clamped to 0, so a positive ion at row 0 and a missing name both fall
    // through to the negative table. Example: a name held only at eNegIons row 5 gives -1, then 0,
    // then 5. A name in neither table stays 0.
    int result = std::max(ionRowIn(Globals::ePosIons, name), 0);
    if (result == 0) {
        const int negative = ionRowIn(Globals::eNegIons, name);
        if (negative >= 0)
            result = negative;
    }
    return result;
}

const QStringList &chargeItems()
{
    static const QStringList items{
        QStringLiteral("4+"), QStringLiteral("3+"), QStringLiteral("2+"),
        QStringLiteral("1+"), QStringLiteral("0"),  QStringLiteral("1-"),
        QStringLiteral("2-"), QStringLiteral("3-"), QStringLiteral("4-"),
    };
    return items;
}

int listIndexOf(const QString &text, const QStringList &items)
{
    for (int i = 0; i < items.size(); ++i) {
        if (sameText(items.at(i), text))
            return i;
    }
    return int(items.size());
}

int chargeIndexToSelect(const QString &charge, const QStringList &items)
{
    const int index = listIndexOf(charge, items);
    // Example: "2+" is item 2 and is selected. "5+" gives 9, the item count, which becomes -1.
    return index < items.size() ? index : -1;
}

bool isCorrect(const QString &answer, const QString &correctAnswer,
               const QString &alternateAnswer, const QString &selectedCharge)
{
    const formula::IonFormulaText expected = formula::splitIonFormula(correctAnswer);
    // For formula questions alternateAnswer is ignored. Example: correctAnswer "SO4/2-" accepts
    // answer "so4" with "2-" selected, but rejects answer "SO4/2-", because only the formula part
    // is compared.
    if (expected.hasSlash)
        return sameText(answer, expected.formula) && sameText(selectedCharge, expected.charge);

    // The emptiness checks keep an empty answer from matching an empty expected answer.
    return (!correctAnswer.isEmpty() && sameText(answer, correctAnswer))
        || (!alternateAnswer.isEmpty() && sameText(answer, alternateAnswer));
}

} // namespace blacksmith
