/*
 * Qt Test suite for the help window returned by helpWindow(): which tab it opens on, its five
 * read-only text tabs filled from help::texts(), Ctrl+digit tab switching, its layout at creation
 * and after resizing, and closing through the File menu. init resets the globals before every
 * test, and every test ends with closeHelp. As a result, each test's first helpWindow() call
 * builds a new window. The license test depends on this, because globalOpenToLicense only has an
 * effect when a window is created.
 */
#include "TestSupport.h"
#include "app/gui/Menu.h"
#include "data/Globals.h"
#include "ui/reference/HelpTexts.h"
#include "ui/reference/gui/HelpWindow.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

class TestHelpWindow : public QObject
{
    Q_OBJECT

private:
    // Closes whatever helpWindow() returns and waits until it has left the top-level widget list.
    // Without this wait, the next helpWindow() call could hand back the window that is still
    // closing instead of building a fresh one.
    static void closeHelp()
    {
        HelpWindow *w = helpWindow();
        w->close();
        // Polls rather than checking once, because the window may leave the list only after
        // pending events have been processed.
        QTRY_VERIFY(!QApplication::topLevelWidgets().contains(w));
    }

private slots:
    // Resets every global before each test, so a flag set by one test, such as
    // globalOpenToLicense, cannot change how the next test's window opens.
    void init() { Globals::resetToInitialState(); }

    void opensAtLicenseOnlyWhenAsked()
    {
        Globals::globalOpenToLicense = true;
        HelpWindow *first = helpWindow();
        QCOMPARE(first->TabPanel1()->currentIndex(), int(HelpWindow::License));
        QVERIFY(!Globals::globalOpenToLicense);
        // Shown again while open: the same window, its tab kept.
        QCOMPARE(helpWindow(), first);
        QCOMPARE(first->TabPanel1()->currentIndex(), int(HelpWindow::License));
        closeHelp();

        HelpWindow *second = helpWindow();
        QCOMPARE(second->TabPanel1()->currentIndex(), int(HelpWindow::Use));
        closeHelp();
    }

    void fiveTabsOfReadOnlyText()
    {
        HelpWindow *w = helpWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Orvantor's Challenge Help..."));
        QTabWidget *tabs = w->TabPanel1();
        QCOMPARE(tabs->count(), 5);
        const QStringList captions{"Introduction", "Setup", "Use", "History, Credits", "License"};
        // The five text areas in tab order. Index t pairs with caption t and with
        // help::texts().at(t).
        const QList<QTextEdit *> edits{w->EditField1(), w->EditField2(), w->EditField3(),
                                       w->EditField5(), w->EditField6()};
        for (int t = 0; t < 5; ++t) {
            QCOMPARE(tabs->tabText(t), captions.at(t));
            QVERIFY(edits[t]->isReadOnly());
            QVERIFY(tabs->widget(t)->isAncestorOf(edits[t]));
            QCOMPARE(edits[t]->toPlainText(), help::texts().at(t));
        }
        // Spot checks on particular lines in the texts themselves. These catch edits to the texts
        // that the tab-by-tab comparison above would accept.
        QVERIFY(help::introduction().contains(QStringLiteral("\n• The Scribe's")));
        QVERIFY(help::historyCredits().contains(QStringLiteral("\n1.6.1 - ")));
        QVERIFY(help::historyCredits().contains(QStringLiteral("\n1.0 - ")));
        QVERIFY(help::use().contains(QStringLiteral("Ctrl+period")));
        closeHelp();
    }

