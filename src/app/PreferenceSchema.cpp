/*
 * Builds the preference table once, as a function-local static array of 44 rows, and answers
 * lookups into it by key or by the address of a Globals property. Each row points at a live
 * Globals member, so assignDefault, and any caller writing through a row, changes the running
 * preferences. PreferenceRange keeps integers in bounds: contains accepts the closed interval plus
 * one optional extra value, and nearest moves any other value to the closer of the clamped bound
 * and that extra value. Every lookup is a linear scan over the table.
 */
#include "app/PreferenceSchema.h"

#include "app/Lock.h"
#include "data/DefaultIons.h"
#include "data/Globals.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace orvantor {

namespace {

using Range = PreferenceRange;
using Enc = PreferenceEncoding;

// A pool of the first N elements, or all 111.
Range pool(int minimum, int maximum)
{
    // AnyElements lies outside the pool's bounds as its one extra value; for pool(10, 110),
    // nearest maps 120 to 111, since 111 is 9 away and the clamped 110 is 10 away.
    return Range{minimum, maximum, AnyElements};
}

// A pop-up's item index: three items.
const Range PopupOfThree{0, 2, std::nullopt};

// The default's variant alternative must match the member's pointer type, and a range belongs only
// on int rows, because keepPreferencesInRange takes the int pointer from every row that has one.
const std::array<PreferenceRow, 44> &table()
{
    using namespace Globals;
    // key, member, default, range, line of the earlier file, encoding
    static const std::array<PreferenceRow, 44> rows{{
        {QLatin1String("prefPrefPass"), &prefPrefPass, lock::NoPassword, {}, 3, Enc::Base64},
        {QLatin1String("prefLastVersion"), &prefLastVersion, QStringLiteral("0.0"), {}, 0, Enc::RunningVersion},
        {QLatin1String("prefPeriodicTablePath"), &prefPeriodicTablePath, QString(), {}, 0},
        {QLatin1String("prefNameReminder"), &prefNameReminder, true, {}, 0},
        {QLatin1String("prefBlockInterface"), &prefBlockInterface, true, {}, 0},
        {QLatin1String("c1Number"), &c1number, 15, Range{5, 100, {}}, 4},
        {QLatin1String("c1format"), &c1format, 0, PopupOfThree, 5},
        {QLatin1String("c1includeElements"), &c1includeElements, 54, pool(10, 110), 7},
        {QLatin1String("c2Number"), &c2number, 15, Range{5, 500, {}}, 8},
        {QLatin1String("c2format"), &c2format, 0, PopupOfThree, 9},
        {QLatin1String("c2easySpell"), &c2easySpell, true, {}, 10},
        // 0 for the common elements; the window stores anything else as 1.
        {QLatin1String("c2includeElements"), &c2includeElements, 0, {}, 11},
        {QLatin1String("c2OldNames"), &c2OldNames, false, {}, 12},
        {QLatin1String("c2Covalent"), &c2Covalent, false, {}, 13},
        {QLatin1String("c2Acids"), &c2Acids, false, {}, 14},
        {QLatin1String("c2AnyCovalent"), &c2AnyCovalent, false, {}, 15},
        {QLatin1String("c2AcidNames"), &c2AcidNames, 0, PopupOfThree, 30},
        {QLatin1String("c3Number"), &c3number, 10, Range{4, 20, {}}, 16},
        {QLatin1String("c3EasyQuest"), &c3easyQuest, true, {}, 17},
        {QLatin1String("c3MediumQuest"), &c3mediumQuest, true, {}, 18},
        {QLatin1String("c3WizardQuest"), &c3wizardQuest, false, {}, 19},
        {QLatin1String("prefshowCorrectToggle"), &prefshowCorrectToggle, true, {}, 25},
        {QLatin1String("prefIncorrectLimitToggle"), &prefIncorrectLimitToggle, true, {}, 26},
        {QLatin1String("prefIncorrect"), &prefincorrect, 3, Range{1, 50, {}}, 27},
        {QLatin1String("prefTimeLimitToggle"), &prefTimeLimitToggle, true, {}, 28},
        {QLatin1String("prefTimeLimit"), &prefTimeLimit, 60, Range{5, 1000, {}}, 29},
        // 1 American, 2 British; the window shows any other value as American.
        {QLatin1String("prefSpelling"), &prefspelling, 1, {}, 6},
        {QLatin1String("prefShowCurrentScore"), &prefshowCurrentScore, true, {}, 35},
        {QLatin1String("prefAnnounceCorrect"), &prefAnnounceCorrect, true, {}, 0},
        // Set only in the file. At most 10 seconds, so that a hand-edited
        // value cannot hold a quiz behind "Correct!"; no lower bound of its
        // own (the quiz shows it for a second below 850).
        {QLatin1String("prefAnnounceCorrectDurationMS"), &prefAnnounceCorrectDurationMS, 1250,
         Range{std::numeric_limits<int>::min(), 10000, {}}, 0},
        {QLatin1String("c5number"), &c5number, 10, Range{5, 100, {}}, 20},
        {QLatin1String("c5format"), &c5format, 0, PopupOfThree, 21},
        {QLatin1String("c5includeElements"), &c5includeElements, 36, pool(15, 109), 22},
        {QLatin1String("c5smallTable"), &c5smallTable, true, {}, 23},
        {QLatin1String("c5includeIons"), &c5includeIons, false, {}, 24},
        {QLatin1String("c6Number"), &c6number, 10, Range{4, 15, {}}, 31},
        {QLatin1String("c6EasyEq"), &c6EasyEq, true, {}, 32},
        {QLatin1String("c6MediumEq"), &c6MediumEq, true, {}, 33},
        {QLatin1String("c6WizardEq"), &c6WizardEq, true, {}, 34},
        {QLatin1String("c7number"), &c7number, 10, Range{5, 25, {}}, 0},
        {QLatin1String("c7useTraditionalNames"), &c7useTraditionalNames, true, {}, 0},
        {QLatin1String("c7Format"), &c7Format, 0, PopupOfThree, 0},
        {QLatin1String("c7PosIons"), &c7PosIons, DefaultIons::Positive.toString(), {}, 0},
        {QLatin1String("c7NegIons"), &c7NegIons, DefaultIons::Negative.toString(), {}, 0},
    }};
    return rows;
}

template <typename T>
const PreferenceRow *rowForMember(const T &member)
{
    for (const PreferenceRow &row : table()) {
        // std::get_if gives null when the row's member is another type, so a match needs both the
        // same type and the same address; a copy of a property never matches.
        if (const auto *p = std::get_if<T *>(&row.member); p && *p == &member)
            return &row;
    }
    return nullptr;
}

} // namespace

