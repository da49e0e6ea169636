#pragma once

#include "ui/prefs/IonSelection.h"
#include "ui/prefs/PreferenceControls.h"

#include <QString>

#include <array>
#include <functional>

namespace prefs {

struct DifficultyGroup;
struct PreferenceBinding;

// What one control of the preferences window shows.
struct ControlState
{
    QString text;      // caption, label text or a field's text
    bool checked = false;
    int index = 0;     // a pop-up menu's selected item
    bool enabled = true;
    bool visible = true;
    bool grey = false; // a label drawn grey (its limit is off)
};

// Everything the preferences window does, without the window: the values
// of its 89 controls, how they show the stored preferences, what Use
// Defaults puts in, the checks and the storing of Save, and the reactions
// of controls to one another. The window shows these states in its widgets
// and hands every edit of the user here; a test drives it alone.
//
// A change of a check box's or radio button's value runs its reactions
// whether the user or code makes it: the limits grey their fields, the
// radios and the acid box enable their dependants, a difficulty trio keeps
// one level on and recounts what is in play, the spelling radios respell
// the ion list (with the restart alert at the first change).
class PreferencesForm
{
public:
    using MessageSink = std::function<void(const QString &text)>;

    // The form as the window's controls are made (every box off, every
    // field empty, the ion list empty). Messages go to the sink, or to
    // Messages::show when there is none.
    explicit PreferencesForm(MessageSink messages = {});

    const ControlState &state(Control control) const;
    QString text(Control control) const { return state(control).text; }
    bool isChecked(Control control) const { return state(control).checked; }
    int selectedIndex(Control control) const { return state(control).index; }
    bool isEnabled(Control control) const { return state(control).enabled; }
    const IonSelection &ionList() const { return ions_; }

    // ---- Edits, the user's or code's ------------------------------------------

    void setText(Control control, const QString &text);
    // Turning a radio button on turns its partner off.
    void setChecked(Control control, bool on);
    // Kept within the pop-up's items.
    void setSelectedIndex(Control control, int index);
    void setIonChecked(int row, bool on);
    // Use Defaults (PushButton3) and the three ion buttons (PushButton4 to
    // PushButton6).
    void press(Control button);

    // ---- The window's steps ---------------------------------------------------------

    // When the window opens: the ion list filled (respelled to British when
    // that spelling is stored), then displayPreferences, without the
    // spelling alert.
    void open();
    // Every control from the stored preferences; the difficulty captions
    // from the banks; the lock buttons from the stored lock.
    void displayPreferences();
    // The defaults into the controls (the Blacksmith's format and old-names
    // box show the stored values, the acid naming pop-up keeps its item);
    // nothing is stored.
    void showDefaultPreferences();
    // The Use Defaults button: the alert only when the spelling goes from
    // British to American.
    void useDefaults();
    // Save's checks, in order: each number field kept within its range and
    // the two cross-checks, a message for each correction.
    void scanForOutOfRangePrefs();
    // Every control into its preference, the ion lists last.
    void setPreferences();
    // The Save button's work: the checks, the storing, the schema's ranges
    // once more (as when the file is read), the preferences file written.
    void save();
    // The lock buttons' enabled state: Lock while no lock is set, Unlock
    // while one is.
    void showLockState(bool locked);

    bool shownSpellingRestartAlert() const { return shownSpellingRestartAlert_; }

    // Told after a control's state has changed.
    std::function<void(Control)> controlChanged;
    // Told after the ion list's rows or ticks have changed.
    std::function<void()> ionListChanged;

private:
    ControlState &writable(Control control);
    void notify(Control control);
    void notifyIons();
    void react(Control control, bool turnedOn);
    void keepOneLevel(const DifficultyGroup &group);
    void updateDependants();
    void showValue(const PreferenceBinding &binding, int value);
    void showBool(const PreferenceBinding &binding, bool value);
    void store(const PreferenceBinding &binding);
    void message(const QString &text);

    std::array<ControlState, ControlCount> states_;
    IonSelection ions_;
    bool shownSpellingRestartAlert_ = false;
    MessageSink messages_;
};

} // namespace prefs
