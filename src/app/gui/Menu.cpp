/*
 * Builds every menu action once from a static table into a state object that lives under the
 * application, and attaches those shared actions to each main window's menu bar. Enabling is
 * recomputed by update, which runs on shortcut matching, window activation, focus changes, a modal
 * window hiding and a menu opening. It collects enable() calls from the application client, the
 * active window, the focused control and the built-in text commands, then changes only actions
 * whose state differs. A triggered item's name goes to dispatch, which tries the same parties from
 * the narrowest outward and quits as a last resort for FileQuit.
 */
#include "app/gui/Menu.h"

#include "quiz/ChallengeCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTextEdit>

namespace Menu {
namespace {

// The name is the key that item(), enable() and dispatch() use; an empty shortcut means none.
struct ItemEntry
{
    QString name;
    QString caption; // "-" makes a separator
    QString shortcut;
};

struct MenuEntry
{
    QString name;
    QString caption;
    QList<ItemEntry> items;
};

// The Quiz menu: the challenges in the catalogue's order, then Stop Quiz Now.
QList<ItemEntry> quizItems()
{
    QList<ItemEntry> items;
    for (const quiz::ChallengeRow &row : quiz::challenges())
        items.append({row.menuItem, row.menuCaption, row.menuShortcut});
    items.append({"UntitledMenu4", "-", ""});
    items.append({"QuizStopQuizNow", "&Stop Quiz Now", "Ctrl+."});
    return items;
}

// The five menus, left to right, with their items top to bottom.
const QList<MenuEntry> &menuTable()
{
    // Built on the first call only, so quizItems reads the catalogue once per run.
    static const QList<MenuEntry> table = {
        {"UntitledMenu8", "&File",
         {{"FileCloseWindow", "&Close Window", "Ctrl+W"},
          {"UntitledMenu9", "-", ""},
          {"FileQuit", "Quit Orvantor's Challenge", "Ctrl+Q"}}},
        {"UntitledMenu5", "&Edit",
         {{"EditUndo", "&Undo", "Ctrl+Z"},
          {"UntitledMenu7", "-", ""},
          {"EditCut", "Cu&t", "Ctrl+X"},
          {"EditCopy", "&Copy", "Ctrl+C"},
          {"EditPaste", "&Paste", "Ctrl+V"},
          {"EditClear", "C&lear", ""},
          {"EditSelectAll", "Select &All", "Ctrl+A"},
          {"UntitledMenu6", "-", ""},
          {"EditOrvantorsChallengeScores", "View &Scores...", "Ctrl+S"},
          {"EditOrvantorsChallengePreferences", "P&references...", "Ctrl+,"}}},
        {"UntitledMenu3", "&Quiz", quizItems()},
        {"UntitledMenu2", "&Reference",
         {{"ReferenceGoToPeriodicTable", "&Quorvelantrixa...", "Ctrl+T"},
          {"ReferenceNamingIons", "&Naming...", "Ctrl+N"}}},
        {"UntitledMenu0", "&Help",
         {{"HelpOrvantorsChallengeHelp", "Orvantor's Challenge &Help...", "Ctrl+?"},
          {"UntitledMenu1", "-", ""},
          {"HelpVisitVantorelWebsite", "&Visit Vantorel' Website...", ""},
          {"HelpCheckForUpdates", "&Check For Updates...", ""},
          {"AppleAboutOrvantorsChallenge", "&About Orvantor's Challenge...", ""}}},
    };
    return table;
}

// Items the running program enables by itself; all others start disabled at
// every update.
bool autoEnables(const QString &name)
{
    // Quit is on even when no client asks for it.
    return name == QLatin1String("FileQuit");
}

class MenuState : public QObject
{
public:
    // Parented to the application object; state() makes a new one if this one has been destroyed.
    MenuState() : QObject(qApp)
    {
        for (const MenuEntry &menu : menuTable()) {
            // Each menu title is an action too, kept for its caption; update skips it through
            // titles.
            auto *title = new QAction(menu.caption, this);
            title->setObjectName(menu.name);
            actions.insert(title->objectName(), title);
            titles.insert(title->objectName());
            order.append(title->objectName());
            for (const ItemEntry &entry : menu.items) {
                auto *action = new QAction(this);
                const QString &name = entry.name;
                action->setObjectName(name);
                if (entry.caption == QLatin1String("-")) {
                    action->setSeparator(true);
                } else {
                    action->setText(entry.caption);
                    action->setMenuRole(QAction::NoRole);
                    QList<QKeySequence> keys;
                    if (!entry.shortcut.isEmpty())
                        keys << QKeySequence(entry.shortcut);
                    // Help also answers F1, besides its listed shortcut.
                    if (name == QLatin1String("HelpOrvantorsChallengeHelp"))
                        keys << QKeySequence(Qt::Key_F1);
                    action->setShortcuts(keys);
                    // The name is captured by value; a triggered item takes the same route through
                    // dispatch as a call from code.
                    QObject::connect(action, &QAction::triggered, this,
                                     [name] { dispatch(name); });
                }
                // Separators are stored too, so itemNames lists every table entry; a repeated name
                // would replace the earlier action in the hash yet appear twice in order.
                actions.insert(name, action);
                order.append(name);
            }
        }
        // Asking the clipboard what it holds is a round trip to the window
        // system (and, while another program owns the clipboard, to that
        // program), too slow for every key: the answer is kept until the
        // clipboard changes, here or in another program.
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                         [this] { clipboardKnown = false; });
        // The menu bar taking the keyboard leaves lastControl as it was, so focusedControl can
        // fall back on it.
        QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && !qobject_cast<QMenuBar *>(now))
                lastControl = now;
            update();
        });
        // Watching every object's events lets update run before any shortcut is matched, in any
        // window.
        qApp->installEventFilter(this);
    }

    // Returns what QObject returns, so no event is swallowed; the filter only refreshes enabled
    // states.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: // before a key is matched against the shortcuts
        case QEvent::WindowActivate:
            update();
            break;
        case QEvent::Hide:
            // A modal window has gone: what it held back is there again.
            if (auto *widget = qobject_cast<QWidget *>(watched);
                widget && widget->isWindow() && widget->isModal())
                update();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

    QHash<QString, QAction *> actions;
    QStringList order;
    QSet<QString> titles; // menu titles: never enabled or disabled
    MenuClient *applicationClient = nullptr;
    // Whether the clipboard holds text, as last asked; asked again after it
    // changed.
    bool clipboardHoldsText = false;
    bool clipboardKnown = false;
    // The items enabled by the clients during an update.
    QSet<QAction *> enabling;
    // The control that had the keyboard last, not counting a menu bar.
    QPointer<QWidget> lastControl;
    // While set, enable() records into enabling instead of touching the action, and a nested
    // update returns at once.
    bool updating = false;
};

