/*
 * Lays out a formula text as a list of drawn characters. It first fixes the base size L, lowering
 * it when the style asks for a fit. It then sets the starting pen position, either centred on the
 * whole text measured at the large size or at the style's left. Each formula character is then
 * placed at its class's size and baseline, moving the pen on by its truncated width. For ion
 * texts, the charge follows in parentheses.
 */
#include "ui/formula/FormulaLayout.h"

#include "ui/formula/IonicFormula.h"

#include <algorithm>
#include <cmath>

namespace formula {

namespace {

constexpr char16_t ArrowCharacter = 26;

// A real position or width stored as a whole number loses its fraction.
int whole(double value)
{
    // Truncates toward zero, so 12.7 gives 12 and -3.5 gives -3.
    return int(std::trunc(value));
}

} // namespace

bool isLargeCharacter(QChar c, const FormulaStyle &style)
{
    return c.unicode() >= u':' || c == u'(' || c == u')' || style.extraLarge.contains(c);
}

QRect arrowBar(int x)
{
    return QRect(x + 3, 11, 20, 3);
}

std::array<QPoint, 3> arrowHead(int x)
{
    return {QPoint(x + 22, 5), QPoint(x + 22, 21), QPoint(x + 30, 12)};
}

FormulaLayout layoutFormula(const QString &text, const FormulaFrame &frame,
                            const FormulaStyle &style, const TextWidth &textWidth)
{
    const int W = frame.width;
    const int H = frame.height;
    int L = frame.baseSize;
    // A font needs a pixel size of at least 1.
    auto sizeOf = [&L](const CharacterStyle &s) { return std::max(1, L + s.sizeOffset); };
    // With H 40, L 20 and baselineOffset 5, the baseline is at y 15.
    auto baselineOf = [&L, H](const CharacterStyle &s) { return H - (L + s.baselineOffset); };

    const bool centred = style.start == Start::Centred && text.size() >= style.shortTextLength;
    std::optional<int> measured;
    if (centred || style.fitMargin >= 0)
        measured = whole(textWidth(text, sizeOf(style.large)));
    if (style.fitMargin >= 0) {
        // Stops once the large size reaches fitFloor; a large size already at or below fitFloor is
        // never lowered.
        while (*measured + style.fitMargin > W && L + style.large.sizeOffset > style.fitFloor) {
            --L;
            measured = whole(textWidth(text, sizeOf(style.large)));
        }
    }

    FormulaLayout layout;
    layout.width = W;
    layout.height = H;
    layout.baseSize = L;
    layout.ink = style.ink;

    // With W 100 and measured 45: 50 - 22.5 = 27.5, stored as 27.
    int x = centred ? whole(W / 2.0 - *measured / 2.0) : style.left;
    // The size last set, which the arrow's advance uses.
    int currentSize = sizeOf(style.large);
    auto place = [&](QChar c, const CharacterStyle &s) {
        const QString character(c);
        currentSize = sizeOf(s);
        layout.characters.append(DrawnCharacter{character, currentSize, baselineOf(s), x});
        x = whole(x + textWidth(character, currentSize));
    };

    const IonFormulaText parts =
        style.charge ? splitIonFormula(text) : IonFormulaText{text, QString(), false};
    for (QChar c : parts.formula) {
        // The arrow takes the size of the character placed before it (the large size if it comes
        // first) and the small baseline.
        if (style.arrow && c.unicode() == ArrowCharacter) {
            const QString character(c);
            layout.characters.append(
                DrawnCharacter{character, currentSize, baselineOf(style.small), x, true});
            x = whole(x + textWidth(character, currentSize));
        } else if (isLargeCharacter(c, style)) {
            place(c, style.large);
        } else {
            place(c, style.small);
        }
    }
    // Only when a slash was found; every character of the charge line uses the charge style.
    if (style.charge && parts.hasSlash) {
        const QString chargeLine = QStringLiteral(" (") + parts.charge + QLatin1Char(')');
        for (QChar c : chargeLine)
            place(c, *style.charge);
    }
    return layout;
}

} // namespace formula