    // Rows give a key, its modifiers and the expected tab. Ctrl+1 to Ctrl+5 map to tabs 0 to 4.
    // Ctrl+6 points past the five tabs, and Ctrl+0, Ctrl+B and a bare 2 should change nothing, so
    // they expect -1 and the tab stays at Use.
    void ctrlDigitsPickTheTabs_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("tab"); // -1: unchanged
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << int(Qt::ControlModifier) << 2;
        QTest::newRow("Ctrl+4") << int(Qt::Key_4) << int(Qt::ControlModifier) << 3;
        QTest::newRow("Ctrl+5") << int(Qt::Key_5) << int(Qt::ControlModifier) << 4;
        QTest::newRow("Ctrl+6") << int(Qt::Key_6) << int(Qt::ControlModifier) << -1;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << int(Qt::ControlModifier) << -1;
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << -1;
        QTest::newRow("2 alone") << int(Qt::Key_2) << int(Qt::NoModifier) << -1;
    }
    void ctrlDigitsPickTheTabs()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, tab);
        HelpWindow *w = helpWindow();
        // The window must be active so that the typed key click further down goes through the
        // window's shortcut handling.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->TabPanel1()->setCurrentIndex(HelpWindow::Use);
        // From the window itself and from its text area.
        for (QWidget *target : {static_cast<QWidget *>(w), static_cast<QWidget *>(w->EditField3())}) {
            // Reset on each pass because the first target may have moved the tab. After Ctrl+2 the
            // tab is 1, and the text area must again start from Use.
            w->TabPanel1()->setCurrentIndex(HelpWindow::Use);
            QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
            QApplication::sendEvent(target, &press);
            // For example, Ctrl+3 expects tab 2. Ctrl+6 has tab -1, so it expects Use to be
            // unchanged.
            QCOMPARE(w->TabPanel1()->currentIndex(), tab < 0 ? int(HelpWindow::Use) : tab);
        }
        // Typed, through the shortcut handling (the Quiz menu's Ctrl+digits
        // are not enabled while the help window is in front).
        w->TabPanel1()->setCurrentIndex(HelpWindow::Use);
        w->EditField3()->setFocus();
        // Unlike sendEvent above, keyClick goes through the real input path, including shortcut
        // processing, to the focused text area.
        QTest::keyClick(w->EditField3(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w->TabPanel1()->currentIndex(), tab < 0 ? int(HelpWindow::Use) : tab);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        // ignore() clears the accepted flag first. The isAccepted check below therefore proves
        // that the window's handler accepted the key, even for rows such as "2 alone" that change
        // nothing.
        press.ignore();
        QApplication::sendEvent(w, &press);
        QVERIFY(press.isAccepted()); // every key counts as handled
        closeHelp();
    }

    void panelAndTextAreasAtCreation()
    {
        HelpWindow *w = helpWindow();
        QWidget *content = w->centralWidget();
        // Polls because the layout settles only after the window is shown. The content area starts
        // at 650x370.
        QTRY_COMPARE(content->size(), QSize(650, 370));
        // The panel sits 3 px left of the content edge and is 656 px wide, 6 px more than the
        // content width.
        QCOMPARE(w->TabPanel1()->geometry(), QRect(-3, 10, 656, 366));
        QCOMPARE(w->TabPanel1()->tabBar()->font().pixelSize(), 12);
        const QList<QTextEdit *> edits{w->EditField1(), w->EditField2(), w->EditField3(),
                                       w->EditField5(), w->EditField6()};
        for (int t = 0; t < 5; ++t) {
            w->TabPanel1()->setCurrentIndex(t);
            QTextEdit *edit = edits[t];
            // Each area is measured while its tab is current, since hidden pages may not be laid
            // out. The margins are 13 px on each side (13+624+13=650) and 11 px below
            // (370-44-315=11).
            QTRY_COMPARE(QRect(edit->mapTo(content, QPoint(0, 0)), edit->size()),
                         QRect(13, 44, 624, 315));
            QCOMPARE(edit->font().pixelSize(), 11);
            QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(edit->lineWrapMode(), QTextEdit::WidgetWidth);
            QVERIFY(edit->tabChangesFocus());
        }
        QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        closeHelp();
    }

    void resizesWithinItsLimitsKeepingTheMargins()
    {
        HelpWindow *w = helpWindow();
        QWidget *content = w->centralWidget();
        QTRY_COMPARE(content->size(), QSize(650, 370));
        w->resize(100, 100);
        // 100x100 is below the limit, so the content is expected to stay at least 600x300.
        QTRY_VERIFY(content->width() >= 600 && content->height() >= 300);
        // The menu bar height is added so that the area below it gets 600 px.
        w->resize(900, 600 + w->menuBar()->height());
        QTRY_COMPARE(content->width(), 900);
        QTextEdit *edit = w->EditField3();
        QTRY_COMPARE(edit->mapTo(content, QPoint(0, 0)), QPoint(13, 44));
        // 874 px wide keeps the 13 px left and right margins. The next line checks that the 11 px
        // bottom margin from creation also holds.
        QCOMPARE(edit->width(), 900 - 26);
        QCOMPARE(content->height() - (44 + edit->height()), 11);
        QVERIFY(!edit->horizontalScrollBar()->isVisible());
        closeHelp();
    }

    void closeWindowItemClosesIt()
    {
        // QPointer becomes null when the window is destroyed, which lets the test wait for
        // deletion.
        QPointer<HelpWindow> w = helpWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Recomputes the enabled states for the now-active window before the Close Window item is
        // checked.
        Menu::update();
        QVERIFY(Menu::item("FileCloseWindow")->isEnabled());
        QVERIFY(Menu::dispatch("FileCloseWindow"));
        QTRY_VERIFY(!w);
        // After the close, a further request still yields a window.
        QVERIFY(helpWindow() != nullptr);
        closeHelp();
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
