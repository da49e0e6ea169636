/*
 * Holds the Apprentice's rules: the preferences read from Globals, the kind a draw number gives,
 * compounds built from the ion, covalent and acid tables, answer judging, and the two word lists.
 * Tables are read row by row from 0 until column 0 is empty, and a table filled to its last row
 * sets tableWithoutEnd in the word lists. Answers and expected texts meet through comparisonKey,
 * which drops parentheses, folds case and spells phosphorus one way. answerMatches also tries the
 * answer again with a blank put before each parenthesis.
 */
#include "challenges/apprentice/ApprenticeRules.h"

#include "data/Globals.h"
#include "ui/formula/IonicFormula.h"

#include <QRegularExpression>
#include <algorithm>

namespace apprentice {

namespace {

bool sameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Walks a table from row 0 while column 0 is filled.
struct Walk
{
    int rows = 0;
    bool withoutEnd = false;
};

// A table whose column 0 is filled through its last row has no empty row to end it, so withoutEnd
// is set: 20 rows all filled give rows 20 and withoutEnd true.
Walk walk(const TextTable &table)
{
    Walk w;
    w.rows = countRecords(table);
    w.withoutEnd = w.rows == table.rowCount();
    return w;
}

// The comparison key of a text: removeParentheses, letter case folded, and
// the element phosphorus spelled one way, so that "phosphorous trichloride"
// and "phosphorus trichloride" meet (an acid named "phosphorous acid" keeps
// its own word).
QString comparisonKey(const QString &text)
{
    // Static, so the pattern is compiled once; the lookahead leaves "phosphorous acid" unchanged.
    static const QRegularExpression phosphorous(
        QStringLiteral("\\bphosphorous\\b(?!\\s+acid\\b)"));
    QString key = removeParentheses(text).toCaseFolded();
    key.replace(phosphorous, QStringLiteral("phosphorus"));
    return key;
}

// The text with a blank before each "(" that follows a character other than
// white space: "iron(III) oxide" becomes "iron (III) oxide".
QString blankBeforeParentheses(const QString &text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The i > 0 test means a text that begins with "(" gets no blank in front.
        if (text.at(i) == u'(' && i > 0 && !text.at(i - 1).isSpace())
            out += QLatin1Char(' ');
        out += text.at(i);
    }
    return out;
}

void sortWords(QStringList &words)
{
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        // Case-blind order comes first; ties fall back to case-sensitive order, so "Iron" and
        // "iron" always sort the same way.
        const int blind = QString::compare(a, b, Qt::CaseInsensitive);
        return blind != 0 ? blind < 0 : a < b;
    });
}

} // namespace

Settings Settings::fromGlobals()
{
    Settings s;
    // Out-of-range values go to the nearest end of 0..2; ApprenticeChallenge reads 1 as name
    // questions, 2 as formula questions, and 0 as a random pick.
    s.format = std::clamp(Globals::c2format, 0, 2);
    s.easySpell = Globals::c2easySpell;
    s.oldNames = Globals::c2OldNames;
    s.covalent = Globals::c2Covalent;
    s.anyCovalent = Globals::c2AnyCovalent;
    s.acids = Globals::c2Acids;
    s.acidNames = std::clamp(Globals::c2AcidNames, 0, 2);
    return s;
}

int countRecords(const TextTable &table)
{
    int rows = 0;
    // An empty table, or one whose row 0 has an empty column 0, counts 0.
    while (rows < table.rowCount() && !table.at(rows, 0).isEmpty())
        ++rows;
    return rows;
}

// Draws 10–12 give acids, 8–9 difficult covalent and 5–7 basic covalent, each only while its
// setting is on; anything else is ionic. Draw 11 with acids off gives Ionic.
Kind kindOfDraw(int draw, const Settings &settings)
{
    if (draw >= 10 && draw <= 12 && settings.acids)
        return Kind::Acid;
    if (draw >= 8 && draw <= 9 && settings.anyCovalent)
        return Kind::DifficultCovalent;
    if (draw >= 5 && draw <= 7 && settings.covalent)
        return Kind::BasicCovalent;
    return Kind::Ionic;
}

