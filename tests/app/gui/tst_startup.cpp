#include "GuiTestSupport.h"
#include "ModalBoxes.h"
#include "app/Preferences.h"
#include "app/shell/gui/Application.h"
#include "challenges/blacksmith/IonLookup.h"
#include "data/Globals.h"
#include "ui/reference/gui/HelpWindow.h"
#include "ui/start/gui/StartWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// The program's start in its fixed order: a first start shows the licence
// and greets the new user once; a start after this version wrote its
// preferences does neither.
class TestStartUp : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir config_;
    QTemporaryDir home_;

    static HelpWindow *openHelpWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *help = qobject_cast<HelpWindow *>(w); help && help->isVisible())
                return help;
        }
        return nullptr;
    }

    static void closeHelp()
    {
        QPointer<HelpWindow> help = openHelpWindow();
        if (!help)
            return;
        help->close();
        QTRY_VERIFY(!help);
    }

    // A new run of the program's opening steps in this process.
    static void restart()
    {
        closeHelp();
        Globals::resetToInitialState();
        orvantor::App().open();
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        qputenv("HOME", QFile::encodeName(home_.path()));
        Globals::resetToInitialState();
    }

    void firstStart()
    {
        ModalBoxes boxes;
        orvantor::startUp();
        // The opening steps have run before the start window was acted on.
        QCOMPARE(Globals::specialChar, QString(QChar(0x25CA)));
        QVERIFY(Globals::globalRandom);
        QCOMPARE(Globals::previousQEasy, QList<int>{0});
        QCOMPARE(Globals::previousQWizard, QList<int>{0});
        QVERIFY(!Globals::fileFilledReminder);
        QVERIFY(QFile::exists(orvantor::preferencesFilePath()));
        // The Blacksmith's questions spell through the British table.
        QCOMPARE(blacksmith::britishTranslate(QStringLiteral("hydrogen sulfate")),
                 QStringLiteral("hydrogen sulphate"));

        HelpWindow *help = openHelpWindow();
        QVERIFY(help);
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::License));
        QVERIFY(!Globals::globalOpenToLicense);
        QVERIFY(startWindow()->isVisible());

        // The start window's first activation greets the new user, once.
        TestSupport::activate(startWindow());
        QTRY_COMPARE(boxes.texts, QStringList{StartWindow::welcomeText()});
        QVERIFY(!Globals::isNewUser);
        help->activateWindow();
        QTest::qWait(50);
        TestSupport::activate(startWindow());
        QTest::qWait(100);
        QCOMPARE(boxes.texts.size(), 1);
    }

    void startAfterThisVersionWroteItsPreferences()
    {
        ModalBoxes boxes;
        restart();
        QCOMPARE(Globals::prefLastVersion, QStringLiteral("1.6.1"));
        QVERIFY(!openHelpWindow());
        QVERIFY(!Globals::isNewUser);
        startWindow()->activate();
        QTest::qWait(50);
        QVERIFY(boxes.texts.isEmpty());
    }

    void startAfterAnotherVersion()
    {
        QFile file(orvantor::preferencesFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("prefLastVersion=1.5\r");
        file.close();
        ModalBoxes boxes;
        restart();
        HelpWindow *help = openHelpWindow();
        QVERIFY(help);
        QCOMPARE(help->TabPanel1()->currentIndex(), int(HelpWindow::License));
        QVERIFY(!Globals::isNewUser); // the file was there
        // Rewritten at once: the next start shows nothing.
        restart();
        QVERIFY(!openHelpWindow());
        QVERIFY(boxes.texts.isEmpty());
    }

    // What a rewrite of the program's files left behind when the program was
    // killed goes at the next start; other files of the folder stay.
    void leftoverTemporariesGoAtStartUp()
    {
        const QString folder = QFileInfo(orvantor::preferencesFilePath()).absolutePath();
        const QString gone = QStringLiteral(".orvantor-temp-2147483647-0");
        const QStringList leftovers{QFileInfo(orvantor::preferencesFilePath()).fileName() + gone,
                                    QStringLiteral("Orvantor Challenge Preferences") + gone,
                                    QStringLiteral("Orvantor Challenge Scores") + gone};
        const QStringList others{QStringLiteral("Orvantor Challenge Scores.backup"),
                                 QStringLiteral("Orvantor Challenge Scores-temp"),
                                 QStringLiteral("notes") + gone};
        for (const QString &name : leftovers + others) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x\r");
        }
        ModalBoxes boxes;
        restart();
        for (const QString &name : leftovers)
            QVERIFY2(!QFile::exists(folder + QLatin1Char('/') + name), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(QFile::exists(folder + QLatin1Char('/') + name), qPrintable(name));
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
