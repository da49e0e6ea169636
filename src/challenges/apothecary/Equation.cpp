/*
 * Turns a bank's equation text into the parts the window draws and the coefficients it judges
 * against, and reads a typed box as a coefficient. parseEquation filters the tokens, splits them
 * at the last ">", reads each species' leading number, then strips those digits and appends the
 * separators. boxOfSpecies maps the species order onto the six boxes.
 */
#include "challenges/apothecary/Equation.h"

#include "app/Routines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace apothecary {

namespace {

// The whole number the text begins with, 0 when it begins with no digit.
// Digits past the largest coefficient no longer change the outcome.
int leadingNumber(const QString &text)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (!orvantor::isDigit(QString(c)))
            break;
        // Capping at 1000 keeps a long run of digits from overflowing; any value above 100 ends up
        // as 1 anyway.
        value = std::min<qint64>(value * 10 + c.digitValue(), 1000);
    }
    return int(value);
}

QString withoutLeadingDigits(QString text)
{
    while (!text.isEmpty() && orvantor::isDigit(text.left(1)))
        text.remove(0, 1);
    return text;
}

const QString &plusSeparator()
{
    static const QString separator = QStringLiteral("  +");
    return separator;
}

} // namespace

Equation parseEquation(const QString &text)
{
    // Every blank splits, so two blanks in a row leave an empty token, which
    // stays.
    QStringList tokens;
    for (const QString &field : text.split(QLatin1Char(' '))) {
        if (field == QLatin1String("+") || field.startsWith(QLatin1Char('s')))
            continue;
        tokens.append(field);
    }

    const qsizetype arrow = tokens.lastIndexOf(QStringLiteral(">"));
    Equation equation;
    // Without a ">", arrow is -1, so there are no reactants and sliced(0) makes every token a
    // product.
    equation.reactantParts = arrow < 0 ? QStringList() : tokens.first(arrow);
    equation.productParts = tokens.sliced(arrow + 1);

    for (const QStringList *side : {&equation.reactantParts, &equation.productParts}) {
        for (const QString &part : *side) {
            const int c = leadingNumber(part);
            // "3Cl2" gives 3, while "Al" gives 0 and counts as 1, and "150X" also counts as 1.
            equation.correctAnswer.append(c < 2 || c > 100 ? 1 : c);
        }
    }

    const auto finish = [](QStringList &parts, const QString &lastSeparator) {
        for (qsizetype i = 0; i < parts.size(); ++i) {
            parts[i] = withoutLeadingDigits(parts[i]);
            // Reactants "2Al" and "3Cl2" become "Al  +" and "Cl2", the second followed by two
            // blanks and the arrow character.
            parts[i] += i + 1 < parts.size() ? plusSeparator() : lastSeparator;
        }
    };
    finish(equation.reactantParts, QStringLiteral("  ") + ArrowCharacter);
    finish(equation.productParts, QString());
    return equation;
}

int boxOfSpecies(int species, int reactants)
{
    // With 2 reactants, species 1 is box 1 and species 2 is box 3 (2 - 2 + 3).
    return species < reactants ? species : species - reactants + FirstProductBox;
}

QString questionText(const QString &description)
{
    QString text;
    if (description.isEmpty())
        text += QLatin1Char('\n');
    text += QStringLiteral("Put numbers in the boxes to balance the equation, then click 'Check'.\n"
                           "If the equation is already balanced, simply click 'Check'. \n\n");
    text += description;
    return text;
}

int typedCoefficient(const QString &boxText, const QLocale &locale)
{
    if (boxText.isEmpty())
        return 1;
    const double value = std::round(locale.toDouble(boxText));
    // Out of reach of two typed characters, but the judging stays defined.
    if (!std::isfinite(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamping before the cast keeps a huge value out of an undefined double-to-int conversion.
    return int(std::clamp(value, lowest, highest));
}

} // namespace apothecary
