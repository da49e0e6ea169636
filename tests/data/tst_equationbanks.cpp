// Checks the three built-in equation banks of the Apothecary's challenge:
// their line format, their counts, and the chemistry of every equation
// (balanced in every element, coefficients in lowest terms, and a balance
// that is unique up to a common factor, so that the one accepted answer is
// the only right one). Every fault of a bank is collected and printed before
// the test fails, so one run shows all of them.

#include "TestSupport.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// The element symbols by atomic number, 1 to 118.
const QStringList elementSymbols = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

// The condition words the banks may use; each begins with a lower-case "s".
const QStringList conditionWords = {"sheat",          "sHeat",     "slight",    "s500degC",
                                    "sheat,pressure", "sheat,air", "scatalyst", "szymase"};

// Elements whose free form is a diatomic molecule.
const QStringList diatomicElements = {"H", "N", "O", "F", "Cl", "Br", "I"};

// A species is drawn in a box that fits 13 characters: the formula plus the
// separator after it ("  +", or two blanks and the arrow); the last product
// has no separator.
constexpr int longestPart = 13;
// Both separators, "  +" and two blanks with the arrow, are three characters long. So
// "Fe4(Fe(CN)6)3", which has 13 characters, fits only as the last product: elsewhere it needs 16.
constexpr int separatorLength = 3;
// A coefficient box takes two digits.
constexpr int largestTypedCoefficient = 99;
// Inclusive bounds on a description's length in characters, checked by descriptionFaults.
constexpr int shortestDescription = 30;
constexpr int longestDescription = 140;

// American words that the British rewrite replaces wherever they occur, with
// the endings after which the rewritten word is still right ("colorless"
// becomes "colourless"; "centered" would become "centreed").
const QList<QPair<QString, QStringList>> rewrittenWords = {
    {"sulfur", {"", "s", "ic", "ous"}},
    {"cesium", {""}},
    {"aluminum", {""}},
    {"color", {"", "s", "less", "ed", "ful"}},
    {"center", {"", "s"}},
    {"vapor", {"", "s"}},
    {"sulfide", {"", "s"}},
    {"sulfate", {"", "s"}},
    {"theater", {"", "s"}},
    {"favorite", {"", "s"}},
    {"odor", {"", "s", "less"}},
    {"sulfite", {"", "s"}},
};
// These are the rewritten spellings. A description that already holds one is reported, matched
// without regard to case.
const QStringList britishWords = {"sulphur", "caesium", "aluminium", "colour",
                                  "centre",  "vapour",  "theatre",   "favourite",
                                  "odour",   "sulphide", "sulphate", "sulphite"};

using AtomCounts = QMap<QString, qint64>;

// Reads a formula such as "Fe4(Fe(CN)6)3" or, with a leading coefficient,
// "3(NH4)2SO4" into the number of atoms of each element. Groups in
// parentheses may nest; a count is written only when it is 2 or more.
class FormulaParser
{
public:
    // Only keeps the text; parse sets the read position and error back to their start on each
    // call, so parse can be called again.
    explicit FormulaParser(const QString &text) : m_text(text) {}

    // Reads an optional leading coefficient, then the units, requires the whole text to be used,
    // and multiplies every count by the coefficient. For "3(NH4)2SO4": factor 3, units N2 H8 S1
    // O4, result H24 N6 O12 S3. On failure it returns no value and, if error is given, fills it.
    std::optional<AtomCounts> parse(QString *error)
    {
        m_pos = 0;
        m_error.clear();
        qint64 factor = 1;
        if (m_pos < m_text.size() && m_text.at(m_pos).isDigit()) {
            factor = readCount();
            // readCount gives -1 for a rejected number and has already set m_error.
            if (factor < 0) {
                return fail(error);
            }
        }
        AtomCounts atoms;
        if (!readUnits(atoms)) {
            return fail(error);
        }
        // readUnits stops at a ")", so a ")" with no opening one ends up here. For "SO4)2" this
        // reports unexpected ")".
        if (m_pos < m_text.size()) {
            m_error = QStringLiteral("unexpected \"%1\"").arg(m_text.at(m_pos));
            return fail(error);
        }
        // The leading coefficient is applied only after the whole formula has been read, so it
        // scales every unit and group.
        for (auto it = atoms.begin(); it != atoms.end(); ++it) {
            it.value() *= factor;
        }
        return atoms;
    }

private:
    // Writes the formula and the stored reason into error when a pointer is given; the caller gets
    // an empty optional either way.
    std::optional<AtomCounts> fail(QString *error)
    {
        if (error) {
            *error = QStringLiteral("formula \"%1\": %2").arg(m_text, m_error);
        }
        return std::nullopt;
    }

