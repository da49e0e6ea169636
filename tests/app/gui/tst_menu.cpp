#include "app/gui/Menu.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QAction>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

// A client that enables the items it is given and records what it is asked
// to run.
struct Client : MenuClient
{
    // Names this client turns on whenever Menu::update asks it; items no asked client names stay
    // disabled, as enablingFollowsTheWindowInFront checks.
    QStringList enables;
    // Names this client accepts in menuAction; the rest are declined so that Menu::dispatch passes
    // them on.
    QStringList handles;
    // Every name accepted, in order, so a test can tell which client in the chain ran an item.
    QStringList ran;
    // Called back during Menu::update; it must call Menu::enable for each name rather than return
    // a list.
    void enableMenuItems() override
    {
        for (const QString &name : enables)
            Menu::enable(name);
    }
    // Returns false for a name it does not handle, which lets dispatch try the next client: focus,
    // then window, then application.
    bool menuAction(const QString &name) override
    {
        if (!handles.contains(name))
            return false;
        ran << name;
        return true;
    }
};

// A main window that is also a client, so the window level of the enable and dispatch chain can be
// driven.
class ClientWindow : public QMainWindow, public Client
{
public:
    ClientWindow()
    {
        // Attaching in the constructor gives every instance its own bar holding the shared
        // actions.
        Menu::attachTo(this);
        resize(300, 200);
    }
};

// A line edit that is also a client, standing for a focused widget that takes items before its
// window does.
class ClientField : public QLineEdit, public Client
{
public:
    using QLineEdit::QLineEdit;
};

// Items the application client enables in every window; the tests below expect them on whatever
// window is in front.
const QStringList ApplicationItems = {
    "AppleAboutOrvantorsChallenge", "EditOrvantorsChallengePreferences", "EditOrvantorsChallengeScores",
    "ReferenceGoToPeriodicTable", "ReferenceNamingIons", "HelpOrvantorsChallengeHelp",
    "HelpVisitVantorelWebsite", "HelpCheckForUpdates"};
const QStringList QuizItems = {"QuizScribesChallenge", "QuizBlacksmithsChallenge",
                               "QuizApprenticesChallenge", "QuizApothecarysChallenge",
                               "QuizJourneymansChallenge", "QuizOrvantorsChallenge"};

// A name Menu::item does not know reads as disabled instead of crashing on a null action.
bool enabled(const QString &name)
{
    return Menu::item(name) && Menu::item(name)->isEnabled();
}

// Menu::update works from the active window and its focus, so tests wait here until the window
// really is active.
void activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT

private:
    // Kept for the whole run because Menu holds its address after setApplicationClient.
    Client app_;