bool PreferenceRange::contains(int value) const
{
    // An empty alsoAllowed compares unequal to every int, so then only the interval counts.
    return (value >= minimum && value <= maximum) || alsoAllowed == value;
}

int PreferenceRange::nearest(int value) const
{
    if (contains(value))
        return value;
    // std::clamp needs minimum <= maximum, and every range in the table keeps that.
    const int inside = std::clamp(value, minimum, maximum);
    if (!alsoAllowed)
        return inside;
    // The difference is taken in 64 bits, so a value near the int minimum measured against a
    // positive bound cannot overflow.
    const auto distance = [value](int to) { return std::abs(qint64(value) - qint64(to)); };
    // With a tie the strict < keeps the clamped bound: for pool(15, 109), 110 is 1 from both 109
    // and 111, so the result is 109.
    return distance(*alsoAllowed) < distance(inside) ? *alsoAllowed : inside;
}

void PreferenceRow::assignDefault() const
{
    // std::visit picks the member's type, and std::get of that type from the default throws
    // std::bad_variant_access unless the row's default holds the same type.
    std::visit(
        [this](auto *target) {
            using T = std::remove_pointer_t<decltype(target)>;
            *target = std::get<T>(defaultValue);
        },
        member);
}

std::span<const PreferenceRow> preferenceRows()
{
    // The span views the static array, so it stays valid for the rest of the run.
    return table();
}

const PreferenceRow *preferenceRowForKey(QStringView key)
{
    for (const PreferenceRow &row : table()) {
        // The first row whose key matches, ignoring letter case, is returned.
        if (key.compare(row.key, Qt::CaseInsensitive) == 0)
            return &row;
    }
    // Null for a key outside the table; readPreferenceLines passes over such lines.
    return nullptr;
}

// These three overloads let a caller pass a Globals property directly; each one searches only
// among the rows whose member has that property's type.
const PreferenceRow *preferenceRowFor(const bool &member)
{
    return rowForMember(member);
}

const PreferenceRow *preferenceRowFor(const int &member)
{
    return rowForMember(member);
}

const PreferenceRow *preferenceRowFor(const QString &member)
{
    return rowForMember(member);
}

} // namespace orvantor
