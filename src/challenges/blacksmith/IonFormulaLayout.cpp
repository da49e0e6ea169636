#include "challenges/blacksmith/IonFormulaLayout.h"

#include "challenges/blacksmith/IonLookup.h"

#include <cmath>

namespace blacksmith {

namespace {

// A real position or width stored as a whole number loses its fraction.
int whole(double value)
{
    return int(std::trunc(value));
}

} // namespace

bool isLargeFormulaCharacter(QChar c)
{
    return c.unicode() > u'9' || c == u'(' || c == u')';
}

IonFormulaLayout layoutIonFormula(const QString &ionFormula, const IonFormulaFrame &frame,
                                  const TextWidth &textWidth)
{
    IonFormulaLayout layout;
    layout.width = frame.width;
    layout.height = frame.height;
    layout.ink = frame.ink;

    const int L = frame.labelSize;
    const int H = frame.height;
    const int largeSize = L + 10;
    const int smallSize = L + 6;
    const int chargeSize = L + frame.chargeSizeOffset;
    const int largeBaseline = H - (largeSize - 7);   // H - L - 3
    const int smallBaseline = H - ((L + 1) - 7);     // H - L + 6
    const int chargeBaseline = H - ((L + 20) - 8);   // H - L - 12

    // Centred on the whole text as given, which is not quite what is drawn:
    // the slash is measured but not drawn, the blank and parentheses of the
    // charge drawn but not measured.
    const int measured = whole(textWidth(ionFormula, largeSize));
    int x = whole(frame.width / 2.0 - measured / 2.0);

    auto place = [&](QChar c, int size, int baseline) {
        const QString text(c);
        layout.characters.append(DrawnCharacter{text, size, baseline, x});
        x = whole(x + textWidth(text, size));
    };

    const IonFormulaText parts = splitIonFormula(ionFormula);
    for (QChar c : parts.formula) {
        if (isLargeFormulaCharacter(c))
            place(c, largeSize, largeBaseline);
        else
            place(c, smallSize, smallBaseline);
    }
    if (parts.hasSlash) {
        const QString chargeLine = QStringLiteral(" (") + parts.charge + QLatin1Char(')');
        for (QChar c : chargeLine)
            place(c, chargeSize, chargeBaseline);
    }
    return layout;
}

} // namespace blacksmith
