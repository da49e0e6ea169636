#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <limits>
#include <optional>
#include <span>
#include <variant>

// One row per preference: its key in the preferences file, the Globals
// property that holds it, its default, the values it may take and its line
// in the earlier versions' file. The preferences file (reading, writing,
// defaults, keeping values in range, migrating the earlier file) and the
// preferences window all work from these rows.
namespace orvantor {

// The Globals property a preference lives in.
using PreferenceMember = std::variant<bool *, int *, QString *>;

// A default, of the member's type.
using PreferenceDefault = std::variant<bool, int, QString>;

// How a value stands in the preferences file.
enum class PreferenceEncoding {
    Plain,          // booleans "1" / "0", integers in decimal, texts as they are
    Base64,         // the lock: Base64 of the text's UTF-8 bytes, on one line
    RunningVersion, // written as the running version, read as it stands
};

// "Include any elements" in an element pool (c1includeElements,
// c5includeElements): the first 111 elements.
inline constexpr int AnyElements = 111;

// The whole numbers an integer preference may hold: minimum to maximum, both
// included, and perhaps one value beyond them (AnyElements for a pool).
struct PreferenceRange
{
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
    std::optional<int> alsoAllowed;

    bool contains(int value) const;
    // The allowed value nearest to the given one; between the maximum and
    // the value beyond it, a tie goes to the maximum.
    int nearest(int value) const;
};

struct PreferenceRow
{
    // As written in the file; the reader compares keys without regard to case.
    QLatin1String key;
    PreferenceMember member;
    PreferenceDefault defaultValue;
    // Kept after every read of the file; for the ten number fields of the
    // preferences window these are also its range checks. None: any value.
    std::optional<PreferenceRange> range;
    // The line (from 1) of the earlier versions' file that holds it; 0 when
    // that file has none.
    int legacyLine = 0;
    PreferenceEncoding encoding = PreferenceEncoding::Plain;

    // Puts the default into the member.
    void assignDefault() const;
};

// The 44 rows, in the order of the preferences file.
std::span<const PreferenceRow> preferenceRows();

// The row of a key, compared without regard to letter case; null for a key
// that is not a preference.
const PreferenceRow *preferenceRowForKey(QStringView key);

// The row of a Globals property (Globals::c1number and so on); null for a
// property that is no preference.
const PreferenceRow *preferenceRowFor(const bool &member);
const PreferenceRow *preferenceRowFor(const int &member);
const PreferenceRow *preferenceRowFor(const QString &member);

} // namespace orvantor