    // One or more elements or groups, up to a ")" or the end.
    bool readUnits(AtomCounts &atoms)
    {
        // Records whether at least one unit was read, so "()" and an empty text both fail.
        bool any = false;
        // Stops at ")" without using it up, so the caller that opened the group can check for it
        // and step past it.
        while (m_pos < m_text.size() && m_text.at(m_pos) != QLatin1Char(')')) {
            const QChar c = m_text.at(m_pos);
            AtomCounts unit;
            if (c == QLatin1Char('(')) {
                // A group is read by recursion into its own map, then counted just like a single
                // element.
                ++m_pos;
                if (!readUnits(unit)) {
                    return false;
                }
                // The inner call ran to the end of the text and not to a ")", so the group was
                // never closed, as in "Al2(SO4".
                if (m_pos >= m_text.size()) {
                    m_error = QStringLiteral("a parenthesis is not closed");
                    return false;
                }
                ++m_pos; // ")"
            } else if (c.isUpper()) {
                // A symbol is one capital and at most one small letter. It must be in the table of
                // 118, so "Xq" fails the lookup.
                int length = 1;
                if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1).isLower()) {
                    length = 2;
                }
                const QString symbol = m_text.mid(m_pos, length);
                if (!elementSymbols.contains(symbol)) {
                    m_error = QStringLiteral("unknown element \"%1\"").arg(symbol);
                    return false;
                }
                m_pos += length;
                unit.insert(symbol, 1);
            } else {
                m_error = QStringLiteral("unexpected \"%1\"").arg(c);
                return false;
            }
            // The count multiplies the whole unit: "(CN)6" adds C6 and N6.
            qint64 count = 1;
            if (m_pos < m_text.size() && m_text.at(m_pos).isDigit()) {
                count = readCount();
                if (count < 0) {
                    return false;
                }
            }
            for (auto it = unit.cbegin(); it != unit.cend(); ++it) {
                // Adds to any count already there, so a repeated element sums up: "C6H5COOH" gives
                // C7 H6 O2.
                atoms[it.key()] += it.value() * count;
            }
            any = true;
        }
        // A failure inside a nested group already returned false earlier, so this message is only
        // set when this level read nothing.
        if (!any) {
            m_error = QStringLiteral("an empty formula or group");
        }
        return any;
    }

    // Digits at the current place: no leading zero, no written 1.
    qint64 readCount()
    {
        // Takes every digit in a row. More than four digits, a leading zero, or a written "1" is
        // rejected, so a count lies between 2 and 9999.
        const int start = m_pos;
        while (m_pos < m_text.size() && m_text.at(m_pos).isDigit()) {
            ++m_pos;
        }
        const QString digits = m_text.mid(start, m_pos - start);
        if (digits.size() > 4 || digits.startsWith(QLatin1Char('0')) || digits == QLatin1String("1")) {
            m_error = QStringLiteral("bad number \"%1\"").arg(digits);
            return -1;
        }
        return digits.toLongLong();
    }

    // The formula text; m_pos is the read position shared by parse, readUnits and readCount, and
    // m_error holds the reason for the latest failure.
    QString m_text;
    int m_pos = 0;
    QString m_error;
};

// An exact fraction, always in lowest terms with a positive denominator.
struct Rational
{
    // The constructor moves the sign into the numerator and divides both by their gcd. Rational(2,
    // -4) becomes -1/2, and Rational(0, 5) becomes 0/1, because gcd(0, 5) is 5.
    qint64 num = 0;
    qint64 den = 1;

    Rational(qint64 n = 0, qint64 d = 1) : num(n), den(d)
    {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const qint64 g = std::gcd(num, den);
        if (g > 1) {
            num /= g;
            den /= g;
        }
    }
    bool isZero() const { return num == 0; }
    friend Rational operator-(const Rational &a, const Rational &b)
    {
        // The result goes through the constructor, so it is reduced again.
        return {a.num * b.den - b.num * a.den, a.den * b.den};
    }
    friend Rational operator*(const Rational &a, const Rational &b)
    {
        return {a.num * b.num, a.den * b.den};
    }
    friend Rational operator/(const Rational &a, const Rational &b)
    {
        // The divisor must not be zero; rankOf only divides by a pivot it has already checked is
        // non-zero.
        return {a.num * b.den, a.den * b.num};
    }
};

// Rank of a matrix by Gaussian elimination over the rationals.
int rankOf(QList<QList<Rational>> rows)
{
    // An empty matrix has rank 0. The rows are taken by value, so the elimination never changes
    // the caller's matrix.
    if (rows.isEmpty()) {
        return 0;
    }
    const int columns = int(rows.first().size());
    int rank = 0;
    // For each column, finds a non-zero entry at or below the current rank row, moves it up, and
    // clears that column in the rows below. A column with no pivot is skipped. With rows {3,1,2},
    // {6,2,4}, {1,1/3,2/3}, the pivot 3 clears the other two rows with factors 2 and 1/3, so the
    // rank is 1.
    for (int col = 0; col < columns && rank < rows.size(); ++col) {
        int pivot = rank;
        while (pivot < rows.size() && rows[pivot][col].isZero()) {
            ++pivot;
        }
        if (pivot == rows.size()) {
            continue;
        }
        rows.swapItemsAt(rank, pivot);
        for (int r = rank + 1; r < rows.size(); ++r) {
            if (rows[r][col].isZero()) {
                continue;
            }
            // Exact fractions make a row that is a 1/3 multiple cancel to zero exactly.
            const Rational factor = rows[r][col] / rows[rank][col];
            for (int c = col; c < columns; ++c) {
                rows[r][c] = rows[r][c] - factor * rows[rank][c];
            }
        }
        ++rank;
    }
    return rank;
}

// One term of an equation. The coefficient stays 1 when none is written.
struct Species
{
    int coefficient = 1;
    QString formula;
    AtomCounts atoms; // of one formula unit
    bool readable = false; // coefficient and formula could be read
};

// One bank line. Conditions are kept apart from the species; productSideConditions counts those
// after the arrow, and hasTab records that a description field is present.
struct Equation
{
    QList<Species> reactants;
    QList<Species> products;
    QStringList conditions;
    int productSideConditions = 0;
    QString description;
    bool hasTab = false;

