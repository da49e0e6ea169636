/*
 * Tests the menu commands the application object handles: which items stay enabled, the about box
 * text that follows the held modifier keys, the web-page and help commands, and how message boxes
 * show their text. Several tests swap the application's replaceable functions (keyboardModifiers,
 * networkInterfaces, openUrl) for lambdas and put them back at the end, so the next test starts
 * from the usual behaviour. Browser takes in the https pages, so no real browser starts.
 */
#include "GuiTestSupport.h"
#include "ModalBoxes.h"
#include "TestSupport.h"
#include "app/Connectivity.h"
#include "app/gui/Menu.h"
#include "app/shell/gui/Application.h"
#include "data/Globals.h"
#include "ui/prefs/gui/PrefsDialog.h"
#include "ui/reference/AboutTexts.h"
#include "ui/reference/gui/AboutDialog.h"
#include "ui/reference/gui/HelpWindow.h"
#include "ui/reference/gui/NamingWindow.h"
#include "ui/start/gui/StartWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using TestSupport::activate;
using TestSupport::closeAbout;
using connectivity::Interface;

// Receives the pages the program asks the browser to open.
class Browser : public QObject
{
    Q_OBJECT

public:
    // Every page handed to open, in order; each web-page row clears it before running its command.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestAppCommands : public QObject
{
    Q_OBJECT

private:
    // Configuration folder of the application, shared by every test because it lives as long as
    // the test object.
    QTemporaryDir config_;
    Browser browser_;

private slots:
    void initTestCase()
    {
        TestSupport::setUpApplication(config_.path());
        // Pages opened through QDesktopServices with https reach browser_.open instead of a
        // browser; cleanupTestCase removes the handler again.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser_, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    void applicationItemsAreAlwaysEnabled()
    {
        const QStringList items{"AppleAboutOrvantorsChallenge", "EditOrvantorsChallengePreferences",
                                "EditOrvantorsChallengeScores", "ReferenceGoToPeriodicTable",
                                "ReferenceNamingIons", "HelpOrvantorsChallengeHelp",
                                "HelpVisitVantorelWebsite", "HelpCheckForUpdates"};
        // Checked over both the start window and the help window, so the result does not depend on
        // which window is in front.
        QList<QWidget *> fronts{startWindow(), helpWindow()};
        for (QWidget *w : fronts) {
            activate(w);
            Menu::update();
            for (const QString &name : items)
                QVERIFY2(Menu::item(name)->isEnabled(), qPrintable(name));
            // And each is handled by the application object.
        }
        // Only these three are run: each opens a window, which is closed below; the web commands
        // have their own test.
        for (const QString &name : {QStringLiteral("EditOrvantorsChallengePreferences"),
                                    QStringLiteral("EditOrvantorsChallengeScores"),
                                    QStringLiteral("ReferenceNamingIons")})
            QVERIFY(orvantor::App().menuAction(name));
        // Preferences opened its window (no lock is set), which is modal.
        QPointer<PrefsDialog> preferences = prefsDialog();
        QVERIFY(preferences->isVisible());
        preferences->close();
        // Waits until the QPointer turns null, that is until the dialog is deleted and not merely
        // hidden.
        QTRY_VERIFY(!preferences);
        namingWindow()->close();
        helpWindow()->close();
    }

    void aboutShowsTheHiddenTextWhileCtrlOrAltIsHeld_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("hidden");
        // The modifiers go in as int; only rows holding Ctrl or Alt expect the hidden text, and
        // Shift alone does not count.
        QTest::newRow("no key") << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl") << int(Qt::ControlModifier) << true;
        QTest::newRow("Alt") << int(Qt::AltModifier) << true;
        QTest::newRow("both") << int(Qt::ControlModifier | Qt::AltModifier) << true;
        QTest::newRow("Shift") << int(Qt::ShiftModifier) << false;
    }
    void aboutShowsTheHiddenTextWhileCtrlOrAltIsHeld()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, hidden);
        // The application reads the held keys through this function, so each row sets them without
        // pressing any key.
        orvantor::App().keyboardModifiers = [modifiers] { return Qt::KeyboardModifiers(modifiers); };
        activate(startWindow());
        QVERIFY(Menu::dispatch("AppleAboutOrvantorsChallenge"));
        AboutDialog *box = aboutDialog();
        QVERIFY(box->isVisible());
        if (hidden)
            QCOMPARE(box->StaticText3()->text(), QStringLiteral("Hlc mtjgxyqo txjk, gldb!"));
        else
            QCOMPARE(box->StaticText3()->text(), about::versionText());
        QCOMPARE(about::versionText().section(QLatin1Char('\n'), 0, 0), QStringLiteral("version 1.6.1"));
        // The keys are read when the command runs, also for an open box.
        orvantor::App().keyboardModifiers = [] { return Qt::KeyboardModifiers(Qt::ControlModifier); };
        QVERIFY(Menu::dispatch("AppleAboutOrvantorsChallenge"));
        // The second dispatch reuses the box already open and only changes its text.
        QCOMPARE(aboutDialog(), box);
        QCOMPARE(box->StaticText3()->text(), QStringLiteral("Hlc mtjgxyqo txjk, gldb!"));
        closeAbout();
        // Back to no keys held, for the rows and tests that follow.
        orvantor::App().keyboardModifiers = [] { return Qt::KeyboardModifiers(); };
    }

    void webPagesNeedAConnection_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<QString>("message");
        // page is what browser_ should receive (empty for nothing), browser false makes the opener
        // refuse, message is the one message expected (empty for none).
        QTest::newRow("web site")
            << "HelpVisitVantorelWebsite" << true << "https://vantorel.example/" << true << "";
        QTest::newRow("updates")
            << "HelpCheckForUpdates" << true << "https://vantorel.example/downloads/" << true << "";
        QTest::newRow("web site, offline")
            << "HelpVisitVantorelWebsite" << false << "" << true
            << "You need to be connected to the internet to visit Vantorel' website.";
        QTest::newRow("updates, offline")
            << "HelpCheckForUpdates" << false << "" << true
            << "You need to be connected to the internet to check for updates.";
        QTest::newRow("web site, no browser")
            << "HelpVisitVantorelWebsite" << true << "" << false
            << "Orvantor's Challenge could not open a web browser to visit Vantorel' website.\n\n"
               "Please visit https://vantorel.example/ in your web browser.";
        QTest::newRow("updates, no browser")
            << "HelpCheckForUpdates" << true << "" << false
            << "Orvantor's Challenge could not open a web browser to check for updates.\n\n"
               "Please visit https://vantorel.example/downloads/ in your web browser.";
    }
    void webPagesNeedAConnection()
    {
        QFETCH(QString, item);
        QFETCH(bool, connected);
        QFETCH(QString, page);
        QFETCH(bool, browser);
        QFETCH(QString, message);
        // Only the connected rows add a second interface; the offline rows rely on the first one
        // alone not counting as a connection.
        orvantor::App().networkInterfaces = [connected] {
            QList<Interface> list{Interface{true, true, true, 1}};
            if (connected)
                list << Interface{true, true, false, 2};
            return list;
        };
        // Without a browser the page cannot be handed on: the system's
        // opener answers false.
        const auto systemOpener = orvantor::App().openUrl;
        QList<QUrl> refused;
        if (!browser)
            orvantor::App().openUrl = [&refused](const QUrl &url) {
                refused << url;
                return false;
            };
        browser_.opened.clear();
        TestSupport::MessageRecorder messages;
        QVERIFY(orvantor::App().menuAction(item));
        // Put back before the comparisons, since a failing QCOMPARE leaves the function and would
        // keep the refusing opener for later rows.
        orvantor::App().openUrl = systemOpener;
        // With the real opener the page comes to browser_ through the URL handler; with the
        // refusing one browser_ gets nothing.
        QCOMPARE(browser_.opened, page.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(page)});
        QCOMPARE(messages.texts, message.isEmpty() ? QStringList{} : QStringList{message});
        // Offline, no browser is even asked.
        QCOMPARE(refused.isEmpty(), connected ? browser : true);
    }

    void helpOpensAtUseAndComesToTheFront()
    {
        activate(startWindow());
        QVERIFY(Menu::dispatch("HelpOrvantorsChallengeHelp"));
        QPointer<HelpWindow> help = helpWindow();
        QTRY_VERIFY(help->isVisible());
        // The first time it opens at the Use tab.
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::Use));
        help->TabPanel1()->setCurrentIndex(HelpWindow::Setup);
        activate(startWindow());
        QVERIFY(Menu::dispatch("HelpOrvantorsChallengeHelp"));
        // Asking again brings the same window forward and keeps the tab that was picked, not Use.
        QCOMPARE(helpWindow(), help.data());
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::Setup));
        help->close();
        QTRY_VERIFY(!help);
    }

    void messageBoxesShowTheText()
    {
        // Messages::show now goes to modal boxes, whose texts and formats the ModalBoxes object
        // records.
        orvantor::installMessageBoxes();
        ModalBoxes boxes;
        Messages::show(QStringLiteral("Sorry (Error #9)"));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Sorry (Error #9)")});
        // A message may carry a user's file name: never read as markup.
        Messages::show(QStringLiteral("Could not write <b>scores</b>.txt"));
        QCOMPARE(boxes.texts.last(), QStringLiteral("Could not write <b>scores</b>.txt"));
        QCOMPARE(boxes.formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));
        // Clears the handler so later tests show no boxes.
        Messages::setHandler({});
    }
};

// Runs every private slot in order, each test fed by the rows of its _data slot.
QTEST_MAIN(TestAppCommands)
#include "tst_appcommands.moc"