MenuState &state()
{
    // A QPointer, so a destroyed state is noticed and replaced rather than used.
    static QPointer<MenuState> instance;
    if (!instance)
        instance = new MenuState;
    return *instance;
}

MenuClient *applicationClient()
{
    return state().applicationClient;
}

// The control the items act on. A menu bar driven from the keyboard (Alt
// and a letter) holds the keyboard while its menus are open; the items still
// act on the control that had it before.
QWidget *focusedControl()
{
    QWidget *active = QApplication::activeWindow();
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QMenuBar *>(focus))
        focus = state().lastControl;
    // No active window, or a control in another window, gives none; items then act only through
    // the window and application clients.
    if (!active || !focus || focus->window() != active)
        return nullptr;
    return focus;
}

// ---- The platform's own text commands -------------------------------------

bool clipboardHasText()
{
    MenuState &s = state();
    if (!s.clipboardKnown) {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        s.clipboardHoldsText = data && data->hasText();
        s.clipboardKnown = true;
    }
    return s.clipboardHoldsText;
}

void enableTextCommands(QWidget *focus)
{
    auto set = [](const char *name, bool on) {
        // Only turns items on: whatever nobody enables ends disabled when update applies enabling.
        if (on)
            enable(QString::fromLatin1(name));
    };
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        const bool editable = !line->isReadOnly();
        const bool selected = line->hasSelectedText();
        // Cut and Copy need normal echo, so a password field never puts its text on the clipboard.
        const bool plain = line->echoMode() == QLineEdit::Normal;
        set("EditUndo", editable && line->isUndoAvailable());
        set("EditCut", editable && selected && plain);
        set("EditCopy", selected && plain);
        set("EditPaste", editable && clipboardHasText());
        set("EditClear", editable && selected);
    } else if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        const bool editable = !text->isReadOnly();
        const bool selected = text->textCursor().hasSelection();
        set("EditUndo", editable && text->document()->isUndoAvailable());
        set("EditCut", editable && selected);
        set("EditCopy", selected);
        set("EditPaste", editable && clipboardHasText());
        set("EditClear", editable && selected);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        const bool editable = !plain->isReadOnly();
        const bool selected = plain->textCursor().hasSelection();
        set("EditUndo", editable && plain->document()->isUndoAvailable());
        set("EditCut", editable && selected);
        set("EditCopy", selected);
        set("EditPaste", editable && clipboardHasText());
        set("EditClear", editable && selected);
    }
}