    // Reactants come first, then products. lineFaults relies on this order to tell sides apart and
    // to find the last product.
    QList<Species> species() const { return reactants + products; }
    // The same reaction whatever the order of the species.
    QString key() const
    {
        // Coefficients and conditions are left out and each side is sorted, so "3Cl2 + 2Al >
        // 2AlCl3" and "2Al + 3Cl2 > 2AlCl3" both give "Al+Cl2>AlCl3".
        QStringList left, right;
        for (const Species &s : reactants) {
            left << s.formula;
        }
        for (const Species &s : products) {
            right << s.formula;
        }
        left.sort();
        right.sort();
        return left.join(QLatin1Char('+')) + QLatin1Char('>') + right.join(QLatin1Char('+'));
    }
};

// Faults of a description; empty when it is sound.
QStringList descriptionFaults(const QString &text)
{
    QStringList faults;
    if (text.size() < shortestDescription || text.size() > longestDescription) {
        faults << QStringLiteral("description of %1 characters, not %2 to %3")
                      .arg(text.size())
                      .arg(shortestDescription)
                      .arg(longestDescription);
    }
    if (text.trimmed() != text) {
        faults << QStringLiteral("description begins or ends with a blank");
    }
    if (!text.isEmpty() && (!text.at(0).isUpper() || !text.endsWith(QLatin1Char('.')))) {
        faults << QStringLiteral("description is not a sentence (capital letter to full stop)");
    }
    // Each ". " is a full stop followed by another sentence, so one is allowed and two or more
    // mean at least three sentences.
    if (text.count(QStringLiteral(". ")) > 1) {
        faults << QStringLiteral("description has more than two sentences");
    }
    // Plain ASCII text; the only other characters are the curly double
    // quotes, which come in pairs, an opening one before its closing one.
    int openQuotes = 0;
    // An opening quote while one is already open, or a closing quote with none open, stops the
    // scan. openQuotes is then 2 or -1, so the pairing fault below is reported.
    for (const QChar c : text) {
        if (c == QChar(0x201C)) {
            if (++openQuotes > 1) {
                break;
            }
        } else if (c == QChar(0x201D)) {
            if (--openQuotes < 0) {
                break;
            }
        } else if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            // The code point is printed as four upper-case hex digits, for example U+00B0.
            faults << QStringLiteral("character U+%1 in the description")
                          .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        }
    }
    if (openQuotes != 0) {
        faults << QStringLiteral("curly quotes in the description do not pair up");
    }
    for (const QString &word : britishWords) {
        if (text.contains(word, Qt::CaseInsensitive)) {
            faults << QStringLiteral("British spelling \"%1\" in the description").arg(word);
        }
    }
    // Each word is searched for as written and with a capital first letter, and the letters that
    // follow it are read as its ending. In "evaporate", "vapor" is followed by "ate", which is not
    // an allowed ending, so "vaporate" is reported. Letters before the match are not looked at.
    for (const auto &[american, endings] : rewrittenWords) {
        const QString title = american.at(0).toUpper() + american.mid(1);
        for (const QString &form : {american, title}) {
            // Searching again from one place after the match finds every occurrence, including
            // ones that overlap.
            for (int at = text.indexOf(form); at >= 0; at = text.indexOf(form, at + 1)) {
                int end = at + int(form.size());
                while (end < text.size() && text.at(end).isLetter()) {
                    ++end;
                }
                const QString ending = text.mid(at + form.size(), end - at - form.size());
                if (!endings.contains(ending)) {
                    faults << QStringLiteral("\"%1%2\" is spoiled by the British rewrite")
                                  .arg(form, ending);
                }
            }
        }
    }
    return faults;
}

// Faults of one species token such as "3Cl2"; fills in the species.
QStringList speciesFaults(const QString &token, int maxCoefficient, Species *species)
{
    // Leading digits are the coefficient and the rest is the formula, so "3Cl2" gives 3 and "Cl2".
    QStringList faults;
    int digits = 0;
    while (digits < token.size() && token.at(digits).isDigit()) {
        ++digits;
    }
    species->formula = token.mid(digits);
    if (digits > 0) {
        const QString written = token.left(digits);
        bool ok = false;
        const int value = written.toInt(&ok);
        // A value below 2 catches a written "1" as well as "0".
        if (!ok || written.startsWith(QLatin1Char('0')) || value < 2) {
            faults << QStringLiteral("coefficient \"%1\" in \"%2\" (1 is left out)").arg(written, token);
        } else if (value > largestTypedCoefficient || value > maxCoefficient) {
            faults << QStringLiteral("coefficient %1 in \"%2\" is above %3")
                          .arg(value)
                          .arg(token)
                          .arg(std::min(maxCoefficient, largestTypedCoefficient));
        }
        // Only an unreadable number stops here. A number that is too large is still stored, so the
        // balance check uses the coefficient that was written.
        if (!ok) {
            return faults;
        }
        species->coefficient = value;
    }
    // Conditions were taken out by the caller, so any other token must start like a formula, with
    // a capital or "(".
    if (species->formula.isEmpty()
        || !(species->formula.at(0).isUpper() || species->formula.at(0) == QLatin1Char('('))) {
        faults << QStringLiteral("\"%1\" is neither a species nor a condition").arg(token);
        return faults;
    }
    QString error;
    const std::optional<AtomCounts> atoms = FormulaParser(species->formula).parse(&error);
    if (!atoms) {
        faults << error;
    } else {
        species->atoms = *atoms;
        species->readable = true;
    }
    return faults;
}

