#pragma once

#include "ui/prefs/PreferenceControls.h"
#include "ui/prefs/PreferencesForm.h"

#include <QMainWindow>

#include <array>

class IonListBox;
class QPushButton;
class QTabWidget;

// The preferences window: every challenge's settings on six tabs, the
// settings they share below, and Use Defaults, the lock buttons, Cancel and
// Save. It is built from the control table (ui/prefs/PreferenceControls.h)
// and shows a PreferencesForm, which holds the values and every rule; the
// window only mirrors the form's states in its widgets and hands the user's
// edits back to it.
//
// Keys: Ctrl+1 to Ctrl+6 pick a tab, Ctrl+L and Ctrl+U press Lock and
// Unlock (also from a text field), Return presses the push button that has
// the keyboard and saves anywhere else, Escape cancels. Cancel, Escape
// and the close box store nothing. The window is modal to the application
// and has its own menu bar.
class PrefsDialog : public QMainWindow
{
    Q_OBJECT

public:
    PrefsDialog();

    prefs::PreferencesForm &form() { return form_; }

    // The widget of a control, by its name in the table: a QLabel,
    // SelectEditField, QCheckBox, QRadioButton, QComboBox, QPushButton,
    // QGroupBox, QFrame (the separator), QTabWidget, IonListBox or Canvas.
    QWidget *control(prefs::Control id) const { return widgets_.at(size_t(id)); }
    template <class W>
    W *control(prefs::Control id) const
    {
        return qobject_cast<W *>(control(id));
    }

    QTabWidget *TabPanel1() const;
    QPushButton *LockButton() const;
    QPushButton *UnlockButton() const;

    // Sets the lock buttons from the stored lock: Lock enabled while no
    // lock is set, Unlock while one is. For the dialogs that set or remove
    // the lock while this window is open.
    void showLockState();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeWidget(const prefs::ControlDesign &design);
    void connectToForm(const prefs::ControlDesign &design, QWidget *widget);
    void refresh(prefs::Control id);
    void pressed(prefs::Control button);
    // What Lock and Unlock do: the Lock dialog, and the confirmation that
    // removes the lock (each calls showLockState() once the lock changed).
    void LockButton_Action();
    void UnlockButton_Action();
    // The window's keys; true when the key was one of them.
    bool handleKey(QKeyEvent *event);

    prefs::PreferencesForm form_;
    std::array<QWidget *, prefs::ControlCount> widgets_{};
    IonListBox *ionList_ = nullptr;
};

// The preferences window's single instance, made (and shown) at the first
// call after it was closed.
PrefsDialog *prefsDialog();