bool runTextCommand(QWidget *focus, const QString &name)
{
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        // A line edit's Clear uses del(), removing the selection (Clear is enabled only with one);
        // an unknown name returns false so dispatch tries the next handler.
        if (name == QLatin1String("EditUndo"))
            line->undo();
        else if (name == QLatin1String("EditCut"))
            line->cut();
        else if (name == QLatin1String("EditCopy"))
            line->copy();
        else if (name == QLatin1String("EditPaste"))
            line->paste();
        else if (name == QLatin1String("EditClear"))
            line->del();
        else
            return false;
        return true;
    }
    // QTextEdit and QPlainTextEdit share these member names, so one generic lambda serves both.
    auto run = [&name](auto *edit) {
        if (name == QLatin1String("EditUndo"))
            edit->undo();
        else if (name == QLatin1String("EditCut"))
            edit->cut();
        else if (name == QLatin1String("EditCopy"))
            edit->copy();
        else if (name == QLatin1String("EditPaste"))
            edit->paste();
        else if (name == QLatin1String("EditClear"))
            edit->textCursor().removeSelectedText();
        else
            return false;
        return true;
    };
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return run(text);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return run(plain);
    return false;
}

} // namespace

QAction *item(const QString &name)
{
    // Null for an unknown name; separators and titles are found too.
    return state().actions.value(name, nullptr);
}

void enable(const QString &name)
{
    QAction *action = item(name);
    if (!action)
        return;
    MenuState &s = state();
    // During an update the request is only recorded, so the final pass sets each action at most
    // once and cannot undo a client's enable.
    if (s.updating)
        s.enabling.insert(action);
    else
        action->setEnabled(true);
}

QStringList itemNames()
{
    return state().order;
}

void attachTo(QMainWindow *window)
{
    MenuState &s = state();
    auto *bar = new QMenuBar(window);
    for (const MenuEntry &menuEntry : menuTable()) {
        // The bar and menus belong to the window, while every window shares the same actions.
        auto *menu = bar->addMenu(s.actions.value(menuEntry.name)->text());
        menu->setObjectName(menuEntry.name);
        for (const ItemEntry &itemEntry : menuEntry.items) {
            QAction *action = s.actions.value(itemEntry.name);
            menu->addAction(action);
            // Adding the items to the window keeps their shortcuts working there even while
            // setMenuBarVisible hides the bar.
            if (!action->isSeparator())
                window->addAction(action);
        }
        // Opening any menu refreshes the states first.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [] { update(); });
    }
    window->setMenuBar(bar);
}

void setMenuBarVisible(QMainWindow *window, bool visible)
{
    if (window && window->menuBar())
        window->menuBar()->setVisible(visible);
}

void setApplicationClient(MenuClient *client)
{
    // Not owned: the pointer is called at every update and dispatch, so it must be reset before
    // the client is destroyed.
    state().applicationClient = client;
}

void update()
{
    MenuState &s = state();
    if (s.updating)
        return;
    s.updating = true;
    s.enabling.clear();
    // Application, then active window, then focused control are asked; each can only add enables.
    if (MenuClient *app = applicationClient())
        app->enableMenuItems();
    QWidget *active = QApplication::activeWindow();
    if (auto *window = dynamic_cast<MenuClient *>(active))
        window->enableMenuItems();
    QWidget *focus = focusedControl();
    // A focused control that is the active window itself was already asked as the window.
    if (focus && focus != active) {
        if (auto *control = dynamic_cast<MenuClient *>(focus))
            control->enableMenuItems();
        enableTextCommands(focus);
    }
    // Only the items whose state changes are touched: a change is sent to
    // every menu and window that holds the item, and this runs at every key.
    for (auto it = s.actions.cbegin(); it != s.actions.cend(); ++it) {
        QAction *action = it.value();
        if (action->isSeparator() || s.titles.contains(it.key()))
            continue;
        // Example: Paste ends on only if enableTextCommands or a client asked for it, whatever its
        // state before.
        const bool on = autoEnables(it.key()) || s.enabling.contains(action);
        if (action->isEnabled() != on)
            action->setEnabled(on);
    }
    s.updating = false;
}

bool dispatch(const QString &name)
{
    QWidget *active = QApplication::activeWindow();
    QWidget *focus = focusedControl();
    // Routing runs from the narrowest: focused control, its built-in text command, the window, the
    // application client; the first that handles the name wins.
    if (focus && focus != active) {
        if (auto *control = dynamic_cast<MenuClient *>(focus); control && control->menuAction(name))
            return true;
        if (runTextCommand(focus, name))
            return true;
    }
    if (auto *window = dynamic_cast<MenuClient *>(active); window && window->menuAction(name))
        return true;
    if (MenuClient *app = applicationClient(); app && app->menuAction(name))
        return true;
    // Quit still works when no client handles it.
    if (name == QLatin1String("FileQuit")) {
        QCoreApplication::quit();
        return true;
    }
    // False tells the caller that nothing acted on the name.
    return false;
}

} // namespace Menu