Compound covalentCompound(Kind kind, int row)
{
    const TextTable &table =
        kind == Kind::DifficultCovalent ? Globals::eAnyCovalent : Globals::eCommonCovalent;
    Compound c;
    // Any kind other than DifficultCovalent becomes BasicCovalent, which matches the table picked
    // above.
    c.kind = kind == Kind::DifficultCovalent ? Kind::DifficultCovalent : Kind::BasicCovalent;
    c.formula = table.at(row, 0);
    c.name = table.at(row, 1);
    c.altName = table.at(row, 2);
    return c;
}

Compound acidCompound(int row, int acidNames)
{
    const TextTable &table = Globals::eAcids;
    Compound c;
    c.kind = Kind::Acid;
    c.acid = true;
    c.formula = table.at(row, 0);
    // acidNames 1 takes the name from column 3, and 0 or 2 from column 1; with 2, column 3 then
    // becomes the other name.
    c.name = table.at(row, acidNames == 1 ? 3 : 1);
    // The hydrogen halides keep their other name ("hydrogen chloride") under
    // every setting; with both names, the others take the IUPAC name.
    if (sameText(c.name, QStringLiteral("hydrofluoric acid"))
        || sameText(c.name, QStringLiteral("hydrochloric acid")))
        c.altName = table.at(row, 2);
    else if (acidNames == 2)
        c.altName = table.at(row, 3);
    return c;
}

std::optional<Compound> ionicCompound(int posRow, int negRow)
{
    // No compound comes back when buildIonicCompound gives none for this pair of ions.
    const std::optional<formula::IonicCompound> ionic = formula::buildIonicCompound(
        formula::ionAt(Globals::ePosIons, posRow), formula::ionAt(Globals::eNegIons, negRow));
    if (!ionic)
        return std::nullopt;
    Compound c;
    c.kind = Kind::Ionic;
    c.formula = ionic->formula;
    c.name = ionic->name;
    c.altName = ionic->alternateName;
    c.nameWithCharge = ionic->nameWithCharge;
    c.altNameWithCharge = ionic->alternateNameWithCharge;
    return c;
}

bool acceptsSecondAnswer(const Compound &compound, const Settings &settings)
{
    // With either covalent setting on, or for any acid, the second answer counts even when altName
    // is empty.
    return settings.anyCovalent || settings.covalent
           || (settings.oldNames && !compound.altName.isEmpty()) || compound.acid;
}

QStringList acceptedNames(const Compound &compound, const Settings &settings)
{
    QStringList names;
    // Empty names and case-insensitive repeats are skipped, so the first spelling stays.
    const auto add = [&names](const QString &name) {
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    };
    add(compound.name);
    add(compound.nameWithCharge);
    if (acceptsSecondAnswer(compound, settings)) {
        add(compound.altName);
        add(compound.altNameWithCharge);
    }
    // If every name was empty, the list still holds compound.name, so it is never empty.
    if (names.isEmpty())
        names.append(compound.name);
    return names;
}

QString rearrangeFormula(const QString &formula)
{
    static const std::pair<QString, QString> pairs[] = {
        {QStringLiteral("CH2CH2"), QStringLiteral("C2H4")},
        {QStringLiteral("CH3CH2OH"), QStringLiteral("C2H5OH")},
        {QStringLiteral("N2O"), QStringLiteral("NNO")},
        {QStringLiteral("CH3CH3"), QStringLiteral("H3CCH3")},
    };
    // The match runs one way only: "CH2CH2" gives "C2H4", but "C2H4" comes back unchanged.
    for (const auto &[table, other] : pairs) {
        if (sameText(formula, table))
            return other;
    }
    return formula;
}

QStringList otherFormulas(const QString &formula)
{
    // The molecular formula, and the condensed and acid-first formulas
    // textbooks give, beside the table's structural one.
    static const std::pair<QString, QStringList> textbook[] = {
        {QStringLiteral("CH3CH3"), {QStringLiteral("C2H6")}},
        {QStringLiteral("CH3COOH"), {QStringLiteral("CH3CO2H"), QStringLiteral("HC2H3O2")}},
    };
    QStringList others;
    const QString rearranged = rearrangeFormula(formula);
    // The rearranged form is added only when it differs from the table's formula.
    if (!sameText(rearranged, formula))
        others.append(rearranged);
    for (const auto &[table, ways] : textbook) {
        if (sameText(formula, table))
            others += ways;
    }
    return others;
}