private slots:
    void initTestCase()
    {
        // Text that another program put on the clipboard before this one
        // started: there before the menu is first used.
        QGuiApplication::clipboard()->setText(QStringLiteral("copied before the start"));
        // With these the application items are enabled in any window, even one whose own client
        // enables nothing.
        app_.enables = ApplicationItems;
        Menu::setApplicationClient(&app_);
    }

    // Text on the clipboard from before the start is offered by Paste in a
    // text field at once, before the clipboard ever changes. The first test:
    // later ones change the clipboard.
    void pasteOffersTextCopiedBeforeTheStart()
    {
        // A bare QMainWindow is no client, so only the application client and the platform's text
        // commands act here.
        QMainWindow window;
        Menu::attachTo(&window);
        auto *field = new QLineEdit;
        window.setCentralWidget(field);
        activate(&window);
        field->setFocus();
        // Focus changes only once the window is active; QTRY_COMPARE polls until it has moved.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        Menu::update();
        // Paste must be on although the clipboard has not changed since the start, so the menu
        // reads it at once instead of waiting for a change signal.
        QVERIFY(enabled("EditPaste"));
        QVERIFY(Menu::dispatch("EditPaste"));
        QCOMPARE(field->text(), QStringLiteral("copied before the start"));
    }

    // Each row gives an item's object name, its caption with the & marking the mnemonic, and its
    // main shortcut text.
    void itemsCarryTheirCaptionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("close") << "FileCloseWindow" << "&Close Window" << "Ctrl+W";
        QTest::newRow("quit") << "FileQuit" << "Quit Orvantor's Challenge" << "Ctrl+Q";
        QTest::newRow("undo") << "EditUndo" << "&Undo" << "Ctrl+Z";
        QTest::newRow("cut") << "EditCut" << "Cu&t" << "Ctrl+X";
        QTest::newRow("copy") << "EditCopy" << "&Copy" << "Ctrl+C";
        QTest::newRow("paste") << "EditPaste" << "&Paste" << "Ctrl+V";
        QTest::newRow("clear") << "EditClear" << "C&lear" << "";
        QTest::newRow("select all") << "EditSelectAll" << "Select &All" << "Ctrl+A";
        QTest::newRow("scores") << "EditOrvantorsChallengeScores" << "View &Scores..." << "Ctrl+S";
        QTest::newRow("preferences") << "EditOrvantorsChallengePreferences" << "P&references..." << "Ctrl+,";
        QTest::newRow("scribe") << "QuizScribesChallenge" << "Scribe's Challenge" << "Ctrl+1";
        QTest::newRow("blacksmith") << "QuizBlacksmithsChallenge" << "Blacksmith's Challenge" << "Ctrl+2";
        QTest::newRow("apprentice") << "QuizApprenticesChallenge" << "Apprentice's Challenge" << "Ctrl+3";
        QTest::newRow("apothecary") << "QuizApothecarysChallenge" << "Apothecary's Challenge" << "Ctrl+4";
        QTest::newRow("journeyman") << "QuizJourneymansChallenge" << "Journeyman's Challenge" << "Ctrl+5";
        QTest::newRow("orvantor") << "QuizOrvantorsChallenge" << "Orvantor's Challenge" << "Ctrl+6";
        QTest::newRow("stop") << "QuizStopQuizNow" << "&Stop Quiz Now" << "Ctrl+.";
        QTest::newRow("companion") << "ReferenceGoToPeriodicTable" << "&Quorvelantrixa..." << "Ctrl+T";
        QTest::newRow("naming") << "ReferenceNamingIons" << "&Naming..." << "Ctrl+N";
        QTest::newRow("help") << "HelpOrvantorsChallengeHelp" << "Orvantor's Challenge &Help..." << "Ctrl+?";
        QTest::newRow("web") << "HelpVisitVantorelWebsite" << "&Visit Vantorel' Website..." << "";
        QTest::newRow("updates") << "HelpCheckForUpdates" << "&Check For Updates..." << "";
        QTest::newRow("about") << "AppleAboutOrvantorsChallenge" << "&About Orvantor's Challenge..." << "";
    }
    void itemsCarryTheirCaptionsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QAction *action = Menu::item(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // An empty string makes an empty QKeySequence, so the rows with "" require that the item
        // has no shortcut.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    }

    void helpAlsoAnswersF1()
    {
        // F1 is an extra shortcut beside the main Ctrl+? checked above, so it is looked up in
        // shortcuts(), not shortcut().
        QVERIFY(Menu::item("HelpOrvantorsChallengeHelp")->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    }

    void menusHoldTheirItemsInOrder()
    {
        ClientWindow window;
        const QList<QAction *> menus = window.menuBar()->actions();
        QStringList names;
        for (QAction *m : menus) {
            // Each menu's own object name is recorded before its items, so the list below runs
            // menu name, items, next menu name.
            names << m->menu()->objectName();
            for (QAction *a : m->menu()->actions())
                names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        }
        QCOMPARE(names,
                 (QStringList{"UntitledMenu8", "FileCloseWindow", "-", "FileQuit",
                              "UntitledMenu5", "EditUndo", "-", "EditCut", "EditCopy", "EditPaste",
                              "EditClear", "EditSelectAll", "-", "EditOrvantorsChallengeScores",
                              "EditOrvantorsChallengePreferences",
                              "UntitledMenu3", "QuizScribesChallenge", "QuizBlacksmithsChallenge",
                              "QuizApprenticesChallenge", "QuizApothecarysChallenge",
                              "QuizJourneymansChallenge", "QuizOrvantorsChallenge", "-",
                              "QuizStopQuizNow",
                              "UntitledMenu2", "ReferenceGoToPeriodicTable", "ReferenceNamingIons",
                              "UntitledMenu0", "HelpOrvantorsChallengeHelp", "-",
                              "HelpVisitVantorelWebsite", "HelpCheckForUpdates",
                              "AppleAboutOrvantorsChallenge"}));
        // Separators are items of their own, by name.
        for (const char *separator : {"UntitledMenu9", "UntitledMenu7", "UntitledMenu6",
                                      "UntitledMenu4", "UntitledMenu1"})
            QVERIFY2(Menu::item(separator) && Menu::item(separator)->isSeparator(), separator);
    }

    // Two windows show that a second attach reuses the same actions instead of making new ones.
    void eachWindowGetsFiveMenusOfTheSharedItems()
    {
        ClientWindow a;
        ClientWindow b;
        const QList<QAction *> menus = a.menuBar()->actions();
        // Five menus: File, Edit, Quiz, Reference, Help, in that order.
        QCOMPARE(menus.size(), 5);
        QStringList titles;
        for (QAction *m : menus)
            titles << m->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Quiz", "&Reference", "&Help"}));
        // Quit, Preferences and About stay in File, Edit and Help.
        QVERIFY(menus[0]->menu()->actions().contains(Menu::item("FileQuit")));
        // Preferences is expected in Edit and About in Help, by the identity of the shared action.
        QVERIFY(menus[1]->menu()->actions().contains(Menu::item("EditOrvantorsChallengePreferences")));
        QVERIFY(menus[4]->menu()->actions().contains(Menu::item("AppleAboutOrvantorsChallenge")));
        // One set of actions for every window.
        QCOMPARE(b.menuBar()->actions()[2]->menu()->actions(), menus[2]->menu()->actions());
        // The action is also added to the window itself, so its shortcut can fire while the bar is
        // hidden, as shortcutsWorkWithTheBarHidden relies on.
        QVERIFY(a.actions().contains(Menu::item("QuizStopQuizNow")));
    }

    // Three windows, each enabling a different set; after each activation only the front window's
    // set is enabled, plus the application's.
    void enablingFollowsTheWindowInFront()
    {
        ClientWindow start;
        start.enables = QuizItems;
        ClientWindow quiz;
        quiz.enables = {"QuizStopQuizNow"};
        ClientWindow help;
        help.enables = {"FileCloseWindow"};

        activate(&start);
        Menu::update();
        for (const QString &name : QuizItems)
            QVERIFY2(enabled(name), qPrintable(name));
        // Stop Quiz Now is disabled here because start does not name it, showing that update
        // clears items no client enables.
        QVERIFY(!enabled("QuizStopQuizNow"));
        QVERIFY(!enabled("FileCloseWindow"));

        activate(&quiz);
        Menu::update();
        QVERIFY(enabled("QuizStopQuizNow"));
        for (const QString &name : QuizItems)
            QVERIFY(!enabled(name));
        QVERIFY(!enabled("FileCloseWindow"));

        activate(&help);
        Menu::update();
        QVERIFY(enabled("FileCloseWindow"));
        QVERIFY(!enabled("QuizStopQuizNow"));

        // Whatever is in front: the application's items, and Quit.
        for (QWidget *w : {static_cast<QWidget *>(&start), static_cast<QWidget *>(&quiz),
                           static_cast<QWidget *>(&help)}) {
            activate(w);
            Menu::update();
            for (const QString &name : ApplicationItems)
                QVERIFY2(enabled(name), qPrintable(name));
            QVERIFY(enabled("FileQuit"));
            // No window here has a text field, so Select All stays off in all three.
            QVERIFY(!enabled("EditSelectAll"));
        }
    }

    // The items are set by hand to the opposite of what the client wants; emitting aboutToShow
    // must run an update that undoes it.
    void aMenuAboutToOpenIsBroughtUpToDate()
    {
        ClientWindow window;
        window.enables = {"QuizStopQuizNow"};
        activate(&window);
        Menu::item("QuizStopQuizNow")->setEnabled(false);
        Menu::item("QuizScribesChallenge")->setEnabled(true);
        QMenu *quiz = window.menuBar()->actions()[2]->menu();
        emit quiz->aboutToShow();
        QVERIFY(enabled("QuizStopQuizNow"));
        QVERIFY(!enabled("QuizScribesChallenge"));
    }

    // The field and the window both handle QuizStopQuizNow and the window and the application both
    // handle FileCloseWindow, so each item shows which client comes first.
    void chosenItemGoesToFocusThenWindowThenApplication()
    {
        ClientWindow window;
        window.handles = {"FileCloseWindow", "QuizStopQuizNow"};
        auto *field = new ClientField(&window);
        window.setCentralWidget(field);
        field->handles = {"QuizStopQuizNow"};
        app_.handles = {"FileCloseWindow", "HelpCheckForUpdates"};
        activate(&window);
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);

        QVERIFY(Menu::dispatch("QuizStopQuizNow"));
        QVERIFY(Menu::dispatch("FileCloseWindow"));
        QVERIFY(Menu::dispatch("HelpCheckForUpdates"));
        // No client handles this item, so dispatch reports false.
        QVERIFY(!Menu::dispatch("ReferenceNamingIons"));
        QCOMPARE(field->ran, QStringList{"QuizStopQuizNow"});
        // The window handles QuizStopQuizNow too but never ran it, because the focused field took
        // it first.
        QCOMPARE(window.ran, QStringList{"FileCloseWindow"});
        QCOMPARE(app_.ran, QStringList{"HelpCheckForUpdates"});
        // app_ is shared with later tests, so its handlers and record are emptied before this test
        // ends.
        app_.handles.clear();
        app_.ran.clear();
    }

    void shortcutsWorkWithTheBarHidden()
    {
        ClientWindow window;
        window.enables = {"FileCloseWindow"};
        window.handles = {"FileCloseWindow"};
        // The bar is hidden before activation to show that shortcuts do not depend on a visible
        // bar.
        Menu::setMenuBarVisible(&window, false);
        activate(&window);
        QVERIFY(!window.menuBar()->isVisible());
        // Ctrl+W is the FileCloseWindow shortcut, so the key goes through the window's action to
        // the client.
        QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(window.ran, QStringList{"FileCloseWindow"});
        Menu::setMenuBarVisible(&window, true);
        QVERIFY(window.menuBar()->isVisible());
    }

    // Select All is served only by a focused SelectEditField holding text; a plain QLineEdit does
    // not get it, even with text.
    void selectAllServesTheFocusedSelectEditField()
    {
        QMainWindow window;
        Menu::attachTo(&window);
        auto *content = new QWidget;
        auto *first = new SelectEditField(content);
        auto *second = new SelectEditField(content);
        auto *plain = new QLineEdit(content);
        second->move(0, 30);
        plain->move(0, 60);
        window.setCentralWidget(content);
        activate(&window);

        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        Menu::update();
        // An empty field has nothing to select, so the item stays off.
        QVERIFY(!enabled("EditSelectAll")); // empty
        // Typing one character is enough to turn the item on.
        QTest::keyClick(first, Qt::Key_H);
        Menu::update();
        QVERIFY(enabled("EditSelectAll")); // one character

        second->setText("second text");
        // second keeps text with only a cursor, so any selection found in it later would show that
        // dispatch touched the wrong field.
        second->setCursorPosition(3);
        first->setText("first");
        // A partial selection of one character from index 2, which dispatch must widen to the
        // whole "first" from index 0.
        first->setSelection(2, 1);
        QVERIFY(Menu::dispatch("EditSelectAll"));
        QCOMPARE(first->selectionStart(), 0);
        QCOMPARE(first->selectedText(), QStringLiteral("first"));
        QVERIFY(!second->hasSelectedText());

        // Ctrl+A reaches the item as well.
        first->setSelection(1, 1);
        // Ctrl+A reaches the same item through its shortcut and widens a partial selection to all
        // five characters.
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(first->selectedText(), QStringLiteral("first"));

        plain->setText("plain text");
        plain->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), plain);
        Menu::update();
        // The plain line edit has text and focus, yet Select All stays off, since only
        // SelectEditField turns it on.
        QVERIFY(!enabled("EditSelectAll"));
        // The platform's own commands for a text field.
        plain->setSelection(0, 5);
        // Selecting "plain" (5 characters) turns on Copy, Cut and Clear.
        Menu::update();
        QVERIFY(enabled("EditCopy") && enabled("EditCut") && enabled("EditClear"));
        QVERIFY(Menu::dispatch("EditClear"));
        // Clear removes the selected "plain" from "plain text", leaving " text".
        QCOMPARE(plain->text(), QStringLiteral(" text"));
        Menu::update();
        // The clear can be undone, so Undo comes on; with the selection gone, Copy goes off.
        QVERIFY(enabled("EditUndo"));
        QVERIFY(!enabled("EditCopy"));
    }

    // Paste is offered in an editable text field or text area exactly while
    // the clipboard holds text, at once after every change of it: a text
    // copied by code or from a field, the clipboard emptied.
    void pasteFollowsTheClipboard_data()
    {
        // The same checks run on a QLineEdit, a QTextEdit and a QPlainTextEdit, picked by this
        // string.
        QTest::addColumn<QString>("kind");
        QTest::newRow("text field") << "line";
        QTest::newRow("text area") << "text";
        QTest::newRow("plain text area") << "plain";
    }
    void pasteFollowsTheClipboard()
    {
        QFETCH(QString, kind);
        QMainWindow window;
        Menu::attachTo(&window);
        auto *content = new QWidget;
        auto *source = new QLineEdit(QStringLiteral("copied"), content);
        QWidget *target = nullptr;
        if (kind == "line")
            target = new QLineEdit(content);
        else if (kind == "text")
            target = new QTextEdit(content);
        else
            target = new QPlainTextEdit(content);
        target->move(0, 30);
        window.setCentralWidget(content);
        activate(&window);
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Emptied first, so the first check sees no text whatever the earlier rows or tests left.
        clipboard->clear();
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        Menu::update();
        // Focused and editable, but Paste is off while the clipboard holds no text.
        QVERIFY(!enabled("EditPaste"));

        clipboard->setText(QStringLiteral("from elsewhere"));
        Menu::update();
        QVERIFY(enabled("EditPaste"));
        clipboard->clear();
        Menu::update();
        QVERIFY(!enabled("EditPaste"));

        // Copied from a field of the program, then pasted by the item.
        source->selectAll();
        // Copying from a field of the program must also turn Paste on at the next update.
        source->copy();
        Menu::update();
        QVERIFY(enabled("EditPaste"));
        QVERIFY(Menu::dispatch("EditPaste"));
        // Each widget kind holds its text differently, so the pasted text is read through the
        // matching type.
        const QString pasted = kind == "line"    ? static_cast<QLineEdit *>(target)->text()
                               : kind == "text" ? static_cast<QTextEdit *>(target)->toPlainText()
                                                : static_cast<QPlainTextEdit *>(target)->toPlainText();
        QCOMPARE(pasted, QStringLiteral("copied"));

        // Nothing to paste into a field that cannot be edited.
        if (auto *line = qobject_cast<QLineEdit *>(target))
            line->setReadOnly(true);
        else if (auto *text = qobject_cast<QTextEdit *>(target))
            text->setReadOnly(true);
        else
            static_cast<QPlainTextEdit *>(target)->setReadOnly(true);
        Menu::update();
        // The clipboard still holds "copied", so Paste going off here is due only to the read-only
        // state.
        QVERIFY(!enabled("EditPaste"));
        // Leaves the clipboard empty for the next row and later tests.
        clipboard->clear();
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
