/*
 * Drives the preferences window through its real widgets with Qt Test. Each test opens it from the
 * start window's menu command, then types, clicks and presses keys as a user would, and checks the
 * widgets, the Globals values and the preferences file. init writes the default preferences before
 * every test, and cleanup closes any window left open and waits until it is destroyed, so each
 * test starts from the same file. The helpers in the anonymous namespace find the shown window,
 * switch to a control's tab before touching it, and read the saved file so its bytes can be
 * compared before and after.
 */
#include "../PrefsTestData.h"
#include "GuiTestSupport.h"
#include "NextModal.h"
#include "TestSupport.h"
#include "app/Lock.h"
#include "app/Messages.h"
#include "app/Preferences.h"
#include "app/gui/Menu.h"
#include "app/shell/gui/Application.h"
#include "data/Globals.h"
#include "ui/prefs/PreferenceControls.h"
#include "ui/prefs/gui/AccessDialog.h"
#include "ui/prefs/gui/IonListBox.h"
#include "ui/prefs/gui/LockDialog.h"
#include "ui/prefs/gui/PrefsDialog.h"
#include "ui/scores/gui/GeneralDialog.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using prefs::Control;
using TestSupport::activate;

namespace {

// A password record placed in Globals::prefPrefPass to put the program under a lock; no test here
// types a password for it, only its presence matters.
const QString ArgonRecord = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");

// Returns the first visible PrefsDialog among the top-level widgets, or null when none is shown; a
// hidden dialog is skipped.
PrefsDialog *openWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<PrefsDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Reads the whole preferences file; a missing or unreadable file gives an empty array, which
// callers comparing bytes must rule out first.
QByteArray fileBytes()
{
    QFile file(orvantor::preferencesFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Shows the tab of the control and gives it the keyboard.
template <class W>
W *onItsTab(PrefsDialog *window, Control id)
{
    // The design table counts pages from 1, so page 3 selects tab index 2; page 0 leaves the
    // current tab as it is.
    const int page = prefs::design(id).page;
    if (page > 0)
        window->TabPanel1()->setCurrentIndex(page - 1);
    W *widget = window->control<W>(id);
    // Focus is given only to widgets that accept it, so a label comes back without moving the
    // keyboard; a null result from a failed cast is returned for the caller to check.
    if (widget && widget->focusPolicy() != Qt::NoFocus)
        widget->setFocus();
    return widget;
}

void typeInto(PrefsDialog *window, Control field, const QString &text)
{
    // QVERIFY returns only from this helper on failure; the calling test goes on but is already
    // marked failed.
    auto *edit = onItsTab<SelectEditField>(window, field);
    QVERIFY(edit);
    // The whole text is selected first so the typed keys replace it rather than add to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void click(PrefsDialog *window, Control control)
{
    auto *button = onItsTab<QAbstractButton>(window, control);
    QVERIFY(button);
    QVERIFY(button->isVisible());
    // The click lands 8 pixels in from the left at half height, e.g. (8, 10) on a button 20 pixels
    // high; the button must be visible, which is why its tab is made current first.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

} // namespace

// Qt Test runs the private slots in declaration order, calling init before and cleanup after each
// test function and each of its data rows.
class TestPrefsDialog : public QObject
{
    Q_OBJECT

private:
    // Handed to setUpApplication as the configuration path.
    QTemporaryDir config_;
    // The messages (the spelling alert) are kept, not shown.
    TestSupport::MessageRecorder messages_;

    // The start window is activated so the command is dispatched from it, and the new window is
    // activated so key events reach it; returns null when no PrefsDialog appears, as under a lock,
    // where a password prompt comes instead.
    PrefsDialog *open()
    {
        activate(startWindow());
        Menu::dispatch(QStringLiteral("EditOrvantorsChallengePreferences"));
        PrefsDialog *window = openWindow();
        if (window)
            activate(window);
        return window;
    }

    // QTRY_VERIFY polls, processing events, until the QPointer turns null, meaning the dialog was
    // destroyed and not merely hidden; it fails after the default timeout.
    void waitClosed(QPointer<PrefsDialog> window) { QTRY_VERIFY(!window); }

private slots:
    void initTestCase()
    {
        // Runs once for the whole class, before any test.
        TestSupport::setUpApplication(config_.path());
        PrefsTestData::loadBuiltInData();
    }
    void cleanupTestCase()
    {
        TestSupport::closeEverything();
        // Resets the British translator to an empty value so nothing set by a test outlives the
        // run.
        blacksmith::setBritishTranslator({});
    }
    void init()
    {
        // Defaults are set and written before each test, so fileBytes starts from the default file
        // and values such as c3number start at 10.
        orvantor::setDefaultPreferences();
        orvantor::savePreferences();
    }
    void cleanup()
    {
        // A test that stops early through a failed check can leave the window open; closing it and
        // waiting here keeps the next test's openWindow from finding it.
        if (PrefsDialog *w = openWindow()) {
            QPointer<PrefsDialog> p = w;
            w->close();
            waitClosed(p);
        }
    }

    void opensFromTheMenuAndFromCtrlComma_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Edit > Preferences...") << false;
        QTest::newRow("Ctrl+,") << true;
    }
    // Each row opens the window one way: Ctrl+, sent to the start window, or the menu command
    // dispatched directly.
    void opensFromTheMenuAndFromCtrlComma()
    {
        QFETCH(bool, byKey);
        activate(startWindow());
        if (byKey)
            QTest::keyClick(startWindow(), Qt::Key_Comma, Qt::ControlModifier);
        else
            QVERIFY(Menu::dispatch(QStringLiteral("EditOrvantorsChallengePreferences")));
        PrefsDialog *window = openWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Orvantor's Challenge Preferences..."));
        // The content area is 640 by 545 and the minimum equals the maximum, so the window has a
        // fixed size.
        QCOMPARE(window->centralWidget()->size(), QSize(640, 545));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QVERIFY(window->menuBar()->isVisible());
        // The first tab is current on opening.
        QCOMPARE(window->TabPanel1()->currentIndex(), 0);
        QStringList tabs;
        for (int t = 0; t < window->TabPanel1()->count(); ++t)
            tabs << window->TabPanel1()->tabText(t);
        QCOMPARE(tabs, QStringList({"Scribe", "Blacksmith", "Apprentice", "Apothecary", "Journeyman",
                                    "Orvantor"}));
        // PushButton1 is Save, and it is the default button.
        QVERIFY(window->control<QPushButton>(Control::PushButton1)->isDefault());
        // The command again brings the same window forward.
        QVERIFY(Menu::dispatch(QStringLiteral("EditOrvantorsChallengePreferences")));
        QCOMPARE(openWindow(), window);
    }

    // With a lock set, Preferences asks for the password and opens no
    // preferences window by itself.
    void lockedProgramAsksForThePassword()
    {
        // A password record with whichAccessDialog set to 1 makes the menu command show the
        // password prompt rather than the window.
        Globals::prefPrefPass = ArgonRecord;
        Globals::whichAccessDialog = 1;
        activate(startWindow());
        QVERIFY(Menu::dispatch(QStringLiteral("EditOrvantorsChallengePreferences")));
        QVERIFY(!openWindow());
        // What the prompt is to open once the password is right.
        QCOMPARE(Globals::whichAccessDialog, 0);
        // The prompt is held by QPointer so its destruction can be awaited.
        QPointer<AccessDialog> prompt = accessDialog();
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Access Preferences"));
        // Pressing the prompt's PushButton1 with nothing typed closes it, and still no preferences
        // window appears.
        prompt->PushButton1()->click();
        QTRY_VERIFY(!prompt);
        QVERIFY(!openWindow());
    }

    // Every control stands where the table puts it, with its text.
    void controlsStandWhereTheTableSays()
    {
        PrefsDialog *window = open();
        QVERIFY(window);
        QWidget *content = window->centralWidget();
        // Walks the whole design table; each control's tab is made current first, since a widget
        // on a hidden page is not visible to the window and isVisibleTo would report false.
        for (const prefs::ControlDesign &design : prefs::controlDesigns()) {
            const QString name = prefs::controlName(design.id);
            if (design.page > 0)
                window->TabPanel1()->setCurrentIndex(design.page - 1);
            QWidget *widget = window->control(design.id);
            QVERIFY2(widget, qPrintable(name));
            QCOMPARE(widget->objectName(), name);
            // The position is mapped into the central widget, the frame the table's geometry uses,
            // passing through the tab panel and page offsets.
            const QRect placed(widget->mapTo(content, QPoint(0, 0)), widget->size());
            if (design.kind == prefs::Kind::PopupMenu) {
                // A pop-up may be wider, to show its longest item whole
                // (popUpMenusShowTheirLongestItemWhole).
                QCOMPARE(placed.topLeft(), design.geometry.topLeft());
                QCOMPARE(placed.height(), design.geometry.height());
                QVERIFY2(placed.width() >= design.geometry.width(), qPrintable(name));
            } else if (design.kind != prefs::Kind::TabPanel) {
                QCOMPARE(placed, design.geometry);
            }
            QCOMPARE(widget->isVisibleTo(window), design.visible);
            // The two in-play labels are left out of the text check, as the window writes their
            // counts itself.
            if (auto *label = qobject_cast<QLabel *>(widget); label && !design.text.isEmpty()
                && design.id != Control::inPlayField && design.id != Control::c6InPlay)
                QCOMPARE(label->text(), design.text);
            // Push button and group box text is compared even where the table's text is empty.
            if (auto *button = qobject_cast<QPushButton *>(widget))
                QCOMPARE(button->text(), design.text);
            if (auto *box = qobject_cast<QGroupBox *>(widget))
                QCOMPARE(box->title(), design.text);
        }
        QCOMPARE(window->TabPanel1()->geometry(), QRect(5, 31, 630, 250));
        // "&&" shows one "&".
        QCOMPARE(window->LockButton()->text(), QStringLiteral("Lock Preferences && Scores"));
    }

    // Every pop-up menu, closed, shows each of its items whole in the
    // platform's font: it is as wide as its table says, or, where its longest
    // item needs more, just wide enough for that item.
    void popUpMenusShowTheirLongestItemWhole()
    {
        PrefsDialog *window = open();
        QVERIFY(window);
        // Counts pop-ups the window made wider than their table width; at least one is expected.
        int grown = 0;
        for (const prefs::ControlDesign &design : prefs::controlDesigns()) {
            if (design.kind != prefs::Kind::PopupMenu)
                continue;
            const QString name = prefs::controlName(design.id);
            auto *menu = window->control<QComboBox>(design.id);
            QVERIFY2(menu, qPrintable(name));
            // The room the style gives a closed pop-up's text at a width: its
            // text field, less the pixel the text keeps from either side.
            auto textRoom = [menu](int width) {
                // A style option built as the combo box paints, but with the rect set to the asked
                // width, lets the text room be measured at widths the menu does not have.
                QStyleOptionComboBox option;
                option.initFrom(menu);
                option.rect = QRect(0, 0, width, menu->height());
                option.frame = menu->hasFrame();
                option.editable = menu->isEditable();
                // E.g. a style edit field 100 pixels wide leaves 98 pixels for text.
                return menu->style()
                           ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu)
                           .width()
                       - 2;
            };
            int widest = 0;
            for (int i = 0; i < menu->count(); ++i) {
                // The item's width in the menu's own font, which is the font it is drawn in.
                const int needed = menu->fontMetrics().horizontalAdvance(menu->itemText(i));
                widest = qMax(widest, needed);
                // Every item must fit at the menu's current width.
                QVERIFY2(needed <= textRoom(menu->width()), qPrintable(name + ": " + menu->itemText(i)));
            }
            if (menu->width() > design.geometry.width()) {
                ++grown;
                // A grown menu must be no wider than needed: one pixel narrower, its widest item
                // must no longer fit; e.g. widest 150 with room 150 at width w and 149 at w - 1
                // passes.
                QVERIFY2(widest > textRoom(menu->width() - 1), qPrintable(name + " wider than needed"));
            }
        }
        // At least the Journeyman's format pop-up needs more than its table
        // gives it in any usual font.
        QVERIFY(grown > 0);
    }

    // A change on each tab and below them, saved, is there when the window
    // opens again, and in the file.
    void editsOnEachTabAreSavedAndShownAgain()
    {
        PrefsDialog *window = open();
        QVERIFY(window);
        typeInto(window, Control::c1numberField, QStringLiteral("42"));
        click(window, Control::c1AllRadio);
        // Choosing All disables the first-N field.
        QVERIFY(!window->control(Control::c1FirstNField)->isEnabled());

        click(window, Control::PushButton5); // Only Polyatomic Ions
        click(window, Control::c7OldNamesCheckbox);

        click(window, Control::c2acidCheckBox);
        // Ticking acids enables the acid type pop-up.
        QVERIFY(window->control(Control::acidTypePop)->isEnabled());
        window->control<QComboBox>(Control::acidTypePop)->setCurrentIndex(1);

        click(window, Control::c6WizardCheck);
        // The count label follows the change at once, before any save.
        QCOMPARE(window->control<QLabel>(Control::c6InPlay)->text(), QStringLiteral("133 equations in play"));

        // onItsTab is used here only for the tab switch; the index is set directly instead of by
        // clicking.
        onItsTab<QComboBox>(window, Control::c5FormatPopup)->setCurrentIndex(2);
        typeInto(window, Control::c5NumberField, QStringLiteral("12"));

        click(window, Control::c3WizardDifficulty);
        QCOMPARE(window->control<QLabel>(Control::inPlayField)->text(), QStringLiteral("125 questions in play"));

        click(window, Control::prefTimeLimitCheckBox);
        typeInto(window, Control::prefincorrectField, QStringLiteral("7"));

        QPointer<PrefsDialog> saved = window;
        click(window, Control::PushButton1);
        waitClosed(saved);

        // The expected text of each preference after Save, both in memory and in the file.
        const QList<QPair<QString, QString>> expected{
            {"c1Number", "42"},      {"c1includeElements", "111"},      {"c7useTraditionalNames", "0"},
            {"c2Acids", "1"},        {"c2AcidNames", "1"},              {"c6WizardEq", "0"},
            {"c5format", "2"},       {"c5number", "12"},                {"c3WizardQuest", "1"},
            {"prefTimeLimitToggle", "0"}, {"prefIncorrect", "7"},
        };
        for (const auto &[key, value] : expected) {
            // The key is appended to both sides so a failing comparison names the preference that
            // differed.
            QCOMPARE(PrefsTestData::preferenceText(key) + " " + key, value + " " + key);
            QCOMPARE(PrefsTestData::fileValue(key) + " " + key, value + " " + key);
        }
        // Only Polyatomic Ions rewrote the ion lists: cyanide is in, aluminum is out.
        QVERIFY(Globals::c7NegIons.contains(QStringLiteral("cyanide")));
        QVERIFY(!Globals::c7PosIons.contains(QStringLiteral("aluminum")));

        window = open();
        QVERIFY(window);
        QCOMPARE(window->control<QLineEdit>(Control::c1numberField)->text(), QStringLiteral("42"));
        QVERIFY(window->control<QRadioButton>(Control::c1AllRadio)->isChecked());
        // The first-N field keeps its value, 54, while disabled.
        QCOMPARE(window->control<QLineEdit>(Control::c1FirstNField)->text(), QStringLiteral("54"));
        QVERIFY(!window->control(Control::c1FirstNField)->isEnabled());
        QVERIFY(!window->control<QCheckBox>(Control::c7OldNamesCheckbox)->isChecked());
        QCOMPARE(window->control<QComboBox>(Control::acidTypePop)->currentIndex(), 1);
        QVERIFY(!window->control<QCheckBox>(Control::c6WizardCheck)->isChecked());
        QCOMPARE(window->control<QComboBox>(Control::c5FormatPopup)->currentIndex(), 2);
        QCOMPARE(window->control<QLineEdit>(Control::c5NumberField)->text(), QStringLiteral("12"));
        QVERIFY(window->control<QCheckBox>(Control::c3WizardDifficulty)->isChecked());
        QVERIFY(!window->control<QCheckBox>(Control::prefTimeLimitCheckBox)->isChecked());
        QCOMPARE(window->control<QLineEdit>(Control::prefincorrectField)->text(), QStringLiteral("7"));
        auto *ions = window->control<IonListBox>(Control::IonListBox);
        int ticked = 0;
        for (int r = 0; r < ions->topLevelItemCount(); ++r)
            ticked += ions->topLevelItem(r)->checkState(0) == Qt::Checked ? 1 : 0;
        // After Only Polyatomic Ions and a save, 31 rows come back ticked.
        QCOMPARE(ticked, 31);
    }

    void leavingWithoutSaveStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape in a text field") << "Escape";
        QTest::newRow("close box") << "close";
    }
    void leavingWithoutSaveStoresNothing()
    {
        QFETCH(QString, how);
        const QByteArray before = fileBytes();
        // An empty file would make the final byte comparison meaningless.
        QVERIFY(!before.isEmpty());
        PrefsDialog *window = open();
        QVERIFY(window);
        typeInto(window, Control::c3numberField, QStringLiteral("17"));
        click(window, Control::c4SpellBritish);
        // Use Defaults is pressed between edits, so the test covers both typed changes and a
        // reset.
        click(window, Control::PushButton3); // Use Defaults
        click(window, Control::prefcurrentScoreCheckbox);
        QPointer<PrefsDialog> leaving = window;
        if (how == QLatin1String("Cancel")) {
            click(window, Control::PushButton2);
        } else if (how == QLatin1String("Escape")) {
            // Escape goes to a text field on another tab than the edited ones.
            auto *field = onItsTab<QLineEdit>(window, Control::c7numberField);
            QTest::keyClick(field, Qt::Key_Escape);
        } else {
            window->close();
        }
        waitClosed(leaving);
        // All three values are still the defaults the test started with.
        QCOMPARE(Globals::c3number, 10);
        QCOMPARE(Globals::prefspelling, 1);
        QVERIFY(Globals::prefshowCurrentScore);
        // The file is byte for byte as before opening.
        QCOMPARE(fileBytes(), before);
    }

    // Return saves, also from a text field.
    void returnSavesFromATextField()
    {
        PrefsDialog *window = open();
        QVERIFY(window);
        typeInto(window, Control::c2NumberField, QStringLiteral("33"));
        QPointer<PrefsDialog> saved = window;
        // The key goes straight to the text field that has the keyboard.
        QTest::keyClick(window->control(Control::c2NumberField), Qt::Key_Return);
        waitClosed(saved);
        QCOMPARE(Globals::c2number, 33);
        QCOMPARE(PrefsTestData::fileValue(QStringLiteral("c2Number")), QStringLiteral("33"));
    }

    // Return presses the push button that has the keyboard, as everywhere on
    // this platform; with the keyboard elsewhere it saves.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        // Each case runs for both Return and the keypad's Enter.
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            const QByteArray k = key == Qt::Key_Return ? "Return" : "Enter";
            QTest::newRow(k + " on Cancel") << "PushButton2" << key << "cancelled";
            QTest::newRow(k + " on Save") << "PushButton1" << key << "saved";
            QTest::newRow(k + " on Lock") << "LockButton" << key << "Lock dialog";
            QTest::newRow(k + " on Use Defaults") << "PushButton3" << key << "defaults";
            QTest::newRow(k + " on All Ions") << "PushButton4" << key << "all ions";
            // A check box with the keyboard does not take Return, so the window saves.
            QTest::newRow(k + " on a check box") << "prefPauseCheckBox" << key << "saved";
        }
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        const QByteArray before = fileBytes();
        PrefsDialog *window = open();
        QVERIFY(window);
        // A change is typed first so c3number shows whether the window saved (17) or not (10).
        typeInto(window, Control::c3numberField, QStringLiteral("17"));
        // The control is found from its name in the data row.
        QWidget *widget = onItsTab<QWidget>(window, prefs::controlNamed(QLatin1String(control.toLatin1())));
        // Waits until the widget really holds the keyboard, so the key is sent to the control
        // under test.
        QTRY_COMPARE(QApplication::focusWidget(), widget);
        bool lockDialogShown = false;
        if (outcome == QLatin1String("Lock dialog")) {
            // Registered before the key so the lock dialog it opens is cancelled as soon as it
            // comes up.
            onNextModal<LockDialog>([&lockDialogShown](LockDialog *d) {
                lockDialogShown = true;
                d->PushButton1()->click(); // Cancel
            });
        }
        QPointer<PrefsDialog> leaving = window;
        QTest::keyClick(widget, Qt::Key(key));
        // These two outcomes close the window; only cancelling is checked against the file, since
        // saving writes it.
        if (outcome == QLatin1String("cancelled") || outcome == QLatin1String("saved")) {
            waitClosed(leaving);
            QCOMPARE(Globals::c3number, outcome == QLatin1String("saved") ? 17 : 10);
            if (outcome == QLatin1String("cancelled"))
                QCOMPARE(fileBytes(), before);
            return;
        }
        // Every other outcome leaves the window open with Globals and the file unchanged.
        QCOMPARE(openWindow(), window);
        QCOMPARE(Globals::c3number, 10);
        if (outcome == QLatin1String("Lock dialog")) {
            QVERIFY(lockDialogShown);
        } else if (outcome == QLatin1String("defaults")) {
            QCOMPARE(window->control<QLineEdit>(Control::c3numberField)->text(), QStringLiteral("10"));
        } else {
            auto *ions = window->control<IonListBox>(Control::IonListBox);
            for (int r = 0; r < ions->topLevelItemCount(); ++r)
                QCOMPARE(ions->topLevelItem(r)->checkState(0), Qt::Checked);
        }
        QCOMPARE(fileBytes(), before);
    }

    // An open pop-up menu keeps Return and Escape for itself: Return picks
    // the highlighted item, Escape closes the menu; the window neither saves
    // nor cancels.
    void openPopUpMenuKeepsReturnAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::newRow("Return picks the item") << int(Qt::Key_Return) << 1;
        QTest::newRow("Escape closes the menu") << int(Qt::Key_Escape) << 0;
    }
    void openPopUpMenuKeepsReturnAndEscape()
    {
        QFETCH(int, key);
        QFETCH(int, index);
        const QByteArray before = fileBytes();
        PrefsDialog *window = open();
        QVERIFY(window);
        auto *menu = onItsTab<QComboBox>(window, Control::c1FormatPopup);
        // The pop-up's list view takes the keys from here on.
        menu->showPopup();
        QAbstractItemView *items = menu->view();
        QTRY_VERIFY(items->isVisible());
        // Down highlights item 1; Return then picks it, while Escape leaves item 0 chosen.
        QTest::keyClick(items, Qt::Key_Down);
        QTest::keyClick(items, Qt::Key(key));
        QTRY_VERIFY(!items->isVisible());
        QCOMPARE(openWindow(), window);
        QCOMPARE(menu->currentIndex(), index);
        // The form's model follows the pop-up at once.
        QCOMPARE(window->form().selectedIndex(Control::c1FormatPopup), index);
        // The global stays 0 because nothing was saved.
        QCOMPARE(Globals::c1format, 0);
        QCOMPARE(fileBytes(), before);
    }

    // Save's range-check messages, each a message box of the program, all
    // stand over the preferences window: the first, and the ones after it,
    // shown while the window is not yet active again.
    void rangeMessagesStandOverTheWindow()
    {
        // Real message boxes replace the recorder for this test.
        orvantor::installMessageBoxes();
        // Its destructor points the message handler back at messages_ when the test returns, also
        // after a failed check.
        struct RecordAgain
        {
            TestSupport::MessageRecorder &recorder;
            ~RecordAgain()
            {
                Messages::setHandler([&r = recorder](const QString &text) { r.texts.append(text); });
            }
        } recordAgain{messages_};

        PrefsDialog *window = open();
        QVERIFY(window);
        // Away from the middle of the screen, where a box without a window
        // to stand over goes.
        window->move(window->screen()->availableGeometry().topLeft() + QPoint(20, 10));
        // Zero is out of range in both fields, so Save brings up two messages.
        typeInto(window, Control::c1numberField, QStringLiteral("0"));
        typeInto(window, Control::c5NumberField, QStringLiteral("0"));

        struct Shown
        {
            QString text;
            QWidget *parent;
            QPoint centre;
        };
        QList<Shown> shown;
        // Every 10 ms the active modal widget is checked; a visible message box is recorded with
        // its text, parent and centre, then answered with OK.
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shown.append({box->text(), box->parentWidget(), box->geometry().center()});
            box->button(QMessageBox::Ok)->click();
        });
        answer.start();
        QPointer<PrefsDialog> saved = window;
        // Taken before Save, as the window is destroyed by the end.
        const QPoint windowCentre = window->geometry().center();
        click(window, Control::PushButton1);
        waitClosed(saved);
        answer.stop();

        // (The window is gone: its address is only compared.)
        QCOMPARE(shown.size(), 2);
        for (const Shown &box : shown) {
            QVERIFY2(box.parent == static_cast<QWidget *>(window), qPrintable(box.text));
            // Each box must be centred within 20 pixels (Manhattan) of the window's centre; e.g.
            // an offset of (12, 7) is 19 and passes.
            QVERIFY2((box.centre - windowCentre).manhattanLength() <= 20, qPrintable(box.text));
        }
        // After the messages both out-of-range values are saved as 5.
        QCOMPARE(Globals::c1number, 5);
        QCOMPARE(Globals::c5number, 5);
    }

    void ctrlDigitsPickTheTabs()
    {
        PrefsDialog *window = open();
        QVERIFY(window);
        // A text field has the keyboard, to show Ctrl+digit is not typed into it.
        QWidget *field = onItsTab<QWidget>(window, Control::prefTimeField);
        // Counts down from 6 so each step changes the tab; Ctrl+4 selects index 3.
        for (int t = 6; t >= 1; --t) {
            QTest::keyClick(field, Qt::Key(Qt::Key_1 + t - 1), Qt::ControlModifier);
            QCOMPARE(window->TabPanel1()->currentIndex(), t - 1);
        }
        // Without Ctrl a digit is typed.
        QTest::keyClick(field, Qt::Key_3);
        // The loop ended on Ctrl+1, and the plain digit leaves the tab alone.
        QCOMPARE(window->TabPanel1()->currentIndex(), 0);
        // The 3 typed after the field's default 60 gives 603.
        QCOMPARE(window->control<QLineEdit>(Control::prefTimeField)->text(), QStringLiteral("603"));
    }

    // Ctrl+L and Ctrl+U press the lock buttons (when enabled), also with the
    // keyboard in a text field, which keeps its text.
    void ctrlLAndCtrlUPressTheLockButtons_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("no lock") << false;
        QTest::newRow("a lock") << true;
    }
    void ctrlLAndCtrlUPressTheLockButtons()
    {
        QFETCH(bool, locked);
        // Opened as the password prompt will open it.
        Globals::prefPrefPass = locked ? ArgonRecord : lock::NoPassword;
        // Built directly, as the prompt would build it, rather than through the menu, which under
        // a lock shows the prompt instead.
        PrefsDialog *window = prefsDialog();
        activate(window);
        QCOMPARE(window->LockButton()->isEnabled(), !locked);
        QCOMPARE(window->UnlockButton()->isEnabled(), locked);
        // The spies count clicked signals, so only a press of an enabled button is counted.
        QSignalSpy lockPressed(window->LockButton(), &QPushButton::clicked);
        QSignalSpy unlockPressed(window->UnlockButton(), &QPushButton::clicked);
        // The button's dialog comes up; it is cancelled.
        if (locked)
            onNextModal<GeneralDialog>([](GeneralDialog *d) { d->PushButton2()->click(); });
        else
            onNextModal<LockDialog>([](LockDialog *d) { d->PushButton1()->click(); });
        auto *field = onItsTab<QLineEdit>(window, Control::c1numberField);
        // Both keys are sent in either case; only the enabled button reacts.
        QTest::keyClick(field, Qt::Key_U, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(unlockPressed.count(), locked ? 1 : 0);
        QCOMPARE(lockPressed.count(), locked ? 0 : 1);
        // The field's text stays 15, so neither Ctrl key changed it.
        QCOMPARE(field->text(), QStringLiteral("15"));
        QVERIFY(openWindow());

        // The lock dialogs switch the buttons while the window is open.
        Globals::prefPrefPass = locked ? lock::NoPassword : ArgonRecord;
        // showLockState re-reads prefPrefPass and switches which button is enabled.
        window->showLockState();
        QCOMPARE(window->LockButton()->isEnabled(), locked);
        QCOMPARE(window->UnlockButton()->isEnabled(), !locked);
    }

    // The window's keys are claimed before the focused control or a menu
    // shortcut sees them (on desktops where a text field takes Ctrl+U for
    // itself, the window still gets it).
    void windowKeysAreClaimedBeforeAnyControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("claimed");
        // Ctrl+7 has no tab among six and Ctrl+Q is left alone, so both rows expect no claim.
        const int ctrl = int(Qt::ControlModifier);
        for (const char *control : {"c1numberField", "c7FormatMenu", "IonListBox", "c2acidCheckBox"}) {
            const QByteArray c(control);
            QTest::newRow(c + ", Ctrl+U") << QString(c) << int(Qt::Key_U) << ctrl << true;
            QTest::newRow(c + ", Ctrl+L") << QString(c) << int(Qt::Key_L) << ctrl << true;
            QTest::newRow(c + ", Ctrl+4") << QString(c) << int(Qt::Key_4) << ctrl << true;
            QTest::newRow(c + ", Ctrl+7") << QString(c) << int(Qt::Key_7) << ctrl << false;
            QTest::newRow(c + ", Ctrl+Q") << QString(c) << int(Qt::Key_Q) << ctrl << false;
        }
    }
    void windowKeysAreClaimedBeforeAnyControl()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, claimed);
        PrefsDialog *window = open();
        QVERIFY(window);
        const QByteArray name = control.toLatin1();
        QWidget *widget = onItsTab<QWidget>(window, prefs::controlNamed(QLatin1String(name)));
        // A ShortcutOverride event starts ignored; it comes back accepted only if something on its
        // way claimed the key.
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::KeyboardModifiers(modifiers));
        override.ignore();
        QApplication::sendEvent(widget, &override);
        QCOMPARE(override.isAccepted(), claimed);
    }

    void limitOffGreysItsLabel()
    {
        PrefsDialog *window = open();
        QVERIFY(window);
        auto *label = window->control<QLabel>(Control::timeLimitFieldLabel);
        // The label's text colour while the limit is on.
        const QColor black = label->palette().color(QPalette::WindowText);
        click(window, Control::prefTimeLimitCheckBox);
        // Turning the limit off disables the label, whose disabled text colour is (120, 120, 120).
        QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
        QVERIFY(!label->isEnabled());
        QVERIFY(!window->control(Control::prefTimeField)->isEnabled());
        click(window, Control::prefTimeLimitCheckBox);
        // The second click turns the limit back on and restores the enabled colour.
        QCOMPARE(label->palette().color(QPalette::WindowText), black);
        QVERIFY(label->isEnabled());
        QVERIFY(window->control(Control::prefTimeField)->isEnabled());
    }

    // The reactions run also when code sets a widget's value.
    void reactionsRunWhenCodeSetsAValue()
    {
        // With medium off before opening, only the easy difficulty is ticked.
        Globals::c3mediumQuest = false;
        PrefsDialog *window = open();
        QVERIFY(window);
        // Set from code, not clicked, yet the radio group and the field still react.
        window->control<QRadioButton>(Control::c1AllRadio)->setChecked(true);
        QVERIFY(!window->control<QRadioButton>(Control::c1FirstNRadio)->isChecked());
        QVERIFY(!window->control(Control::c1FirstNField)->isEnabled());
        // A radio that is on stays on when clicked.
        click(window, Control::c1AllRadio);
        QVERIFY(window->control<QRadioButton>(Control::c1AllRadio)->isChecked());

        auto *easy = window->control<QCheckBox>(Control::c3EasyDifficulty);
        QVERIFY(easy->isChecked());
        easy->setChecked(false);
        // The only ticked difficulty cannot be unticked; it stays on and the count stays 50.
        QVERIFY(easy->isChecked());
        QCOMPARE(window->control<QLabel>(Control::inPlayField)->text(), QStringLiteral("50 questions in play"));

        // Ticking acids from code still enables the acid type pop-up.
        window->control<QCheckBox>(Control::c2acidCheckBox)->setChecked(true);
        QVERIFY(window->control(Control::acidTypePop)->isEnabled());
    }

    void ionListShowsAndTakesTicks()
    {
        PrefsDialog *window = open();
        QVERIFY(window);
        auto *ions = onItsTab<IonListBox>(window, Control::IonListBox);
        // The built-in data gives 69 ions, the first being aluminum.
        QCOMPARE(ions->topLevelItemCount(), 69);
        QCOMPARE(ions->topLevelItem(0)->text(0), QStringLiteral("Al (3+)"));
        QCOMPARE(ions->topLevelItem(0)->text(1), QStringLiteral("aluminum"));
        QCOMPARE(ions->headerItem()->text(0), QStringLiteral("Symbol"));
        QCOMPARE(ions->headerItem()->text(1), QStringLiteral("Name"));
        // The symbol column takes 40% of the viewport, rounded; e.g. a 500 pixel viewport gives
        // 200.
        QCOMPARE(ions->columnWidth(0), qRound(ions->viewport()->width() * 0.4));

        click(window, Control::PushButton4); // All Ions
        // All Ions ticks every row, the last included.
        QCOMPARE(window->form().ionList().checkedCount(), 69);
        QCOMPARE(ions->topLevelItem(68)->checkState(0), Qt::Checked);
        ions->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        // Unticking a row in the widget is reflected in the form's ion list model.
        QCOMPARE(window->form().ionList().checkedCount(), 68);
        QVERIFY(!window->form().ionList().rows().at(2).checked);

        // British spelling renames the ions in place and keeps their ticks.
        click(window, Control::c4SpellBritish);
        QCOMPARE(ions->topLevelItem(0)->text(1), QStringLiteral("aluminium"));
        QCOMPARE(ions->topLevelItem(2)->checkState(0), Qt::Unchecked);
    }
};

// Creates the QApplication and runs every test slot of the class.
QTEST_MAIN(TestPrefsDialog)
#include "tst_prefsdialog.moc"