// Expected totals for a whole bank: lines, lines with a description, the largest coefficient,
// whether conditions are allowed, conditions on the product side, and how many equations have each
// (reactants, products) count.
struct BankRules
{
    int equations = 0;
    int described = 0;
    int maxCoefficient = 0;
    bool conditions = false;
    int productSideConditions = 0;
    QMap<QPair<int, int>, int> shapes; // (reactants, products) -> equations
};

// Faults of one line of a bank; fills in the equation as far as it reads.
QStringList lineFaults(const QString &line, const BankRules &rules, Equation *equation)
{
    // An empty line can hold nothing else, so it is reported on its own.
    QStringList faults;
    if (line.isEmpty()) {
        return {QStringLiteral("empty line")};
    }
    if (line.count(QLatin1Char('\t')) > 1) {
        faults << QStringLiteral("more than one tab");
    }
    if (line.contains(QLatin1Char('\n'))) {
        faults << QStringLiteral("line feed in the line");
    }
    // split always gives at least one field, so field 0 is the equation even when there is no tab.
    // Only field 1 is read as the description.
    const QStringList fields = line.split(QLatin1Char('\t'));
    const QString text = fields.at(0);
    equation->hasTab = fields.size() > 1;
    if (equation->hasTab) {
        equation->description = fields.at(1);
        faults << descriptionFaults(equation->description);
    }

    // Splitting on single blanks turns a double, leading or trailing blank into an empty token.
    // These are reported and then removed, so the rest of the line is still checked.
    QStringList tokens = text.split(QLatin1Char(' '));
    if (tokens.contains(QString())) {
        faults << QStringLiteral("the equation's blanks are not single blanks between tokens");
        tokens.removeAll(QString());
    }
    // Without exactly one arrow the sides cannot be told apart, so no further checks are made.
    if (tokens.count(QStringLiteral(">")) != 1) {
        faults << QStringLiteral("the equation needs exactly one \">\"");
        return faults;
    }
    const qsizetype arrow = tokens.indexOf(QStringLiteral(">"));
    const QList<QStringList> sides = {tokens.mid(0, arrow), tokens.mid(arrow + 1)};
    bool chemistryReadable = true;
    for (int side = 0; side < 2; ++side) {
        const QStringList &items = sides.at(side);
        QList<Species> &species = side == 0 ? equation->reactants : equation->products;
        const QString sideName = side == 0 ? QStringLiteral("reactant") : QStringLiteral("product");
        // A side must alternate terms and "+", which gives an odd number of items; "2H2 O2" has
        // two items and fails.
        if (items.isEmpty() || items.size() % 2 == 0) {
            faults << QStringLiteral("the %1 side is not species joined by \"+\"").arg(sideName);
            chemistryReadable = false;
            continue;
        }
        for (int i = 0; i < items.size(); ++i) {
            const QString &item = items.at(i);
            // Every odd position must hold "+".
            if (i % 2 == 1) {
                if (item != QLatin1String("+")) {
                    faults << QStringLiteral("\"%1\" where a \"+\" belongs").arg(item);
                    chemistryReadable = false;
                }
                continue;
            }
            // A token that starts with a small "s" is a condition. It takes a term's place between
            // "+" signs but is not counted as a species: "2O3 + slight" has one reactant.
            if (item.startsWith(QLatin1Char('s'))) {
                equation->conditions << item;
                if (side == 1) {
                    ++equation->productSideConditions;
                }
                if (!conditionWords.contains(item)) {
                    faults << QStringLiteral("unknown condition \"%1\"").arg(item);
                } else if (!rules.conditions) {
                    faults << QStringLiteral("condition \"%1\" in a bank without conditions").arg(item);
                }
                continue;
            }
            Species s;
            faults << speciesFaults(item, rules.maxCoefficient, &s);
            if (!s.readable) {
                chemistryReadable = false;
            }
            species << s;
        }
        // Counts only species, with conditions left out.
        if (species.size() < 1 || species.size() > 3) {
            faults << QStringLiteral("%1 %2s, not 1 to 3").arg(species.size()).arg(sideName);
        }
    }

    // Elements that exist as diatomic molecules are never written as lone
    // atoms, and no substance stands on both sides of one equation.
    for (const Species &s : equation->reactants + equation->products) {
        // The formula has its coefficient removed, so "2H" is compared as "H".
        if (diatomicElements.contains(s.formula)) {
            faults << QStringLiteral("\"%1\" as a lone atom of a diatomic element").arg(s.formula);
        }
    }
    for (const Species &r : equation->reactants) {
        for (const Species &p : equation->products) {
            if (r.formula == p.formula) {
                faults << QStringLiteral("\"%1\" on both sides").arg(r.formula);
            }
        }
    }

    // Every species but the last one in the list, which is the last product, adds a
    // three-character separator. "C6H5CH2CH2OH" with 12 characters becomes 15, which is over 13.
    const QList<Species> all = equation->species();
    for (int i = 0; i < all.size(); ++i) {
        const bool lastProduct = i == all.size() - 1;
        const int part = int(all.at(i).formula.size()) + (lastProduct ? 0 : separatorLength);
        if (part > longestPart) {
            faults << QStringLiteral("\"%1\" is too long for its box (%2 characters with its separator)")
                          .arg(all.at(i).formula)
                          .arg(part);
        }
    }
    // The balance checks need the atoms of every species, so they are skipped if any term or "+"
    // could not be read.
    if (!chemistryReadable || all.isEmpty()) {
        return faults;
    }

    // Atoms on each side.
    AtomCounts left, right;
    QStringList elements;
    // Atoms are summed per side with their coefficients. Elements are kept in the order they are
    // first met, which sets the order of the messages and of the matrix rows.
    for (int i = 0; i < all.size(); ++i) {
        AtomCounts &sum = i < equation->reactants.size() ? left : right;
        for (auto it = all.at(i).atoms.cbegin(); it != all.at(i).atoms.cend(); ++it) {
            sum[it.key()] += it.value() * all.at(i).coefficient;
            if (!elements.contains(it.key())) {
                elements << it.key();
            }
        }
    }
    QStringList unbalanced;
    for (const QString &element : std::as_const(elements)) {
        // QMap::value gives 0 for an element missing on one side, so it shows as 0 there.
        if (left.value(element) != right.value(element)) {
            unbalanced << QStringLiteral("%1 %2 on the left, %3 on the right")
                              .arg(element)
                              .arg(left.value(element))
                              .arg(right.value(element));
        }
    }
    if (!unbalanced.isEmpty()) {
        faults << QStringLiteral("not balanced: ") + unbalanced.join(QStringLiteral("; "));
    }

    // gcd(0, a) is a, so starting at 0 gives the gcd of all coefficients; 4, 6 and 4 give 2.
    int divisor = 0;
    for (const Species &s : all) {
        divisor = std::gcd(divisor, s.coefficient);
    }
    if (divisor > 1) {
        faults << QStringLiteral("the coefficients share the common factor %1").arg(divisor);
    }

    // One row per element, one column per species: with rank n - 1 every
    // balance is a multiple of one, so only one set in lowest terms exists.
    QList<QList<Rational>> matrix;
    // Products are entered without a minus sign. Negating a column does not change the rank, so
    // the sign is not needed. For "4H2 + 3O2 > 2H2O + 2H2O2" the rows H and O give rank 2 for 4
    // species, which is below 3.
    for (const QString &element : std::as_const(elements)) {
        QList<Rational> row;
        for (const Species &s : all) {
            row << Rational(s.atoms.value(element));
        }
        matrix << row;
    }
    const int rank = rankOf(matrix);
    if (rank < all.size() - 1) {
        faults << QStringLiteral("balanced in more than one way (rank %1 for %2 species)")
                      .arg(rank)
                      .arg(all.size());
    }
    return faults;
}

