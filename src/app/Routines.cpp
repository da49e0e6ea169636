#include "app/Routines.h"

#include "data/Globals.h"

#include <QStringList>
#include <cmath>

namespace orvantor {

namespace {
const QStringList &sorryTexts()
{
    static const QStringList texts{
        QStringLiteral("Sorry, that isn't the right answer."),
        QStringLiteral("No, that's incorrect."),
        QStringLiteral("Unfortunately, that's not right."),
        QStringLiteral("No, that's not right."),
        QStringLiteral("Sorry, that's not right."),
        QStringLiteral("Sorry, that's incorrect."),
        QStringLiteral("That's wrong, but keep trying."),
        QStringLiteral("Try the next one!"),
        QStringLiteral("Sorry, but try the next one."),
        QStringLiteral("That's not it, but keep trying."),
        QStringLiteral("Think carefully next time!"),
        QStringLiteral("Please try again!"),
    };
    return texts;
}
} // namespace

int roundedPick(int range)
{
    // Round half away from zero (0.5 goes up to 1); a fraction
    // below 1 keeps the result within 0..range.
    return int(std::lround(Globals::random().number() * double(range)));
}

QString randomSorry()
{
    return sorryTexts().at(roundedPick(11));
}

int randInt(int lo, int hi)
{
    const double r = Globals::random().number();
    const int value = int(double(lo) + r * (double(hi) - double(lo) + 1.0));
    // A fraction just below 1 can round up to hi + 1 in double precision.
    return std::min(value, std::max(lo, hi));
}

bool isDigit(const QString &text)
{
    return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
}

QString removeChars(const QString &text)
{
    QString out = text.trimmed();
    out.remove(QLatin1Char(' '));
    out.remove(QLatin1Char('-'));
    return out;
}

} // namespace orvantor
