#include "challenges/apprentice/IonicCompound.h"

#include "data/Globals.h"

// The charge and polyatomic rules below serve this challenge until the
// shared ionic-compound builder is in place; buildIonicCompound() is then to
// call that builder and these helpers go.
namespace apprentice {

namespace {

// The charge of a charge text: "1+" to "9+", "0", "1-" to "9-"; any other
// text counts as 0.
int interpretCharge(const QString &charge)
{
    if (charge.size() == 1 && charge.at(0) == u'0')
        return 0;
    if (charge.size() != 2 || charge.at(0) < u'1' || charge.at(0) > u'9')
        return 0;
    const int value = charge.at(0).unicode() - u'0';
    if (charge.at(1) == u'+')
        return value;
    if (charge.at(1) == u'-')
        return -value;
    return 0;
}

bool isUpperCase(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// Whether an ion formula takes parentheses when it takes a count: it holds a
// digit 1 to 9, or more than one upper-case letter ("NH4", "Hg2", "OH",
// "CN", "ClO"; not "Fe", "Cl", "H").
bool isPolyatomic(const QString &formula)
{
    int upper = 0;
    for (QChar c : formula) {
        if (c >= u'1' && c <= u'9')
            return true;
        if (isUpperCase(c))
            ++upper;
    }
    return upper > 1;
}

// The formula part of an ion taken count times.
QString formulaPart(const QString &formula, int count)
{
    if (count < 2)
        return formula;
    const QString number = QString::number(count);
    if (isPolyatomic(formula))
        return QLatin1Char('(') + formula + QLatin1Char(')') + number;
    return formula + number;
}

} // namespace

IonicCompound buildIonicCompound(int posRow, int negRow)
{
    const TextTable &pos = Globals::ePosIons;
    const TextTable &neg = Globals::eNegIons;
    const int qA = interpretCharge(pos.at(posRow, 1));
    const int qB = interpretCharge(neg.at(negRow, 1));

    // The lowest whole-number ratio with counts up to 9. A pair that cannot
    // balance (a charge of 0, an unknown charge text, two charges of the
    // same sign) is written one of each.
    IonicCompound c;
    c.positiveCount = 1;
    c.negativeCount = 1;
    if (qA > 0 && qB < 0) {
        bool found = false;
        for (int a = 1; a <= 9 && !found; ++a) {
            for (int b = 1; b <= 9 && !found; ++b) {
                if (qA * a + qB * b == 0) {
                    c.positiveCount = a;
                    c.negativeCount = b;
                    found = true;
                }
            }
        }
    }

    c.formula = formulaPart(pos.at(posRow, 2), c.positiveCount)
                + formulaPart(neg.at(negRow, 2), c.negativeCount);

    const QString &posName = pos.at(posRow, 0);
    const QString &negName = neg.at(negRow, 0);
    c.name = posName + QLatin1Char(' ') + negName;

    const QString &posOld = pos.at(posRow, 3);
    const QString &negOld = neg.at(negRow, 3);
    if (!posOld.isEmpty() || !negOld.isEmpty())
        c.altName = (posOld.isEmpty() ? posName : posOld) + QLatin1Char(' ')
                    + (negOld.isEmpty() ? negName : negOld);
    return c;
}

} // namespace apprentice