QString removeParentheses(const QString &text)
{
    QString out = text.trimmed();
    out.remove(QLatin1Char('('));
    out.remove(QLatin1Char(')'));
    return out;
}

bool answerMatches(const QString &answer, const QString &expected)
{
    const QString expectedKey = comparisonKey(expected);
    const QString answerKey = comparisonKey(answer);
    // Empty keys never match, so a blank answer is wrong even against a blank expected text.
    if (expectedKey.isEmpty() || answerKey.isEmpty())
        return false;
    if (answerKey == expectedKey)
        return true;
    // "iron(III) oxide" has key "ironiii oxide", which misses "iron (iii) oxide"; spaced as "iron
    // (III) oxide", its key becomes "iron iii oxide" and it matches.
    const QString spaced = blankBeforeParentheses(answer);
    return spaced != answer && comparisonKey(spaced) == expectedKey;
}

// ---- Word lists ------------------------------------------------------------------

QString nameWord(const QString &name, int n)
{
    // Word n counts from 1 among blank-separated words: "sodium chloride" with n 2 gives
    // "chloride". It is empty for n below 1 or past the last word.
    return n >= 1 ? name.split(QLatin1Char(' ')).value(n - 1) : QString();
}

void buildPartList(QStringList &list, const QString &word)
{
    // Empty words and case-insensitive repeats are not added, so the first spelling seen is kept.
    if (word.isEmpty())
        return;
    for (const QString &known : list) {
        if (sameText(known, word))
            return;
    }
    list.append(word);
}

WordLists buildWordLists(const Settings &settings)
{
    WordLists lists;
    QStringList &a = lists.partListA;
    QStringList &b = lists.partListB;
    auto addName = [&](const QString &name) {
        buildPartList(a, nameWord(name, 1));
        buildPartList(b, nameWord(name, 2));
    };
    auto walked = [&](const TextTable &table) {
        const Walk w = walk(table);
        // Once any walked table lacks an end row, the flag stays set for the whole build.
        lists.tableWithoutEnd = lists.tableWithoutEnd || w.withoutEnd;
        return w.rows;
    };

    // Ion names go in whole, the charge in parentheses included.
    lists.counts.totalPosIons = walked(Globals::ePosIons);
    // Positive ions go to list A from column 0, and also from column 3 when old names are on.
    for (int row = 0; row < lists.counts.totalPosIons; ++row) {
        buildPartList(a, Globals::ePosIons.at(row, 0));
        if (settings.oldNames)
            buildPartList(a, Globals::ePosIons.at(row, 3));
    }
    lists.counts.totalNegIons = walked(Globals::eNegIons);
    for (int row = 0; row < lists.counts.totalNegIons; ++row) {
        buildPartList(b, Globals::eNegIons.at(row, 0));
        if (settings.oldNames)
            buildPartList(b, Globals::eNegIons.at(row, 3));
    }

    // An acid's other name (the hydrogen halides) is offered whatever the
    // old-names choice says.
    if (settings.acids) {
        // With acids off, the acid count keeps its default and no acid word is added.
        lists.counts.totalAcids = walked(Globals::eAcids);
        for (int row = 0; row < lists.counts.totalAcids; ++row) {
            // acidNames 0 adds column 1, 1 adds column 3, and 2 adds both; column 2 is added under
            // every setting.
            if (settings.acidNames != 1)
                addName(Globals::eAcids.at(row, 1));
            if (settings.acidNames != 0)
                addName(Globals::eAcids.at(row, 3));
            addName(Globals::eAcids.at(row, 2));
        }
    }

    auto covalent = [&](const TextTable &table, int &count) {
        // The count is written back through the reference into the matching field of counts.
        count = walked(table);
        for (int row = 0; row < count; ++row) {
            addName(table.at(row, 1));
            if (settings.oldNames)
                addName(table.at(row, 2));
        }
    };
    if (settings.covalent)
        covalent(Globals::eCommonCovalent, lists.counts.totalCommonCovalent);
    if (settings.anyCovalent)
        covalent(Globals::eAnyCovalent, lists.counts.totalAnyCovalent);

    sortWords(a);
    sortWords(b);
    return lists;
}

QString composeAnswer(const QString &first, const QString &second)
{
    // The blank is put in even when a word is empty: an empty first word with "oxide" gives "
    // oxide".
    return first + QLatin1Char(' ') + second;
}

} // namespace apprentice
