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

// First row whose name equals the name, or -1.
int firstRowNamed(const TextTable &table, const QString &name)
{
    for (int row = 0; row <= table.upperBound(); ++row) {
        if (sameText(table.at(row, 0), name))
            return row;
    }
    return -1;
}

} // namespace

void setBritishTranslator(Translator translator)
{
    installedTranslator() = std::move(translator);
}

QString britishTranslate(const QString &text)
{
    const Translator &translator = installedTranslator();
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
    return list.split(QLatin1Char('\t'));
}

int ionRowIn(const TextTable &table, const QString &name)
{
    // As stored.
    int row = firstRowNamed(table, name);
    if (row >= 0)
        return row;

    // An American name against tables loaded in British spelling.
    const QString british = britishTranslate(name);
    if (british != name) {
        row = firstRowNamed(table, british);
        if (row >= 0)
            return row;
    }

    // A British name against tables loaded in American spelling: the row whose
    // name turns into it.
    for (int r = 0; r <= table.upperBound(); ++r) {
        const QString &stored = table.at(r, 0);
        if (stored.isEmpty())
            continue;
        const QString translated = britishTranslate(stored);
        if (translated != stored && sameText(translated, name))
            return r;
    }
    return -1;
}

int ionLocationByName(const QString &name)
{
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
    return index < items.size() ? index : -1;
}

bool isCorrect(const QString &answer, const QString &correctAnswer,
               const QString &alternateAnswer, const QString &selectedCharge)
{
    const formula::IonFormulaText expected = formula::splitIonFormula(correctAnswer);
    if (expected.hasSlash)
        return sameText(answer, expected.formula) && sameText(selectedCharge, expected.charge);

    return (!correctAnswer.isEmpty() && sameText(answer, correctAnswer))
        || (!alternateAnswer.isEmpty() && sameText(answer, alternateAnswer));
}

} // namespace blacksmith
