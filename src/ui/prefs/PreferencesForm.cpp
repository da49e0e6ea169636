/*
 * Keeps one ControlState per control in an array indexed by the Control value, and drives those
 * states as the preferences window would. Every edit goes through setText, setChecked or
 * setSelectedIndex, and controlChanged is told only when a value really changes. A change to a
 * check box or radio button runs react, which respells the ion list, keeps a difficulty level on
 * and recomputes the dependent states. open and useDefaults set shownSpellingRestartAlert_ around
 * code-made changes so the spelling alert stays quiet. Save runs the checks first, then stores the
 * controls into Globals, then writes the file.
 */
#include "ui/prefs/PreferencesForm.h"

#include "app/Lock.h"
#include "app/Messages.h"
#include "app/PreferenceSchema.h"
#include "app/Preferences.h"
#include "data/Globals.h"
#include "ui/prefs/PreferenceMap.h"

#include <algorithm>
#include <variant>

namespace prefs {

namespace {

// Only Pool bindings use this; std::get throws std::bad_variant_access when the row's default
// holds a type other than int.
int intDefault(const PreferenceBinding &binding)
{
    return std::get<int>(binding.row().defaultValue);
}

} // namespace

// Boxes start off and pop-ups start at index 0. updateDependants then disables the fields of
// limits that are off, greys their labels and fills the in-play labels. controlChanged is still
// empty here, so nothing is told.
PreferencesForm::PreferencesForm(MessageSink messages) : messages_(std::move(messages))
{
    for (const ControlDesign &design : controlDesigns()) {
        ControlState &s = states_[size_t(design.id)];
        s.text = design.text;
        s.enabled = design.enabled;
        s.visible = design.visible;
    }
    updateDependants();
}

const ControlState &PreferencesForm::state(Control control) const
{
    // at() throws std::out_of_range for a value at or beyond ControlCount.
    return states_.at(size_t(control));
}

ControlState &PreferencesForm::writable(Control control)
{
    return states_.at(size_t(control));
}

void PreferencesForm::notify(Control control)
{
    if (controlChanged)
        controlChanged(control);
}

void PreferencesForm::notifyIons()
{
    if (ionListChanged)
        ionListChanged();
}

void PreferencesForm::message(const QString &text)
{
    if (messages_)
        messages_(text);
    else
        Messages::show(text);
}

// ---- Edits ---------------------------------------------------------------------------

void PreferencesForm::setText(Control control, const QString &text)
{
    ControlState &s = writable(control);
    // Returning on equal text keeps updateDependants, which resets every in-play label on each
    // reaction, from sending notifications when nothing changed.
    if (s.text == text)
        return;
    s.text = text;
    notify(control);
}

void PreferencesForm::setChecked(Control control, bool on)
{
    // Pop-ups, fields and labels ignore this call.
    const Kind kind = design(control).kind;
    if (kind != Kind::CheckBox && kind != Kind::RadioButton)
        return;
    ControlState &s = writable(control);
    // Computed before the state changes, so it is true only for an off-to-on change; react uses it
    // to decide whether to raise the spelling alert.
    const bool turnedOn = on && !s.checked;
    if (s.checked != on) {
        s.checked = on;
        notify(control);
    }
    // Turning a radio off leaves its partner as it is, so both radios of a pair can be off.
    if (on && kind == Kind::RadioButton) {
        const Control partner = partnerOf(control);
        if (partner != Control::None && state(partner).checked) {
            // The partner is cleared directly rather than through setChecked, so its own react
            // never runs; react below runs once, and updateDependants covers both radios.
            writable(partner).checked = false;
            notify(partner);
        }
    }
    // Runs even when the value did not change, so an already-on spelling radio set on again still
    // respells the list, without the alert.
    react(control, turnedOn);
}

void PreferencesForm::setSelectedIndex(Control control, int index)
{
    const ControlDesign &s = design(control);
    // An empty item list is skipped before clamping, because std::clamp with an upper bound below
    // 0 would be undefined.
    if (s.kind != Kind::PopupMenu || s.items.isEmpty())
        return;
    // With 3 items, 7 becomes 2 and -4 becomes 0.
    index = std::clamp(index, 0, int(s.items.size()) - 1);
    ControlState &st = writable(control);
    if (st.index == index)
        return;
    st.index = index;
    notify(control);
}

void PreferencesForm::setIonChecked(int row, bool on)
{
    if (row < 0 || row >= ions_.size() || ions_.rows().at(row).checked == on)
        return;
    ions_.setChecked(row, on);
    notifyIons();
}

void PreferencesForm::press(Control button)
{
    switch (button) {
    case Control::PushButton3:
        useDefaults();
        // Returns before the shared notifyIons because showDefaultPreferences already notifies;
        // unknown buttons also return without notifying.
        return;
    case Control::PushButton4:
        ions_.checkAll();
        break;
    case Control::PushButton5:
        ions_.checkOnlyPolyatomic();
        break;
    case Control::PushButton6:
        ions_.checkNoPolyatomic();
        break;
    default:
        return;
    }
    notifyIons();
}

// ---- Reactions ------------------------------------------------------------------------

void PreferencesForm::react(Control control, bool turnedOn)
{
    if ((control == AmericanRadio || control == BritishRadio) && state(control).checked) {
        // The list is respelled on every change, but the alert appears at most once until the flag
        // is cleared again.
        if (turnedOn && !shownSpellingRestartAlert_) {
            message(spellingRestartMessage());
            shownSpellingRestartAlert_ = true;
        }
        ions_.respell(control == AmericanRadio ? Spelling::American : Spelling::British);
        notifyIons();
    }
    for (const DifficultyGroup &group : difficultyGroups()) {
        if (std::find(group.boxes.begin(), group.boxes.end(), control) != group.boxes.end())
            keepOneLevel(group);
    }
    updateDependants();
}

// A trio with no level on gets its Easy box back, whichever box went off.
void PreferencesForm::keepOneLevel(const DifficultyGroup &group)
{
    for (Control box : group.boxes) {
        if (state(box).checked)
            return;
    }
    // The Easy box comes back on even when Medium or Wizard was the box turned off last.
    setChecked(group.boxes[0], true);
}

// The states that follow from other controls' values.
void PreferencesForm::updateDependants()
{
    const auto setEnabled = [this](Control control, bool enabled) {
        if (state(control).enabled != enabled) {
            writable(control).enabled = enabled;
            notify(control);
        }
    };
    for (const Limit &limit : limits()) {
        const bool on = state(limit.checkBox).checked;
        setEnabled(limit.field, on);
        setEnabled(limit.label, on);
        // grey must be the opposite of on, so it is fixed only when it equals on.
        if (state(limit.label).grey == on) {
            writable(limit.label).grey = !on;
            notify(limit.label);
        }
    }
    for (const Dependent &d : dependents())
        setEnabled(d.control, state(d.governor).checked == d.whileOn);
    for (const DifficultyGroup &group : difficultyGroups()) {
        std::array<bool, 3> on{};
        for (size_t level = 0; level < 3; ++level)
            on[level] = state(group.boxes[level]).checked;
        setText(group.inPlay, group.inPlayText(on));
    }
}

// ---- Showing values ----------------------------------------------------------------

void PreferencesForm::showValue(const PreferenceBinding &binding, int value)
{
    switch (binding.shows) {
    case Shows::Number:
        setText(binding.control, QString::number(value));
        break;
    case Shows::Popup:
        setSelectedIndex(binding.control, value);
        break;
    case Shows::Pool:
        // With "Include any elements" on, the first-N field shows the schema default rather than
        // the stored pool value.
        if (value == orvantor::AnyElements) {
            setChecked(binding.other, true);
            setText(binding.control, QString::number(intDefault(binding)));
        } else {
            setChecked(binding.first, true);
            setText(binding.control, QString::number(value));
        }
        break;
    case Shows::Choice:
        // Any value other than binding.value selects the other radio.
        setChecked(value == binding.value ? binding.control : binding.other, true);
        break;
    // bool preferences go through showBool; an int binding marked Check shows nothing.
    case Shows::Check:
        break;
    }
}

void PreferencesForm::showBool(const PreferenceBinding &binding, bool value)
{
    setChecked(binding.control, value);
}

void PreferencesForm::open()
{
    // Set so that the spelling radios set during display raise no alert; it is cleared afterwards
    // so the user's first change does raise one.
    shownSpellingRestartAlert_ = true;
    ions_.fill(Globals::ePosIons, Globals::eNegIons);
    // The list is respelled before the radios are shown, so showing the stored radio does not need
    // to be the first change.
    if (Globals::prefspelling == 2)
        ions_.respell(Spelling::British);
    notifyIons();
    displayPreferences();
    shownSpellingRestartAlert_ = false;
}

void PreferencesForm::displayPreferences()
{
    for (const DifficultyGroup &group : difficultyGroups()) {
        for (int level = 0; level < 3; ++level)
            setText(group.boxes[size_t(level)], group.caption(level));
    }
    showLockState(lock::isSet());

    for (const PreferenceBinding &binding : preferenceBindings()) {
        std::visit(
            [&](auto *member) {
                using T = std::remove_pointer_t<decltype(member)>;
                // Members of other types, such as the ion list strings, are skipped; the ion list
                // is set below.
                if constexpr (std::is_same_v<T, bool>)
                    showBool(binding, *member);
                else if constexpr (std::is_same_v<T, int>)
                    showValue(binding, *member);
            },
            binding.member);
    }
    // Each trio's Easy box once more: while the first boxes were set, the
    // rule that keeps one level on may have turned it on.
    for (const DifficultyGroup &group : difficultyGroups()) {
        const PreferenceBinding *easy = bindingFor(group.boxes[0]);
        // Each Easy box must have a binding holding bool*, or bindingFor returns null or std::get
        // throws.
        setChecked(group.boxes[0], *std::get<bool *>(easy->member));
    }

    // The two stored lists are joined with a tab to form one selection.
    ions_.applySelection(Globals::c7PosIons + QLatin1Char('\t') + Globals::c7NegIons);
    notifyIons();
}

void PreferencesForm::showDefaultPreferences()
{
    for (const PreferenceBinding &binding : preferenceBindings()) {
        if (binding.onDefaults == OnDefaults::Untouched)
            continue;
        // Stored bindings show Globals' current value again, Default bindings show the schema
        // default, and Untouched bindings are skipped above.
        const bool stored = binding.onDefaults == OnDefaults::Stored;
        std::visit(
            [&](auto *member) {
                using T = std::remove_pointer_t<decltype(member)>;
                const T value = stored ? *member : std::get<T>(binding.row().defaultValue);
                if constexpr (std::is_same_v<T, bool>)
                    showBool(binding, value);
                else if constexpr (std::is_same_v<T, int>)
                    showValue(binding, value);
            },
            binding.member);
    }
    // The spelling is American by now, the spelling of the default lists.
    ions_.applySelection(std::get<QString>(orvantor::preferenceRowFor(Globals::c7PosIons)->defaultValue)
                         + QLatin1Char('\t')
                         + std::get<QString>(orvantor::preferenceRowFor(Globals::c7NegIons)->defaultValue));
    notifyIons();
}

void PreferencesForm::useDefaults()
{
    // With British on, the flag is false, so the defaults turning American on raise the alert.
    // With American already on, the flag is true and no alert appears.
    shownSpellingRestartAlert_ = isChecked(AmericanRadio);
    showDefaultPreferences();
    shownSpellingRestartAlert_ = false;
}

void PreferencesForm::showLockState(bool locked)
{
    // Lock is enabled exactly while no lock is set, and Unlock exactly while one is.
    for (const auto &[button, enabled] : {std::pair{Control::LockButton, !locked},
                                          std::pair{Control::UnlockButton, locked}}) {
        if (state(button).enabled != enabled) {
            writable(button).enabled = enabled;
            notify(button);
        }
    }
}

// ---- Save ------------------------------------------------------------------------------

void PreferencesForm::scanForOutOfRangePrefs()
{
    for (const CheckStep &step : checkSteps()) {
        if (const RangeCheck *check = step.range) {
            const orvantor::PreferenceRange &range = check->range();
            // Judged on the rounded value, so "12.6" counts as 13; only one limit can be broken,
            // so at most one message comes from each step.
            const int value = fieldValue(text(check->field));
            if (value > range.maximum) {
                setText(check->field, QString::number(range.maximum));
                message(check->aboveMaximum.arg(range.maximum));
            } else if (value < range.minimum) {
                setText(check->field, QString::number(range.minimum));
                message(check->belowMinimum.arg(range.minimum));
            }
        } else if (const CrossCheck *cross = step.cross) {
            // The pool the challenge will draw from: all 111 elements or
            // the first N.
            const int pool = isChecked(cross->anyRadio) ? orvantor::AnyElements
                                                        : fieldValue(text(cross->firstN));
            // Range steps run first, so both fields are already in range here. The count is
            // compared unrounded: with a pool of 20, "20.4" fails the check even though it would
            // be stored as 20.
            if (pool < fieldNumber(text(cross->count))) {
                // On failure both fields go to their schema minimums, even when "Include any
                // elements" is on; `range` is dereferenced without a null check.
                setText(cross->count,
                        QString::number(orvantor::preferenceRowFor(*cross->countMember)->range->minimum));
                setText(cross->firstN,
                        QString::number(orvantor::preferenceRowFor(*cross->poolMember)->range->minimum));
                message(cross->message());
            }
        }
    }
}

void PreferencesForm::store(const PreferenceBinding &binding)
{
    std::visit(
        [&](auto *member) {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<T, bool>) {
                *member = isChecked(binding.control);
            } else if constexpr (std::is_same_v<T, int>) {
                switch (binding.shows) {
                case Shows::Number:
                    *member = fieldValue(text(binding.control));
                    break;
                case Shows::Popup:
                    *member = selectedIndex(binding.control);
                    break;
                case Shows::Pool:
                    *member = isChecked(binding.other) ? orvantor::AnyElements
                                                       : fieldValue(text(binding.control));
                    break;
                case Shows::Choice:
                    *member = isChecked(binding.control) ? binding.value : binding.otherValue;
                    break;
                case Shows::Check:
                    break;
                }
            }
        },
        binding.member);
}

void PreferencesForm::setPreferences()
{
    for (const PreferenceBinding &binding : preferenceBindings())
        store(binding);

    const IonSelection::Lists lists = ions_.storedLists();
    // The message is shown, but the lists are still stored.
    if (lists.tooFew)
        message(tooFewIonsMessage());
    Globals::c7PosIons = lists.positive;
    Globals::c7NegIons = lists.negative;
}

void PreferencesForm::save()
{
    // The checks must come first: setPreferences reads the corrected fields, and
    // keepPreferencesInRange then applies the schema ranges to Globals before the file is written.
    scanForOutOfRangePrefs();
    setPreferences();
    orvantor::keepPreferencesInRange();
    orvantor::savePreferences();
}

} // namespace prefs
