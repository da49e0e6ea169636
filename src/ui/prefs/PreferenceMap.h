#pragma once

#include "app/PreferenceSchema.h"
#include "ui/prefs/PreferenceControls.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// Which preference each control of the preferences window shows and stores,
// the checks Save runs on the number fields, and the rules that tie
// controls to one another. The ranges and defaults are the preference
// schema's (app/PreferenceSchema.h): the window and the preferences file
// keep one set of ranges.
namespace prefs {

// ---- Controls and preferences -------------------------------------------------

enum class Shows {
    Number, // a number field: the integer in decimal
    Check,  // a check box: on is true
    Popup,  // a pop-up menu: the selected item's index
    Pool,   // an element pool: 111 (any elements) or the first N elements
    Choice, // two radio buttons standing for two values
};

// What Use Defaults puts into the controls of a preference.
enum class OnDefaults {
    Default,   // the preference's default
    Stored,    // the stored value again
    Untouched, // whatever the control shows
};

struct PreferenceBinding
{
    Shows shows = Shows::Number;
    // Number, Check, Popup: the control. Pool: the first-N number field.
    // Choice: the radio button that stands for `value`.
    Control control = Control::None;
    // Pool: the "Include any elements" radio. Choice: the other radio.
    Control other = Control::None;
    // Pool: the "Include first" radio.
    Control first = Control::None;
    // The Globals property, as the schema knows it.
    orvantor::PreferenceMember member;
    // Choice: the value `control` stands for, and what the other radio
    // stores.
    int value = 0;
    int otherValue = 0;
    OnDefaults onDefaults = OnDefaults::Default;

    // The preference's row in the schema (its key, default and range).
    const orvantor::PreferenceRow &row() const;
};

// Every preference the window shows, in the order Save stores them (the
// Blacksmith's ion lists, which the ion list stores, last of all and not
// in this table).
std::span<const PreferenceBinding> preferenceBindings();

// The binding that involves the control; null for a control that shows no
// preference.
const PreferenceBinding *bindingFor(Control control);

// ---- Reading a number field --------------------------------------------------------

// The number at the start of the text (blanks before it skipped; a sign, a
// fraction and an exponent taken), 0 when the text does not start with one.
double fieldNumber(QStringView text);

// fieldNumber rounded to the nearest whole number (halves away from zero),
// kept within the 32-bit range before it is converted: how a field is
// judged and how it is stored.
int fieldValue(QStringView text);

// ---- Save's checks, in their order ----------------------------------------------

// A number field kept within its preference's range (minimum to maximum;
// 111 is no typed value). The messages hold "%1" for the limit put in.
struct RangeCheck
{
    Control field = Control::None;
    const int *member = nullptr;
    QString aboveMaximum;
    QString belowMinimum;

    const orvantor::PreferenceRange &range() const;
};

// Questions per quiz must not be above the pool of elements they are drawn
// from. When they are, the questions field gets its minimum and the first-N
// field the pool's minimum, with the message.
struct CrossCheck
{
    Control count = Control::None;
    Control firstN = Control::None;
    Control anyRadio = Control::None;
    const int *countMember = nullptr;
    const int *poolMember = nullptr;
    QString sentence;

    // The full message, with the two values put in.
    QString message() const;
};

// One step of the check: a range check or a cross-check.
struct CheckStep
{
    const RangeCheck *range = nullptr;
    const CrossCheck *cross = nullptr;
};

// The twelve steps: nine range checks, the Journeyman's and the Scribe's
// cross-checks, the Blacksmith's range check.
std::span<const CheckStep> checkSteps();

// ---- Rules between controls ------------------------------------------------------

// A limit's check box governs its number field and the field's label: off,
// both are disabled and the label is drawn grey.
struct Limit
{
    Control checkBox;
    Control field;
    Control label;
};
std::span<const Limit> limits();

// The grey of a label whose limit is off: red, green and blue 120.
inline constexpr int GreyLevel = 120;

// A control enabled exactly while another is on (or off).
struct Dependent
{
    Control control;
    Control governor;
    bool whileOn; // enabled while the governor is on (true) or off (false)
};
// The Scribe's and the Journeyman's first-N fields (enabled unless "Include
// any elements" is on) and the acid naming pop-up (enabled while "Include
// acids" is on).
std::span<const Dependent> dependents();

// Two radio buttons of which at most one is on.
struct RadioPair
{
    Control a;
    Control b;
};
std::span<const RadioPair> radioPairs();
// The other radio of the control's pair; None for a control in no pair.
Control partnerOf(Control radio);

// Three difficulty boxes of which at least one stays on, and the label that
// counts what they put in play.
struct DifficultyGroup
{
    std::array<Control, 3> boxes; // Easy, Medium, Wizard
    Control inPlay;
    std::array<const int *, 3> totals; // the banks' sizes in Globals
    QString noun;                      // "questions", "equations"

    // "Easy (50 questions available)"
    QString caption(int level) const;
    // "92 questions in play" for the levels that are on.
    QString inPlayText(const std::array<bool, 3> &on) const;
};
std::span<const DifficultyGroup> difficultyGroups();

// The two spelling radio buttons.
inline constexpr Control AmericanRadio = Control::c4SpellAmerican;
inline constexpr Control BritishRadio = Control::c4SpellBritish;

// Shown at the first change of spelling after the window opens (or after
// Use Defaults).
QString spellingRestartMessage();

} // namespace prefs
