/*
 * Builds the preferences window's control table from one literal list of rows and answers lookups
 * by control or by name. rows() writes each control as a Row, a ControlDesign with a few chaining
 * setters, in the order of ORV_PREFERENCE_CONTROLS. table() copies that list once, on first use,
 * into an array indexed by each row's Control value, and controlDesigns() and design() hand out
 * that array. Names comes from the same X-macro list as the Control enum, so entry i is the name
 * of control i, and controlName() and controlNamed() translate between the two.
 */
#include "ui/prefs/PreferenceControls.h"

#include <QList>

#include <array>

namespace prefs {

namespace {

using C = Control;
using K = Kind;

// One row, written as kind, page, place and text, with the few settings
// that differ from the usual ones added by name.
struct Row : ControlDesign
{
    // Settings this constructor does not take keep the ControlDesign defaults: enabled, visible,
    // no parent group box, no button role, no items. The four numbers are left, top, width and
    // height in the window's content area, even for a control set inside a group box.
    Row(Control c, Kind k, int p, int left, int top, int width, int height, QString caption = {},
        Font f = Font::System)
    {
        id = c;
        kind = k;
        page = p;
        geometry = QRect(left, top, width, height);
        text = std::move(caption);
        font = f;
    }
    // Each setter below changes one field and returns *this, so a row can chain several of them,
    // as the spelling popup does with withItems(...).hiddenAndDisabled().
    Row &right()
    {
        alignRight = true;
        return *this;
    }
    Row &lines()
    {
        multiLine = true;
        return *this;
    }
    // Clears both flags together; disabled() below clears only enabled, so that control stays
    // visible.
    Row &hiddenAndDisabled()
    {
        enabled = false;
        visible = false;
        return *this;
    }
    Row &disabled()
    {
        enabled = false;
        return *this;
    }
    // Makes the control a child of the group box; its geometry is still given in window
    // coordinates, not relative to the box.
    Row &inside(Control groupBox)
    {
        parent = groupBox;
        return *this;
    }
    // Default marks the Save button and Cancel the Cancel button; every other button keeps
    // ButtonRole::None.
    Row &button(ButtonRole r)
    {
        role = r;
        return *this;
    }
    Row &withItems(QStringList list)
    {
        items = std::move(list);
        return *this;
    }
};

// Shared by the Scribe, Apprentice and Blacksmith format popups; the Journeyman popup lists its
// own three items.
const QStringList NameFormats{QStringLiteral("Both"), QStringLiteral("Names from Symbols"),
                              QStringLiteral("Symbols from Names")};

// Pages: 1 Scribe, 2 Blacksmith, 3 Apprentice, 4 Apothecary, 5 Journeyman,
// 6 Orvantor.
enum Page { Window = 0, Scribe, Blacksmith, Apprentice, Apothecary, Journeyman, Orvantor };

// Short name for the 12-pixel system font that most tab controls use.
const Font F12 = Font::System12;

// Rows follow the ORV_PREFERENCE_CONTROLS order, but a row's place here does not decide where
// table() stores it; that comes from its id. Each control must appear exactly once, and the list
// must hold ControlCount rows.
QList<Row> rows()
{
    // Texts that several rows repeat, written once so that those rows always show the same words.
    const QString includeWhich = QStringLiteral("Include which elements?");
    const QString includeAny = QStringLiteral("Include any elements");
    const QString includeFirst = QStringLiteral("Include first");
    const QString elements = QStringLiteral("elements");
    const QString format = QStringLiteral("Format:");
    const QString oldIonNames = QStringLiteral("Include old ion names (ferric, cupric, etc.)");
    // Rows are built by value and sliced to ControlDesign later. Row adds no data members, so
    // nothing is lost in that copy.
    return {
        // ---- On the window, before the tab panel ----------------------------
        Row(C::c2CommonElementsRadio, K::RadioButton, Window, 681, 185, 249, 20,
            QStringLiteral("Include first 20 elements"), F12),
        Row(C::c2anyElementsRadio, K::RadioButton, Window, 681, 163, 249, 20, includeAny, F12),
        Row(C::prefincorrectField, K::NumberField, Window, 316, 352, 43, 22, {}, F12),
        Row(C::incorrectFieldLabel, K::Label, Window, 365, 353, 264, 20,
            QStringLiteral("guess limit per question")),
        Row(C::prefShowCorrectCheckbox, K::CheckBox, Window, 19, 316, 274, 20,
            QStringLiteral("Always reveal correct answer")),
        Row(C::GroupBox4, K::GroupBox, Window, 670, 142, 270, 76, includeWhich, F12),
        Row(C::Separator3, K::Separator, Window, -11, 463, 699, 4),
        Row(C::PushButton1, K::PushButton, Window, 557, 497, 69, 20, QStringLiteral("Save"))
            .button(ButtonRole::Default),
        Row(C::PushButton2, K::PushButton, Window, 470, 497, 69, 20, QStringLiteral("Cancel"))
            .button(ButtonRole::Cancel),
        Row(C::PushButton3, K::PushButton, Window, 16, 481, 189, 20, QStringLiteral("Use Defaults")),
        Row(C::LockButton, K::PushButton, Window, 225, 481, 227, 20,
            QStringLiteral("Lock Preferences && Scores")),
        Row(C::prefTimeField, K::NumberField, Window, 316, 379, 43, 22, {}, F12),
        Row(C::timeLimitFieldLabel, K::Label, Window, 365, 379, 259, 20,
            QStringLiteral("time limit per question (seconds)")),
        Row(C::prefTimeLimitCheckBox, K::CheckBox, Window, 19, 379, 274, 20,
            QStringLiteral("Time limit per question")),
        Row(C::prefIncorrectLimitCheckBox, K::CheckBox, Window, 19, 358, 274, 20,
            QStringLiteral("Guess limit per question")),
        Row(C::UnlockButton, K::PushButton, Window, 225, 510, 227, 20,
            QStringLiteral("Unlock Preferences && Scores"))
            .disabled(),
        Row(C::c4SpellAmerican, K::RadioButton, Window, 382, 299, 160, 20,
            QStringLiteral("American English")),
        Row(C::c4SpellBritish, K::RadioButton, Window, 382, 323, 160, 20,
            QStringLiteral("British English")),
        Row(C::TabPanel1, K::TabPanel, Window, 5, 31, 630, 250),

        // ---- On the tabs --------------------------------------------------------
        Row(C::c1AllRadio, K::RadioButton, Scribe, 352, 120, 213, 20, includeAny, F12),
        Row(C::c1FirstNRadio, K::RadioButton, Scribe, 352, 143, 106, 20, includeFirst, F12),
        Row(C::c1FirstNField, K::NumberField, Scribe, 458, 142, 50, 22, {}, F12),
        Row(C::StaticText4, K::Label, Scribe, 514, 142, 92, 20, elements, F12),
        Row(C::StaticText5, K::Label, Scribe, 89, 110, 181, 20, QStringLiteral("elements per round"), F12),
        Row(C::c1FormatPopup, K::PopupMenu, Scribe, 116, 148, 191, 20, {}, F12).withItems(NameFormats),
        Row(C::StaticText2, K::Label, Scribe, 9, 150, 95, 16, format, F12).right(),
        Row(C::StaticText10, K::Label, Scribe, 12, 66, 409, 20,
            QStringLiteral("Element Symbols and Names"), Font::Bold12),
        Row(C::GroupBox1, K::GroupBox, Scribe, 341, 93, 272, 83, includeWhich, F12),
        Row(C::StaticText1, K::Label, Apprentice, 89, 110, 181, 20, QStringLiteral("formulas per round"), F12),
        Row(C::StaticText9, K::Label, Apprentice, 12, 66, 393, 20, QStringLiteral("Formula Naming"),
            Font::Bold12),
        Row(C::c2easySpellCheckbox, K::CheckBox, Apprentice, 330, 86, 248, 20,
            QStringLiteral("Show easy spelling lists"), F12),
        Row(C::c2FormatPopup, K::PopupMenu, Apprentice, 116, 148, 191, 20, {}, F12).withItems(NameFormats),
        Row(C::StaticText12, K::Label, Apprentice, 9, 150, 95, 16, format, F12).right(),
        Row(C::c2OldNamesCheckBox, K::CheckBox, Apprentice, 330, 106, 298, 20, oldIonNames, F12),
        Row(C::c2covalentCheckbox, K::CheckBox, Apprentice, 330, 148, 285, 20,
            QStringLiteral("Include basic covalent compounds"), F12),
        Row(C::c2acidCheckBox, K::CheckBox, Apprentice, 330, 127, 285, 20, QStringLiteral("Include acids"), F12),
        Row(C::c2AnyCovalentCheckBox, K::CheckBox, Apprentice, 330, 169, 285, 20,
            QStringLiteral("Include difficult covalent compounds"), F12),
        Row(C::StaticText8, K::Label, Journeyman, 12, 66, 393, 20, QStringLiteral("Electron Configurations"),
            Font::Bold12),
        Row(C::c3numberField, K::NumberField, Orvantor, 39, 109, 43, 22, {}, F12),
        Row(C::StaticText6, K::Label, Orvantor, 87, 110, 181, 20, QStringLiteral("questions per round"), F12),
        Row(C::c3EasyDifficulty, K::CheckBox, Orvantor, 306, 115, 300, 20, QStringLiteral("Easy"), F12),
        Row(C::c3MediumDifficulty, K::CheckBox, Orvantor, 306, 136, 300, 20, QStringLiteral("Medium"), F12),
        Row(C::c3WizardDifficulty, K::CheckBox, Orvantor, 306, 158, 300, 20, QStringLiteral("Wizard"), F12),
        Row(C::StaticText7, K::Label, Orvantor, 280, 86, 342, 20,
            QStringLiteral("Include questions of ____ difficulty:"), F12),
        Row(C::StaticText3, K::Label, Orvantor, 12, 66, 371, 20, QStringLiteral("Quorvelantrixa Quiz"),
            Font::Bold12),
        Row(C::c5AnyRadio, K::RadioButton, Journeyman, 352, 120, 213, 20, includeAny, F12),
        Row(C::c5FirstNRadio, K::RadioButton, Journeyman, 352, 143, 106, 20, includeFirst, F12),
        Row(C::GroupBox2, K::GroupBox, Journeyman, 341, 93, 272, 83, includeWhich, F12),
        Row(C::StaticText15, K::Label, Journeyman, 514, 142, 92, 20, elements, F12).inside(C::GroupBox2),
        Row(C::c5FirstNField, K::NumberField, Journeyman, 458, 142, 50, 22, {}, F12).inside(C::GroupBox2),
        Row(C::c5NumberField, K::NumberField, Journeyman, 39, 109, 43, 22, {}, F12),
        Row(C::StaticText13, K::Label, Journeyman, 87, 110, 181, 20, QStringLiteral("elements per round"), F12),
        Row(C::c5FormatPopup, K::PopupMenu, Journeyman, 116, 148, 191, 20, {}, F12)
            .withItems({QStringLiteral("Both"), QStringLiteral("Elements from Configurations"),
                        QStringLiteral("Configurations From Elements")}),
        Row(C::StaticText14, K::Label, Journeyman, 9, 150, 95, 16, format, F12).right(),
        Row(C::c5smallTableCheckBox, K::CheckBox, Journeyman, 353, 182, 271, 20,
            QStringLiteral("Show element on small table"), F12),
        Row(C::c5IncludeIonsCheckBox, K::CheckBox, Journeyman, 353, 203, 253, 20,
            QStringLiteral("Include elemental ions (any)"), F12),
        Row(C::StaticText18, K::Label, Journeyman, 372, 221, 255, 34,
            QStringLiteral("\"Elements from Configurations\" never includes ions.  (Think about it.)"),
            Font::Small)
            .lines(),
        Row(C::c1numberField, K::NumberField, Scribe, 39, 109, 43, 22, {}, F12),
        Row(C::inPlayField, K::Label, Orvantor, 280, 188, 260, 20, QStringLiteral("questions in play"), F12),
        Row(C::acidTypePop, K::PopupMenu, Apprentice, 442, 127, 187, 20, {}, F12)
            .withItems({QStringLiteral("traditional nomenclature"),
                        QStringLiteral("IUPAC acid nomenclature"), QStringLiteral("both")}),
        Row(C::StaticText19, K::Label, Apothecary, 12, 66, 393, 20, QStringLiteral("Balancing Equations"),
            Font::Bold12),
        Row(C::c6NumberField, K::NumberField, Apothecary, 39, 109, 43, 22, {}, F12),
        Row(C::StaticText20, K::Label, Apothecary, 87, 110, 181, 20, QStringLiteral("equations per round"), F12),
        Row(C::c6EasyCheck, K::CheckBox, Apothecary, 306, 115, 300, 20, QStringLiteral("Easy"), F12),
        Row(C::c6MediumCheck, K::CheckBox, Apothecary, 306, 136, 300, 20, QStringLiteral("Medium"), F12),
        Row(C::c6WizardCheck, K::CheckBox, Apothecary, 306, 158, 300, 20, QStringLiteral("Wizard"), F12),
        Row(C::StaticText21, K::Label, Apothecary, 280, 86, 342, 20,
            QStringLiteral("Include equations of ____ difficulty:"), F12),
        Row(C::c6InPlay, K::Label, Apothecary, 280, 188, 260, 20, QStringLiteral("equations in play"), F12),
        Row(C::StaticText11, K::Label, Blacksmith, 89, 110, 181, 20, QStringLiteral("ions per round"), F12),
        Row(C::c7FormatMenu, K::PopupMenu, Blacksmith, 116, 148, 191, 20, {}, F12).withItems(NameFormats),
        Row(C::StaticText22, K::Label, Blacksmith, 9, 150, 95, 16, format, F12).right(),
        Row(C::StaticText23, K::Label, Blacksmith, 12, 66, 409, 20, QStringLiteral("Ion Symbols and Names"),
            Font::Bold12),
        Row(C::c7numberField, K::NumberField, Blacksmith, 39, 109, 43, 22, {}, F12),
        Row(C::IonListBox, K::ListBox, Blacksmith, 316, 68, 310, 177, {}, Font::Small),
        Row(C::PushButton4, K::PushButton, Blacksmith, 215, 252, 129, 20, QStringLiteral("All Ions"),
            Font::Small),
        Row(C::PushButton5, K::PushButton, Blacksmith, 356, 252, 129, 20,
            QStringLiteral("Only Polyatomic Ions"), Font::Small),
        Row(C::PushButton6, K::PushButton, Blacksmith, 495, 252, 129, 20,
            QStringLiteral("No Polyatomic Ions"), Font::Small),
        // What happens below five ions: the challenge's default ions are used.
        Row(C::StaticText24, K::Label, Blacksmith, 12, 207, 195, 71,
            QStringLiteral("Note: If less than 5 ions are checked, selection will be ignored, and "
                           "the default ion set will be in use! Only IUPAC names are displayed in "
                           "listbox at right."),
            Font::Small)
            .lines(),
        Row(C::c7OldNamesCheckbox, K::CheckBox, Blacksmith, 12, 180, 298, 20, oldIonNames, F12),
        Row(C::c2NumberField, K::NumberField, Apprentice, 39, 109, 43, 22, {}, F12),

        // ---- On the window, after the tabs ------------------------------------
        Row(C::c4SpellingPopup, K::PopupMenu, Window, 400, 5, 191, 20, {}, F12)
            .withItems({QStringLiteral("Any Known Spelling"), QStringLiteral("American English"),
                        QStringLiteral("British English"), QStringLiteral("French (Français)"),
                        QStringLiteral("Swedish (Svensk)")})
            .hiddenAndDisabled(),
        Row(C::StaticTextSpelling, K::Label, Window, 275, 301, 95, 16, QStringLiteral("Spelling:")).right(),
        Row(C::StaticText16, K::Label, Window, 9, 5, 199, 20, QStringLiteral("Challenge Settings:"),
            Font::Bold14),
        Row(C::StaticText17, K::Label, Window, 8, 290, 199, 20, QStringLiteral("General Settings:"),
            Font::Bold14),
        Row(C::hideLanguageCanvas, K::Canvas, Window, 356, 1, 32, 20).hiddenAndDisabled(),
        Row(C::prefcurrentScoreCheckbox, K::CheckBox, Window, 19, 400, 274, 20,
            QStringLiteral("Show current score")),
        Row(C::prefPauseCheckBox, K::CheckBox, Window, 19, 337, 274, 20,
            QStringLiteral("Pause to acknowledge correct answer")),
        Row(C::prefNameReminderCheckBox, K::CheckBox, Window, 19, 421, 274, 20,
            QStringLiteral("Warn if no name entered")),
        Row(C::prefBlockInterfaceCheckBox, K::CheckBox, Window, 19, 442, 285, 19,
            QStringLiteral("Block OS interface during quizzes")),
    };
}

// The array is built on the first call only; a function-local static is initialised once even when
// several threads call at the same time. Every later call returns that same array.
const std::array<ControlDesign, ControlCount> &table()
{
    static const std::array<ControlDesign, ControlCount> designs = [] {
        // Starts as ControlCount default designs whose id is None; each row then overwrites its
        // own slot.
        std::array<ControlDesign, ControlCount> out;
        const QList<Row> list = rows();
        // Checks only the count, and only in debug builds. A duplicated id overwrites an earlier
        // row and leaves some other slot at its default design, which the count alone does not
        // catch.
        Q_ASSERT(list.size() == ControlCount);
        // The row's id is its index, so design(Control::c1numberField) returns the row written for
        // c1numberField.
        for (const Row &row : list)
            out[size_t(row.id)] = row;
        return out;
    }();
    return designs;
}

// Stringizes each name in the macro's order, so Names[i] is the text of Control(i). Control::None
// has no entry, which is why controlName() checks for it first.
const std::array<QLatin1String, ControlCount> Names{
#define ORV_CONTROL_NAME(name) QLatin1String(#name),
    ORV_PREFERENCE_CONTROLS(ORV_CONTROL_NAME)
#undef ORV_CONTROL_NAME
};

} // namespace

// A view of the static array, valid for the whole run of the program; its size is ControlCount.
std::span<const ControlDesign> controlDesigns()
{
    return table();
}

const ControlDesign &design(Control control)
{
    // std::array::at checks the index, so passing Control::None (index ControlCount) throws
    // std::out_of_range rather than reading past the array.
    return table().at(size_t(control));
}

QLatin1String controlName(Control control)
{
    // None returns a null QLatin1String; indexing Names with it would go out of range.
    if (control == Control::None)
        return QLatin1String();
    return Names.at(size_t(control));
}

Control controlNamed(QLatin1String name)
{
    // Linear search over all ControlCount names with an exact, case-sensitive comparison:
    // "c1numberField" gives Control::c1numberField, while "C1NumberField" or an empty name gives
    // None.
    for (int i = 0; i < ControlCount; ++i) {
        if (Names[size_t(i)] == name)
            return Control(i);
    }
    return Control::None;
}

QString windowTitle()
{
    // A fixed title; the window shows it as is.
    return QStringLiteral("Orvantor's Challenge Preferences...");
}

} // namespace prefs