// Every fault of a bank text, each prefixed by the bank and line.
QStringList bankFaults(const QString &name, const QString &text, const BankRules &rules,
                       QList<Equation> *equations = nullptr)
{
    // The lambda prefixes each line fault with the bank name and the line number counted from 1.
    QStringList faults;
    const auto at = [&name](int line) { return QStringLiteral("%1 line %2: ").arg(name).arg(line); };
    if (text.contains(QLatin1Char('\n'))) {
        faults << name + QStringLiteral(": line feeds in the text (only CR breaks lines)");
    }
    // shippedText decodes with QString::fromUtf8, which puts this character in place of bytes that
    // are not valid UTF-8.
    if (text.contains(QChar::ReplacementCharacter)) {
        faults << name + QStringLiteral(": the text is not valid UTF-8");
    }
    // A final CR also leaves an empty last piece after split. It counts as a line and is reported
    // as an empty line.
    if (text.endsWith(QLatin1Char('\r'))) {
        faults << name + QStringLiteral(": the text ends with a line break");
    }
    const QStringList lines = text.split(QLatin1Char('\r'));
    if (lines.size() != rules.equations) {
        faults << QStringLiteral("%1: %2 lines, expected %3").arg(name).arg(lines.size()).arg(rules.equations);
    }

    int described = 0;
    int highest = 0;
    int productSide = 0;
    QMap<QPair<int, int>, int> shapes;
    QMap<QString, int> seen;
    // Every line is checked even when the line count is wrong, and totals are gathered from each
    // partly read equation.
    for (int i = 0; i < lines.size(); ++i) {
        Equation equation;
        for (const QString &fault : lineFaults(lines.at(i), rules, &equation)) {
            faults << at(i + 1) + fault;
        }
        if (equation.hasTab) {
            ++described;
        }
        for (const Species &s : equation.species()) {
            // A species with no written coefficient counts as 1 here.
            highest = std::max(highest, s.coefficient);
        }
        productSide += equation.productSideConditions;
        // Every line counts towards the shapes, including faulty ones; an empty line adds (0,0).
        ++shapes[qMakePair(int(equation.reactants.size()), int(equation.products.size()))];
        const QString key = equation.key();
        // Each repeat is reported against the first line with the same key.
        if (seen.contains(key)) {
            faults << at(i + 1) + QStringLiteral("the same reaction as line %1").arg(seen.value(key));
        } else {
            seen.insert(key, i + 1);
        }
        if (equations) {
            *equations << equation;
        }
    }
    if (described != rules.described) {
        faults << QStringLiteral("%1: %2 lines with a description, expected %3")
                      .arg(name)
                      .arg(described)
                      .arg(rules.described);
    }
    // The largest coefficient must match exactly, not just stay under the limit, so the bank's
    // whole range is used.
    if (highest != rules.maxCoefficient) {
        faults << QStringLiteral("%1: the largest coefficient is %2, expected %3")
                      .arg(name)
                      .arg(highest)
                      .arg(rules.maxCoefficient);
    }
    if (productSide != rules.productSideConditions) {
        faults << QStringLiteral("%1: %2 conditions on the product side, expected %3")
                      .arg(name)
                      .arg(productSide)
                      .arg(rules.productSideConditions);
    }
    // The maps are compared whole, and the message lists every shape that was found, not only
    // those that differ.
    if (shapes != rules.shapes) {
        QStringList found;
        for (auto it = shapes.cbegin(); it != shapes.cend(); ++it) {
            found << QStringLiteral("(%1,%2): %3").arg(it.key().first).arg(it.key().second).arg(it.value());
        }
        faults << name + QStringLiteral(": species per side are ") + found.join(QStringLiteral(", "));
    }
    return faults;
}

