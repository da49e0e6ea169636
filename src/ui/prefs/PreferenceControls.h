#pragma once

#include <QLatin1String>
#include <QRect>
#include <QString>
#include <QStringList>

#include <span>

// The preferences window's 89 controls as data: what each one is, where it
// stands, what it says. The window builds itself from these rows, so adding,
// moving or renaming a control is a change of one row here.
namespace prefs {

// Every control in the order the window makes them, which is also the order
// the Tab key follows among controls that share a parent: the first 19 on
// the window (up to the tab panel), the 61 on the six tabs, the last 9 on
// the window.
#define ORV_PREFERENCE_CONTROLS(X)                                                         \
    X(c2CommonElementsRadio) X(c2anyElementsRadio) X(prefincorrectField)                   \
    X(incorrectFieldLabel) X(prefShowCorrectCheckbox) X(GroupBox4) X(Separator3)           \
    X(PushButton1) X(PushButton2) X(PushButton3) X(LockButton) X(prefTimeField)            \
    X(timeLimitFieldLabel) X(prefTimeLimitCheckBox) X(prefIncorrectLimitCheckBox)          \
    X(UnlockButton) X(c4SpellAmerican) X(c4SpellBritish) X(TabPanel1)                      \
    X(c1AllRadio) X(c1FirstNRadio) X(c1FirstNField) X(StaticText4) X(StaticText5)          \
    X(c1FormatPopup) X(StaticText2) X(StaticText10) X(GroupBox1) X(StaticText1)            \
    X(StaticText9) X(c2easySpellCheckbox) X(c2FormatPopup) X(StaticText12)                 \
    X(c2OldNamesCheckBox) X(c2covalentCheckbox) X(c2acidCheckBox)                          \
    X(c2AnyCovalentCheckBox) X(StaticText8) X(c3numberField) X(StaticText6)                \
    X(c3EasyDifficulty) X(c3MediumDifficulty) X(c3WizardDifficulty) X(StaticText7)         \
    X(StaticText3) X(c5AnyRadio) X(c5FirstNRadio) X(GroupBox2) X(StaticText15)             \
    X(c5FirstNField) X(c5NumberField) X(StaticText13) X(c5FormatPopup) X(StaticText14)     \
    X(c5smallTableCheckBox) X(c5IncludeIonsCheckBox) X(StaticText18) X(c1numberField)      \
    X(inPlayField) X(acidTypePop) X(StaticText19) X(c6NumberField) X(StaticText20)         \
    X(c6EasyCheck) X(c6MediumCheck) X(c6WizardCheck) X(StaticText21) X(c6InPlay)           \
    X(StaticText11) X(c7FormatMenu) X(StaticText22) X(StaticText23) X(c7numberField)       \
    X(IonListBox) X(PushButton4) X(PushButton5) X(PushButton6) X(StaticText24)             \
    X(c7OldNamesCheckbox) X(c2NumberField)                                                 \
    X(c4SpellingPopup) X(StaticTextSpelling) X(StaticText16) X(StaticText17)               \
    X(hideLanguageCanvas) X(prefcurrentScoreCheckbox) X(prefPauseCheckBox)                 \
    X(prefNameReminderCheckBox) X(prefBlockInterfaceCheckBox)

enum class Control : int {
#define ORV_CONTROL_ENUM(name) name,
    ORV_PREFERENCE_CONTROLS(ORV_CONTROL_ENUM)
#undef ORV_CONTROL_ENUM
    None // no control (a control's parent when it is the window or a tab)
};

inline constexpr int ControlCount = int(Control::None);

enum class Kind {
    Label,
    NumberField, // a select-all text field for a number
    CheckBox,
    RadioButton,
    PopupMenu,
    PushButton,
    GroupBox,
    Separator,
    TabPanel,
    ListBox, // the Blacksmith's ion list
    Canvas,
};

enum class Font {
    System,   // the platform's default
    System12, // 12 pixels
    Bold12,   // a tab's title
    Bold14,   // the two headings of the window
    Small,    // the small system font
};

enum class ButtonRole { None, Default, Cancel };

struct ControlDesign
{
    Control id = Control::None;
    Kind kind = Kind::Label;
    // 0 the window itself, 1 to 6 the tabs in their order.
    int page = 0;
    // Left, top, width, height in the window's content area, whatever the
    // control's parent.
    QRect geometry;
    // Caption, label text or group box title ("&&" shows one "&").
    QString text;
    Font font = Font::System;
    bool alignRight = false;
    bool multiLine = false;
    bool enabled = true;
    bool visible = true;
    // A group box the control lies in as its child; None for the window or
    // the tab page.
    Control parent = Control::None;
    ButtonRole role = ButtonRole::None;
    // The items of a pop-up menu.
    QStringList items;
};

// The 89 rows, in creation order (row i is control i).
std::span<const ControlDesign> controlDesigns();
const ControlDesign &design(Control control);

// The control's name ("c1numberField"); its Control from the name (None for
// a name that is no control).
QLatin1String controlName(Control control);
Control controlNamed(QLatin1String name);

// The tab panel's six tabs, one a challenge in the catalogue's order
// (quiz::challenges(): Scribe, Blacksmith, Apprentice, Apothecary,
// Journeyman, Orvantor); a control on page n stands on tab n - 1.
inline constexpr int TabCount = 6;

// The window's content size.
inline constexpr int WindowWidth = 640;
inline constexpr int WindowHeight = 545;

// The window's title.
QString windowTitle();

} // namespace prefs
