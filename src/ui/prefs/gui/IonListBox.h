#pragma once

#include "ui/widgets/gui/ShadedListbox.h"

namespace prefs {
class PreferencesForm;
}

// The Blacksmith tab's ion list: a tick and the symbol with its charge in
// the first column (40 % of the width), the ion's name in the second. It
// shows the form's ion list and hands each tick the user makes to the form.
// A plain list: its rows are not shaded.
class IonListBox : public ShadedListbox
{
    Q_OBJECT

public:
    IonListBox(prefs::PreferencesForm &form, QWidget *parent);

    // Shows the form's rows, names and ticks.
    void refresh();

private:
    prefs::PreferencesForm &form_;
};