// Fields follow the order of BankRules. Any name other than the first two gets the third bank's
// rules. The shape counts add up to the line counts: 1+4+25+45+4 = 79, 4+2+31+16+1 = 54 and
// 1+20+7+2+3 = 33.
BankRules rulesFor(const QString &name)
{
    BankRules rules;
    if (name == QLatin1String("easyEqDat")) {
        rules = {79, 22, 5, true, 2, {}};
        rules.shapes = {{{1, 1}, 1}, {{1, 2}, 4}, {{2, 1}, 25}, {{2, 2}, 45}, {{2, 3}, 4}};
    } else if (name == QLatin1String("medEqDat")) {
        rules = {54, 18, 8, true, 0, {}};
        rules.shapes = {{{1, 2}, 4}, {{2, 1}, 2}, {{2, 2}, 31}, {{2, 3}, 16}, {{3, 2}, 1}};
    } else {
        rules = {33, 14, 31, false, 0, {}};
        rules.shapes = {{{2, 1}, 1}, {{2, 2}, 20}, {{2, 3}, 7}, {{3, 2}, 2}, {{3, 3}, 3}};
    }
    return rules;
}

// Reads a built-in text from the Qt resource path and gives an empty string if it cannot be
// opened.
QString shippedText(const QString &name)
{
    QFile file(QStringLiteral(":/datatexts/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

const QStringList bankNames = {"easyEqDat", "medEqDat", "wizardEqDat"};

// Prints every fault so that one run shows them all.
void report(const QStringList &faults)
{
    // noquote prints each fault without the quotes qWarning would otherwise add.
    for (const QString &fault : faults) {
        qWarning().noquote() << fault;
    }
}

} // namespace

class TestEquationBanks : public QObject
{
    Q_OBJECT

private slots:
    void formulaAtoms_data()
    {
        QTest::addColumn<QString>("formula");
        // The expected atoms follow QMap's key order, which sorts "Na" before "O".
        QTest::addColumn<QString>("atoms"); // "element count" pairs, or "error"
        QTest::newRow("plain") << "H2O" << "H2 O1";
        QTest::newRow("two-letter symbols") << "NaHCO3" << "C1 H1 Na1 O3";
        QTest::newRow("group") << "Al2(SO4)3" << "Al2 O12 S3";
        QTest::newRow("nested groups") << "Fe4(Fe(CN)6)3" << "C18 Fe7 N18";
        QTest::newRow("opening group") << "(C2H5)2O" << "C4 H10 O1";
        QTest::newRow("leading coefficient") << "3(NH4)2SO4" << "H24 N6 O12 S3";
        QTest::newRow("two-digit counts") << "20CO2" << "C20 O40";
        QTest::newRow("element repeated") << "C6H5COOH" << "C7 H6 O2";
        QTest::newRow("unclosed group") << "Al2(SO4" << "error";
        QTest::newRow("unopened group") << "SO4)2" << "error";
        QTest::newRow("empty group") << "Fe()3" << "error";
        QTest::newRow("unknown element") << "Xq2" << "error";
        QTest::newRow("written count 1") << "H1Cl" << "error";
        QTest::newRow("leading zero") << "H02" << "error";
        QTest::newRow("lower case") << "h2o" << "error";
        QTest::newRow("hydrate dot") << "CuSO4·5H2O" << "error";
    }

    void formulaAtoms()
    {
        QFETCH(QString, formula);
        QFETCH(QString, atoms);
        QString error;
        const std::optional<AtomCounts> counts = FormulaParser(formula).parse(&error);
        if (atoms == QLatin1String("error")) {
            QVERIFY2(!counts, qPrintable(formula));
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(counts, qPrintable(error));
        QStringList found;
        for (auto it = counts->cbegin(); it != counts->cend(); ++it) {
            found << it.key() + QString::number(it.value());
        }
        QCOMPARE(found.join(QLatin1Char(' ')), atoms);
    }

    void rankIsExact()
    {
        // Rows that cancel only with fractions: 1/3 and 2/3 multiples.
        const QList<QList<Rational>> dependent = {
            {3, 1, 2}, {6, 2, 4}, {1, Rational(1, 3), Rational(2, 3)}};
        // The second and third rows are multiples 2 and 1/3 of the first.
        QCOMPARE(rankOf(dependent), 1);
        const QList<QList<Rational>> full = {{1, 2, 0}, {0, 1, 3}, {2, 0, 1}};
        QCOMPARE(rankOf(full), 3);
    }

    // Sound lines pass, so that the faults below come from the validator's
    // checks and not from a reader that rejects everything.
    void validatorAcceptsSoundLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "2Al + 3Cl2 > 2AlCl3";
        QTest::newRow("condition and description")
            << "2O3 + slight > 3O2\tUltraviolet light can break ozone into ordinary oxygen molecules.";
        QTest::newRow("nested groups")
            << "4FeCl3 + 3K4Fe(CN)6 > 12KCl + Fe4(Fe(CN)6)3";
        QTest::newRow("paired curly quotes")
            << "2Al + Fe2O3 > Al2O3 + 2Fe\tThe \u201Cthermite\u201D reaction gives molten iron.";
        QTest::newRow("allowed rewritten words")
            << "FeS + 2HCl > FeCl2 + H2S\tColorless hydrogen sulfide has the odor of rotten eggs.";
    }

    void validatorAcceptsSoundLines()
    {
        QFETCH(QString, line);
        Equation equation;
        // lineFaults only looks at maxCoefficient and conditions, so the zero totals have no
        // effect. The limit 31 and allowed conditions let every sound line pass.
        const BankRules rules{0, 0, 31, true, 0, {}};
        const QStringList faults = lineFaults(line, rules, &equation);
        report(faults);
        QVERIFY(faults.isEmpty());
    }

    // Deliberately broken lines: each must be caught, with every fault named.
    void validatorCatchesFaults_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("maxCoefficient");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("unbalanced")
            << "2Al + 3Cl2 > AlCl3" << 5 << QStringList{"not balanced: Al 2 on the left, 1 on the right"};
        QTest::newRow("not in lowest terms")
            << "4Al + 6Cl2 > 4AlCl3" << 8 << QStringList{"common factor 2"};
        QTest::newRow("balanced in more than one way")
            << "4H2 + 3O2 > 2H2O + 2H2O2" << 5 << QStringList{"more than one way (rank 2 for 4 species)"};
        QTest::newRow("several faults at once")
            << "4H2 + 4O2 > 2H2O + 2H2O2" << 3
            << QStringList{"not balanced", "common factor 2", "more than one way", "above 3"};
        QTest::newRow("coefficient above the bank's range")
            << "2C4H10 + 13O2 > 8CO2 + 10H2O" << 8 << QStringList{"coefficient 13", "coefficient 10"};
        QTest::newRow("coefficient 1 written") << "1Fe + S > FeS" << 5 << QStringList{"1 is left out"};
        QTest::newRow("double blank") << "2Al +  3Cl2 > 2AlCl3" << 5 << QStringList{"single blanks"};
        QTest::newRow("no arrow") << "2H2 + O2 = 2H2O" << 5 << QStringList{"exactly one \">\""};
        QTest::newRow("missing plus") << "2H2 O2 > 2H2O" << 5 << QStringList{"side is not species joined"};
        QTest::newRow("unknown element") << "2Xy + Cl2 > 2XyCl" << 5 << QStringList{"unknown element \"Xy\""};
        QTest::newRow("unclosed group") << "2Al + 3H2(SO4 > Al2(SO4)3 + 3H2" << 5 << QStringList{"not closed"};
        QTest::newRow("four products")
            << "2KClO3 > KCl + KCl + O2 + 2O2" << 5 << QStringList{"4 products, not 1 to 3"};
        QTest::newRow("species too long for its box")
            << "C6H5CH2CH2OH + 10O2 > 8CO2 + 5H2O" << 31 << QStringList{"too long for its box"};
        QTest::newRow("unknown condition")
            << "2H2O2 + swarmth > 2H2O + O2" << 5 << QStringList{"unknown condition \"swarmth\""};
        QTest::newRow("second tab")
            << "2H2O2 > 2H2O + O2\tHydrogen peroxide slowly breaks down on standing.\tMore."
            << 5 << QStringList{"more than one tab"};
        QTest::newRow("short description")
            << "2H2O2 > 2H2O + O2\tIt fizzes." << 5 << QStringList{"description of 10 characters"};
        QTest::newRow("British spelling")
            << "S + O2 > SO2\tThe sulphur burns with a pale blue flame in the jar of gas." << 5
            << QStringList{"British spelling \"sulphur\""};
        QTest::newRow("lone atoms of a diatomic element")
            << "2H + O > H2O" << 5 << QStringList{"\"H\" as a lone atom of a diatomic element", "\"O\" as a lone atom"};
        QTest::newRow("same substance on both sides")
            << "2H2O2 + H2O > 3H2O + O2" << 5 << QStringList{"\"H2O\" on both sides"};
        QTest::newRow("character outside the texts' set")
            << "2H2O2 > 2H2O + O2\tHydrogen peroxide breaks down faster above 50 \u00B0C." << 5
            << QStringList{"character U+00B0"};
        QTest::newRow("curly quote without its partner")
            << "2Al + Fe2O3 > Al2O3 + 2Fe\tThe \u201Cthermite reaction gives molten iron." << 5
            << QStringList{"do not pair up"};
        QTest::newRow("curly quotes the wrong way round")
            << "2Al + Fe2O3 > Al2O3 + 2Fe\tThe \u201Dthermite\u201C reaction gives molten iron." << 5
            << QStringList{"do not pair up"};
        QTest::newRow("spoiled by the rewrite")
            << "2H2O2 > 2H2O + O2\tThe water it leaves behind will evaporate in a dish." << 5
            << QStringList{"\"vaporate\" is spoiled"};
    }

    void validatorCatchesFaults()
    {
        QFETCH(QString, line);
        QFETCH(int, maxCoefficient);
        QFETCH(QStringList, expected);
        Equation equation;
        const BankRules rules{0, 0, maxCoefficient, true, 0, {}};
        const QStringList faults = lineFaults(line, rules, &equation);
        // Each expected text must be part of some fault; other faults may also be present.
        for (const QString &part : expected) {
            const bool found = std::any_of(faults.cbegin(), faults.cend(), [&part](const QString &f) {
                return f.contains(part);
            });
            QVERIFY2(found, qPrintable(QStringLiteral("no fault with \"%1\" among: %2")
                                           .arg(part, faults.join(QStringLiteral(" | ")))));
        }
    }

    void validatorCatchesBankFaults()
    {
        // The totals expect 3 lines, 1 description and a largest coefficient of 5, and the bank
        // allows no conditions.
        BankRules rules{3, 1, 5, false, 0, {}};
        rules.shapes = {{{2, 1}, 3}};
        const QString text = QStringLiteral("2Al + 3Cl2 > 2AlCl3\r"
                                            "2H2 + O2 + sheat > 2H2O\r"
                                            "3Cl2 + 2Al > 2AlCl3\r");
        const QStringList faults = bankFaults(QStringLiteral("fixture"), text, rules);
        const QStringList expected = {
            "fixture: the text ends with a line break",
            "fixture: 4 lines, expected 3",
            "fixture line 2: condition \"sheat\" in a bank without conditions",
            "fixture line 3: the same reaction as line 1",
            "fixture line 4: empty line",
            "fixture: 0 lines with a description, expected 1",
            "fixture: the largest coefficient is 3, expected 5",
        };
        // Each listed fault must be present word for word; others, such as a shape mismatch, may
        // also appear.
        for (const QString &fault : expected) {
            QVERIFY2(faults.contains(fault), qPrintable(faults.join(QStringLiteral(" | "))));
        }
    }

    void shippedBank_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : bankNames) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void shippedBank()
    {
        QFETCH(QString, name);
        const QString text = shippedText(name);
        // An empty result means the resource could not be opened.
        QVERIFY2(!text.isEmpty(), qPrintable(name + QStringLiteral(" is not among the built-in texts")));
        const QStringList faults = bankFaults(name, text, rulesFor(name));
        report(faults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in %2").arg(faults.size()).arg(name)));
    }

    void banksTogether()
    {
        QStringList faults;
        QMap<QString, QString> seen; // reaction -> where
        QSet<QString> conditionsUsed;
        for (const QString &name : bankNames) {
            QList<Equation> equations;
            bankFaults(name, shippedText(name), rulesFor(name), &equations);
            for (int i = 0; i < equations.size(); ++i) {
                const QString where = QStringLiteral("%1 line %2").arg(name).arg(i + 1);
                const QString key = equations.at(i).key();
                // A repeat within one bank is left to shippedBank, so only a reaction already seen
                // in another bank is reported.
                if (seen.contains(key) && !seen.value(key).startsWith(name + QLatin1Char(' '))) {
                    faults << where + QStringLiteral(": the same reaction as ") + seen.value(key);
                }
                // The latest location replaces the earlier one, so a later repeat is reported
                // against the bank just before it.
                seen.insert(key, where);
                for (const QString &condition : equations.at(i).conditions) {
                    conditionsUsed.insert(condition);
                }
            }
        }
        // Every condition word must be used by at least one bank; the message lists the unused
        // ones in sorted order.
        const QSet<QString> allConditions(conditionWords.cbegin(), conditionWords.cend());
        if (conditionsUsed != allConditions) {
            QStringList missing = (allConditions - conditionsUsed).values();
            missing.sort();
            faults << QStringLiteral("conditions never used: ") + missing.join(QStringLiteral(", "));
        }
        report(faults);
        QVERIFY(faults.isEmpty());
    }

    void tellingLines()
    {
        const QStringList easy = shippedText(QStringLiteral("easyEqDat")).split(QLatin1Char('\r'));
        const QStringList wizard = shippedText(QStringLiteral("wizardEqDat")).split(QLatin1Char('\r'));
        QVERIFY(easy.size() >= 2);
        QCOMPARE(easy.at(0), QStringLiteral("2Al + 3Cl2 > 2AlCl3"));
        QVERIFY(easy.at(1).startsWith(QStringLiteral("2Al + Fe2O3 > Al2O3 + 2Fe\t")));
        QVERIFY(easy.at(1).size() > QStringLiteral("2Al + Fe2O3 > Al2O3 + 2Fe\t").size());
        QVERIFY(easy.contains(
            QStringLiteral("2H2O2 > 2H2O + O2\tHydrogen peroxide decomposes into water and oxygen.")));
        QVERIFY(easy.contains(
            QStringLiteral("2O3 + slight > 3O2\tUltraviolet light can break ozone into ordinary oxygen molecules.")));
        QVERIFY(easy.contains(
            QStringLiteral("2H2 + O2 > 2H2O + sHeat\tThis reaction releases a great deal of energy as heat.")));
        // This is the line that uses the coefficient 31 that wizardEqDat's rules require.
        QVERIFY(wizard.contains(QStringLiteral("2C10H22 + 31O2 > 20CO2 + 22H2O")));
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestEquationBanks)

#include "tst_equationbanks.moc"
