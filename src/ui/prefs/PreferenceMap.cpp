/*
 * Links each preference control to its Globals member and holds the tables the preferences window
 * works through when it checks, enables and labels its controls. Bindings pair a control, and any
 * radios that go with it, with a pointer to a Globals member and the way the value is shown. The
 * member's schema row (orvantor::preferenceRowFor) supplies the limits that RangeCheck::range()
 * and CrossCheck::message() report. Steps fixes the order of the checks: nine range checks, then
 * the two cross checks, then the Blacksmith's ion count. Limits, Dependents, RadioPairs and the
 * difficulty groups tie controls to one another; every table is static and handed out as a span,
 * and because the members are pointers, reading through an entry always gives the current Globals
 * value.
 */
#include "ui/prefs/PreferenceMap.h"

#include "data/Globals.h"
#include "data/ScoreRecord.h"

#include <cmath>
#include <limits>

namespace prefs {

namespace {

using C = Control;
using namespace Globals;

// Designated initialisers: fields not named keep the PreferenceBinding defaults, so a number
// binding has no other or first control.
PreferenceBinding number(Control field, int *member)
{
    return {.shows = Shows::Number, .control = field, .member = member};
}

PreferenceBinding check(Control box, bool *member)
{
    return {.shows = Shows::Check, .control = box, .member = member};
}

// onDefaults defaults to OnDefaults::Default; acidTypePop passes Untouched and c7FormatMenu passes
// Stored.
PreferenceBinding popup(Control menu, int *member, OnDefaults onDefaults = OnDefaults::Default)
{
    return {.shows = Shows::Popup, .control = menu, .member = member, .onDefaults = onDefaults};
}

// The number field is the main control; other is the "any elements" radio and first is the "first
// N" radio that enables the field's count.
PreferenceBinding pool(Control field, Control anyRadio, Control firstRadio, int *member)
{
    return {.shows = Shows::Pool, .control = field, .other = anyRadio, .first = firstRadio,
            .member = member};
}

// `radio` on stands for `value`; any other stored value shows `otherRadio`
// on, which stores `otherValue`.
PreferenceBinding choice(Control radio, int value, Control otherRadio, int otherValue, int *member)
{
    return {.shows = Shows::Choice, .control = radio, .other = otherRadio, .member = member,
            .value = value, .otherValue = otherValue};
}

// bindingFor() searches control, other and first, so a radio of a pool or choice finds the same
// binding as its field.
const std::array<PreferenceBinding, 38> Bindings{{
    number(C::c1numberField, &c1number),
    popup(C::c1FormatPopup, &c1format),
    // 2 is British; any other value shows American, which stores 1.
    choice(C::c4SpellBritish, 2, C::c4SpellAmerican, 1, &prefspelling),
    pool(C::c1FirstNField, C::c1AllRadio, C::c1FirstNRadio, &c1includeElements),
    number(C::c2NumberField, &c2number),
    popup(C::c2FormatPopup, &c2format),
    check(C::c2easySpellCheckbox, &c2easySpell),
    // The Apprentice's element range, on radios the window does not show:
    // 0 stays 0, anything else is stored as 1.
    choice(C::c2CommonElementsRadio, 0, C::c2anyElementsRadio, 1, &c2includeElements),
    check(C::c2OldNamesCheckBox, &c2OldNames),
    check(C::c2covalentCheckbox, &c2Covalent),
    check(C::c2acidCheckBox, &c2Acids),
    check(C::c2AnyCovalentCheckBox, &c2AnyCovalent),
    number(C::c3numberField, &c3number),
    check(C::c3EasyDifficulty, &c3easyQuest),
    check(C::c3MediumDifficulty, &c3mediumQuest),
    check(C::c3WizardDifficulty, &c3wizardQuest),
    number(C::c5NumberField, &c5number),
    popup(C::c5FormatPopup, &c5format),
    pool(C::c5FirstNField, C::c5AnyRadio, C::c5FirstNRadio, &c5includeElements),
    check(C::c5smallTableCheckBox, &c5smallTable),
    check(C::c5IncludeIonsCheckBox, &c5includeIons),
    check(C::prefShowCorrectCheckbox, &prefshowCorrectToggle),
    check(C::prefIncorrectLimitCheckBox, &prefIncorrectLimitToggle),
    number(C::prefincorrectField, &prefincorrect),
    check(C::prefTimeLimitCheckBox, &prefTimeLimitToggle),
    number(C::prefTimeField, &prefTimeLimit),
    popup(C::acidTypePop, &c2AcidNames, OnDefaults::Untouched),
    number(C::c6NumberField, &c6number),
    check(C::c6EasyCheck, &c6EasyEq),
    check(C::c6MediumCheck, &c6MediumEq),
    check(C::c6WizardCheck, &c6WizardEq),
    check(C::prefcurrentScoreCheckbox, &prefshowCurrentScore),
    check(C::prefPauseCheckBox, &prefAnnounceCorrect),
    check(C::prefNameReminderCheckBox, &prefNameReminder),
    check(C::prefBlockInterfaceCheckBox, &prefBlockInterface),
    number(C::c7numberField, &c7number),
    [] {
        // check() takes no onDefaults argument, so this entry is built by a lambda and then
        // switched to Stored, like the c7 format menu below it.
        PreferenceBinding b = check(C::c7OldNamesCheckbox, &c7useTraditionalNames);
        b.onDefaults = OnDefaults::Stored;
        return b;
    }(),
    popup(C::c7FormatMenu, &c7Format, OnDefaults::Stored),
}};

// Each message below uses %1 twice, once for the limit and once here. QString::arg fills every
// copy of the lowest marker, so arg(50) gives "...is 50.  50 substituted for your entry."
const QString Substituted = QStringLiteral("%1 substituted for your entry.");

// Each entry is the field, the member it sets, the too-high message and the too-low message. The
// limits themselves come from the member's schema row through range().
const std::array<RangeCheck, 10> RangeChecks{{
    {C::c1numberField, &c1number,
     QStringLiteral("Maximum Scribe's Challenge elements per round is %1.  ") + Substituted,
     QStringLiteral("Minimum Scribe's Challenge elements per round is %1.  ") + Substituted},
    {C::c1FirstNField, &c1includeElements,
     QStringLiteral("Maximum Scribe's Challenge include first __ elements is %1.  ") + Substituted,
     QStringLiteral("Minimum Scribe's Challenge include first __ elements is %1.  ") + Substituted},
    {C::c2NumberField, &c2number,
     QStringLiteral("Maximum Apprentice's Challenge formulas per round is %1.  ") + Substituted,
     QStringLiteral("Minimum Apprentice's Challenge formulas per round is %1.  ") + Substituted},
    {C::c5NumberField, &c5number,
     QStringLiteral("Maximum Journeyman's Challenge elements per round is %1. ") + Substituted,
     QStringLiteral("Minimum Journeyman's Challenge elements per round is %1.  ") + Substituted},
    {C::c5FirstNField, &c5includeElements,
     QStringLiteral("Maximum Journeyman's Challenge include first __ elements is %1.  ") + Substituted,
     QStringLiteral("Minimum Journeyman's Challenge include first __ elements is %1  ") + Substituted},
    {C::c3numberField, &c3number,
     QStringLiteral("Maximum Orvantor's Challenge questions per round is %1.  ") + Substituted,
     QStringLiteral("Minimum Orvantor's Challenge questions per round is %1.  ") + Substituted},
    {C::prefincorrectField, &prefincorrect,
     QStringLiteral("Maximum Guess Limit per question is %1.  ") + Substituted
         + QStringLiteral("\n\nTo force the user to pick the correct answer--unlimited "
                          "guessing--uncheck the 'Guess Limit Per Question' box."),
     QStringLiteral("Minimum Guess Limit per question is %1.  ") + Substituted + QLatin1Char(' ')},
    {C::prefTimeField, &prefTimeLimit,
     QStringLiteral("Maximum Time Limit per question is %1 seconds.  ") + Substituted
         + QStringLiteral("\n\nFor unlimited time, uncheck the 'Time Limit Per Question' box."),
     QStringLiteral("Minimum Time Limit per question is %1 seconds.  ") + Substituted
         + QLatin1Char(' ')},
    {C::c6NumberField, &c6number,
     QStringLiteral("Maximum Apothecary's Challenge equations per round is %1.  ") + Substituted,
     QStringLiteral("Minimum Apothecary's Challenge equations per round is %1.  ") + Substituted},
    {C::c7numberField, &c7number,
     QStringLiteral("Maximum Blacksmith's Challenge ions per round is %1. ") + Substituted,
     QStringLiteral("Minimum Blacksmith's Challenge ions per round is %1. ") + Substituted},
}};

// Each entry is the count field, the pool field, the pool's "any" radio, the two members and the
// first sentence of the message. message() appends the two schema minimums.
const std::array<CrossCheck, 2> CrossChecks{{
    {C::c5NumberField, C::c5FirstNField, C::c5AnyRadio, &c5number, &c5includeElements,
     QStringLiteral("Journeyman's Challenge questions per round must be less than Journeyman's "
                    "Challenge include first ___ elements.")},
    {C::c1numberField, C::c1FirstNField, C::c1AllRadio, &c1number, &c1includeElements,
     QStringLiteral("Scribe's Challenge questions per round must be less than Scribe's Challenge "
                    "include first ___ elements.")},
}};

// Each step points at exactly one check, the other pointer being null. Range checks 0 to 8 run
// first, then both cross checks, then range check 9 (c7numberField), so reordering this array
// changes which message is met first.
const std::array<CheckStep, 12> Steps{{
    {&RangeChecks[0], nullptr},
    {&RangeChecks[1], nullptr},
    {&RangeChecks[2], nullptr},
    {&RangeChecks[3], nullptr},
    {&RangeChecks[4], nullptr},
    {&RangeChecks[5], nullptr},
    {&RangeChecks[6], nullptr},
    {&RangeChecks[7], nullptr},
    {&RangeChecks[8], nullptr},
    {nullptr, &CrossChecks[0]},
    {nullptr, &CrossChecks[1]},
    {&RangeChecks[9], nullptr},
}};

// Each entry is a checkbox and the number field and label it governs: the time limit, then the
// guess limit.
const std::array<Limit, 2> Limits{{
    {C::prefTimeLimitCheckBox, C::prefTimeField, C::timeLimitFieldLabel},
    {C::prefIncorrectLimitCheckBox, C::prefincorrectField, C::incorrectFieldLabel},
}};

// The two pool fields are tied to their "any" radios and the acid-name popup to the acids
// checkbox; the third value is true only for the popup.
const std::array<Dependent, 3> Dependents{{
    {C::c1FirstNField, C::c1AllRadio, false},
    {C::c5FirstNField, C::c5AnyRadio, false},
    {C::acidTypePop, C::c2acidCheckBox, true},
}};

// partnerOf() searches these pairs in both directions.
const std::array<RadioPair, 4> RadioPairs{{
    {C::c1AllRadio, C::c1FirstNRadio},
    {C::c5AnyRadio, C::c5FirstNRadio},
    {C::c4SpellAmerican, C::c4SpellBritish},
    {C::c2CommonElementsRadio, C::c2anyElementsRadio},
}};

// Built on the first call. Each group holds the three difficulty boxes, the in-play label,
// pointers to the three totals and the noun used in captions; the totals are read through those
// pointers when a text is made, so the captions follow later changes.
const std::array<DifficultyGroup, 2> &groups()
{
    static const std::array<DifficultyGroup, 2> list{{
        {{C::c3EasyDifficulty, C::c3MediumDifficulty, C::c3WizardDifficulty},
         C::inPlayField,
         {&totalEasyOrvantor, &totalMediumOrvantor, &totalWizardOrvantor},
         QStringLiteral("questions")},
        {{C::c6EasyCheck, C::c6MediumCheck, C::c6WizardCheck},
         C::c6InPlay,
         {&totalEasyApothecary, &totalMediumApothecary, &totalWizardApothecary},
         QStringLiteral("equations")},
    }};
    return list;
}

// Member is a variant of pointer types; std::visit dereferences whichever one is held and looks up
// its schema row. A member with no row only trips the assert, and only in debug builds.
const orvantor::PreferenceRow &schemaRow(const orvantor::PreferenceMember &member)
{
    const orvantor::PreferenceRow *row =
        std::visit([](auto *m) { return orvantor::preferenceRowFor(*m); }, member);
    Q_ASSERT(row);
    return *row;
}

} // namespace

const orvantor::PreferenceRow &PreferenceBinding::row() const
{
    return schemaRow(member);
}

std::span<const PreferenceBinding> preferenceBindings()
{
    return Bindings;
}

// Returns the first binding that uses the control in any of its three slots, or nullptr for a
// control with no binding, such as a label.
const PreferenceBinding *bindingFor(Control control)
{
    for (const PreferenceBinding &b : Bindings) {
        if (b.control == control || b.other == control || b.first == control)
            return &b;
    }
    return nullptr;
}

double fieldNumber(QStringView text)
{
    // fieldValue() treats a NaN result as "no number in the text".
    return ScoreRecord::leadingNumber(text);
}

int fieldValue(QStringView text)
{
    const double number = fieldNumber(text);
    if (std::isnan(number))
        return 0;
    // Clamped as a number first: "1e12" or thirty digits must not reach the
    // conversion to int.
    const double rounded = std::round(number);
    // double holds both int limits exactly, so this comparison is exact; a value equal to the
    // limit returns the same result either way.
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

const orvantor::PreferenceRange &RangeCheck::range() const
{
    // Dereferences the range without checking it, so every member named in RangeChecks must have a
    // range in its schema row.
    return *orvantor::preferenceRowFor(*member)->range;
}

// Reports both schema minimums. With minimums of 1 and 20, for example, the text ends "Questions
// per round has been set to 1, elements per round is set to 20.  Reenter the preferences to adjust
// this."
QString CrossCheck::message() const
{
    const int countMinimum = orvantor::preferenceRowFor(*countMember)->range->minimum;
    const int poolMinimum = orvantor::preferenceRowFor(*poolMember)->range->minimum;
    return sentence + QStringLiteral("\n\n")
        + QStringLiteral("Questions per round has been set to %1, ").arg(countMinimum)
        + QStringLiteral("elements per round is set to %1.  Reenter the preferences to adjust this.")
              .arg(poolMinimum);
}

std::span<const CheckStep> checkSteps()
{
    return Steps;
}

std::span<const Limit> limits()
{
    return Limits;
}

std::span<const Dependent> dependents()
{
    return Dependents;
}

std::span<const RadioPair> radioPairs()
{
    return RadioPairs;
}

// Finds the radio on either side of a pair; Control::None when the radio is in no pair.
Control partnerOf(Control radio)
{
    for (const RadioPair &pair : RadioPairs) {
        if (pair.a == radio)
            return pair.b;
        if (pair.b == radio)
            return pair.a;
    }
    return Control::None;
}

QString DifficultyGroup::caption(int level) const
{
    // level must be 0, 1 or 2, because the index is not checked. For example, level 1 with a total
    // of 40 and noun "questions" gives "Medium (40 questions available)".
    static const char *const Levels[3] = {"Easy (", "Medium (", "Wizard ("};
    return QLatin1String(Levels[level]) + QString::number(*totals[size_t(level)])
        + QLatin1Char(' ') + noun + QStringLiteral(" available)");
}

QString DifficultyGroup::inPlayText(const std::array<bool, 3> &on) const
{
    // Summed as qint64, so three large totals cannot overflow. For example, on = {true, false,
    // true} with totals 30, 40 and 10 gives "40 questions in play".
    qint64 sum = 0;
    for (size_t level = 0; level < 3; ++level) {
        if (on[level])
            sum += *totals[level];
    }
    return QString::number(sum) + QLatin1Char(' ') + noun + QStringLiteral(" in play");
}

std::span<const DifficultyGroup> difficultyGroups()
{
    return groups();
}

QString spellingRestartMessage()
{
    // Fixed text.
    return QStringLiteral(
        "You must quit and restart Orvantor's Challenge to use a different spelling system.\n\n"
        "Until you restart the original spellings will be used.");
}

} // namespace prefs
