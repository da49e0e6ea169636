#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QMainWindow;

// The application's menu bar: five menus (File, Edit, Quiz, Reference, Help)
// whose items are ONE shared set of QActions, each known by its item name
// ("FileCloseWindow", "EditSelectAll", "QuizStopQuizNow", ...).
//
// Linux has no global menu bar, so every main window gets a bar of its own:
//
//     Menu::attachTo(this);            // in a QMainWindow's constructor
//
// gives the window a QMenuBar holding the shared actions and also adds the
// actions to the window itself, so their shortcuts (Ctrl stands for the
// Command key) work while the bar is hidden. Menu::setMenuBarVisible(window,
// false) hides a window's bar (a quiz that blocks the screen).
//
// Enabling. At every menu update (a menu about to open, a window activated,
// a modal window hidden, the focus moving, a key about to be matched against
// the shortcuts) every item whose AutoEnable flag is false (all but
// "FileQuit") is disabled unless the application object, the active window
// or that window's focused control, each asked when it implements
// MenuClient, enables it (Menu::enable("ItemName")). Nobody disables an
// item. While the menu bar is driven from the keyboard (Alt and a letter) it
// holds the keyboard itself; the focused control is then the one that had
// the keyboard before. Whether the clipboard holds text (for Paste) is kept
// from the clipboard's change signal, not asked at every update.
//
// Choosing an item goes to the focused widget, then to the active window,
// then to the application object: the first whose menuAction() returns true
// has handled it. The platform's text fields (QLineEdit, QTextEdit,
// QPlainTextEdit) serve Undo, Cut, Copy, Paste and Clear by themselves;
// "FileQuit" quits the application.
//
// A window that handles Close Window, for example:
//
//     class HelpWindow : public QMainWindow, public MenuClient {
//         void enableMenuItems() override { Menu::enable("FileCloseWindow"); }
//         bool menuAction(const QString &name) override {
//             if (name != "FileCloseWindow") return false;
//             close();
//             return true;
//         }
//     };
class MenuClient
{
public:
    virtual ~MenuClient() = default;

    // Enable the items this object serves. Called at every menu update while
    // this object is the application, the active window or its focus widget.
    virtual void enableMenuItems() {}

    // Run the handler of the chosen item; true when this object has one (the
    // item is then not passed on), false to pass it on.
    virtual bool menuAction(const QString &itemName)
    {
        Q_UNUSED(itemName);
        return false;
    }
};

namespace Menu {

// The shared action of an item (or of a menu title: "UntitledMenu8" is File),
// nullptr for an unknown name. The actions are made at the first call of any
// Menu function and live until the application object goes.
QAction *item(const QString &name);

// Enables the item: during a menu update, for enabling handlers; at any other
// time at once.
void enable(const QString &name);

// Every item name, menus first then items, in menu order.
QStringList itemNames();

// Gives the window its own menu bar built from the shared actions and adds
// the actions to the window (shortcuts keep working with the bar hidden).
void attachTo(QMainWindow *window);

// Shows or hides the window's menu bar (its "menu bar visible" setting).
void setMenuBarVisible(QMainWindow *window, bool visible);

// The application-level client, asked first when enabling and last when an
// item is chosen. The application object registers itself at start-up.
void setApplicationClient(MenuClient *client);

// Runs the enabling model now.
void update();

// Runs a chosen item as described above; true when someone handled it.
bool dispatch(const QString &name);

} // namespace Menu
