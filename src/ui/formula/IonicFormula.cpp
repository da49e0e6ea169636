/*
 * Turns ion table text into ionic compound formulas and names. splitIonFormula and interpretCharge
 * read a written charge, balanceCharges finds the counts from the two charges, formulaPart writes
 * each ion's share with isPolyatomic deciding on parentheses, and buildIonicCompound joins these
 * with the names, adding Roman-numeral names through nameWithCharge. Every function works only on
 * its arguments and keeps no state.
 */
#include "ui/formula/IonicFormula.h"

namespace formula {

IonFormulaText splitIonFormula(const QString &text)
{
    IonFormulaText parts;
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        parts.formula = text;
        return parts;
    }
    parts.hasSlash = true;
    parts.formula = text.left(slash);
    // Only the text between the first slash and a second one is the charge: "A/2+/x" gives "2+";
    // with no second slash the rest is taken, so "Fe/" gives an empty charge.
    const qsizetype second = text.indexOf(QLatin1Char('/'), slash + 1);
    parts.charge = second < 0 ? text.mid(slash + 1) : text.mid(slash + 1, second - slash - 1);
    return parts;
}

int interpretCharge(const QString &charge)
{
    if (charge == QLatin1String("0"))
        return 0;
    // Exactly two characters, a digit then a sign, are read; "12+" or "+3" give 0.
    if (charge.size() != 2)
        return 0;
    const QChar digit = charge.at(0);
    const QChar sign = charge.at(1);
    if (digit < u'1' || digit > u'9')
        return 0;
    const int value = digit.unicode() - u'0';
    if (sign == u'+')
        return value;
    if (sign == u'-')
        return -value;
    return 0;
}

bool isUpperCase(const QString &text)
{
    return text.size() == 1 && text.at(0) >= u'A' && text.at(0) <= u'Z';
}

bool isPolyatomic(const QString &ionFormula)
{
    int capitals = 0;
    for (QChar c : ionFormula) {
        if (c >= u'1' && c <= u'9')
            return true;
        // Each character is wrapped as a one-character text for isUpperCase; "OH" counts two
        // capitals and is polyatomic, "Cl" counts one and is not.
        if (isUpperCase(QString(c)))
            ++capitals;
    }
    return capitals > 1;
}

Ion ionAt(const TextTable &table, int row)
{
    return Ion{table.at(row, 0), table.at(row, 1), table.at(row, 2), table.at(row, 3)};
}

QString nameWithCharge(const Ion &ion)
{
    static const QString named[] = {QStringLiteral("antimony"), QStringLiteral("bismuth")};
    static const char *const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    const int charge = interpretCharge(ion.charge);
    if (charge < 1 || charge > 9)
        return QString();
    for (const QString &name : named) {
        if (ion.name.compare(name, Qt::CaseInsensitive) == 0)
            return ion.name + QStringLiteral(" (") + QLatin1String(numerals[charge - 1]) + QLatin1Char(')');
    }
    return QString();
}

std::optional<IonCounts> balanceCharges(int cationCharge, int anionCharge)
{
    if (cationCharge <= 0 || anionCharge >= 0)
        return std::nullopt;
    // The cation count is tried lowest first and the anion count within it, so the first hit has
    // the smallest cation count: 3 and -2 fail at a = 1 (3 - 2b is odd) and hit at a = 2, b = 3.
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            if (cationCharge * a + anionCharge * b == 0)
                return IonCounts{a, b};
        }
    }
    return std::nullopt;
}

QString formulaPart(const QString &ionFormula, int count)
{
    if (count < 2)
        return ionFormula;
    if (isPolyatomic(ionFormula))
        return QLatin1Char('(') + ionFormula + QLatin1Char(')') + QString::number(count);
    return ionFormula + QString::number(count);
}

std::optional<IonicCompound> buildIonicCompound(const Ion &cation, const Ion &anion)
{
    const std::optional<IonCounts> counts =
        balanceCharges(interpretCharge(cation.charge), interpretCharge(anion.charge));
    if (!counts)
        return std::nullopt;
    IonicCompound compound;
    compound.counts = *counts;
    compound.formula =
        formulaPart(cation.formula, counts->cation) + formulaPart(anion.formula, counts->anion);
    compound.name = cation.name + QLatin1Char(' ') + anion.name;
    // second is taken before the test because the charged alternate name below uses it too.
    const QString &second = anion.traditionalName.isEmpty() ? anion.name : anion.traditionalName;
    if (!cation.traditionalName.isEmpty() || !anion.traditionalName.isEmpty()) {
        const QString &first = cation.traditionalName.isEmpty() ? cation.name : cation.traditionalName;
        compound.alternateName = first + QLatin1Char(' ') + second;
    }
    const QString charged = nameWithCharge(cation);
    if (!charged.isEmpty()) {
        compound.nameWithCharge = charged + QLatin1Char(' ') + anion.name;
        if (!compound.alternateName.isEmpty())
            compound.alternateNameWithCharge = charged + QLatin1Char(' ') + second;
    }
    return compound;
}

} // namespace formula
