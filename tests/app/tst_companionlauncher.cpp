/*
 * Tests the launcher's search for the companion program: a name test, then the program's own
 * folder, then ~/Applications, then a remembered location stored in encoded form, and last a file
 * chosen by the user. Each test builds fake programs under a fresh temporary tree and calls
 * launchPeriodicTable with an Environment whose callbacks read this object's fields. That way a
 * test sets the alternate key and the chooser's answer, and counts preference saves. A launch is
 * seen only through the marker file, and messages through MessageRecorder.
 */
#include "TestSupport.h"
#include "app/CompanionLauncher.h"
#include "data/Globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each fake companion is a shell script that writes its own name into a
// marker file when it runs, so a test can tell which one was launched.
class TestCompanionLauncher : public QObject
{
    Q_OBJECT

private:
    // Made anew in init and deleted in cleanup, so every test function starts from an empty tree
    // with no marker and no programs.
    QTemporaryDir *dir_ = nullptr;
    QString own_;
    QString apps_;
    QString marker_;
    // These three are read by the callbacks built in environment(). An empty choice_ stands for a
    // chooser the user cancelled.
    bool alternate_ = false;
    std::optional<QString> choice_;
    int saves_ = 0;

    // Returns the full path, or an empty string when the file cannot be created. With executable
    // false the owner's execute bit stays off, so the launcher must pass over the file.
    QString makeProgram(const QString &folder, const QString &name, bool executable = true)
    {
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // Written beside the marker and renamed into place, so that the test
        // never reads a marker that is there but not yet written.
        file.write("#!/bin/sh\necho \"" + name.toUtf8() + "\" > \"" + marker_.toUtf8()
                   + ".part\" && mv \"" + marker_.toUtf8() + ".part\" \"" + marker_.toUtf8()
                   + "\"\n");
        file.close();
        // Only owner bits are set; the execute bit is what the launcher checks.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
        return path;
    }

    // The lambdas capture this and read the fields when called, not when built. launch is left at
    // whatever Environment holds by default; failuresEndInOneErrorMessage replaces it.
    companion::Environment environment()
    {
        companion::Environment env;
        env.ownFolder = own_;
        env.alternateKeyDown = [this] { return alternate_; };
        env.chooseFile = [this] { return choice_; };
        env.savePreferences = [this] { ++saves_; };
        return env;
    }

    // The name the launched companion wrote, waiting for it to run.
    QString launched()
    {
        QFile file(marker_);
        // This waits up to 200 × 25 ms, about five seconds, for the script to run. If the marker
        // never appears, open fails and the empty string makes the comparison fail with a readable
        // value.
        for (int i = 0; i < 200 && !file.exists(); ++i)
            QTest::qWait(25);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll()).trimmed();
    }

    // True when nothing was launched (given a moment to run).
    bool nothingLaunched()
    {
        // A fixed 150 ms pause, so this proves only that no launch happened quickly.
        QTest::qWait(150);
        return !QFile::exists(marker_);
    }

private slots:
    void init()
    {
        Globals::resetToInitialState();
        dir_ = new QTemporaryDir;
        own_ = dir_->filePath(QStringLiteral("program"));
        QDir().mkpath(own_);
        // ~/Applications of a home of the test's own.
        const QString home = dir_->filePath(QStringLiteral("home"));
        QDir().mkpath(home);
        // Pointing HOME here makes ~/Applications resolve inside the temporary tree. The next init
        // sets it again.
        qputenv("HOME", QFile::encodeName(home));
        apps_ = home + QStringLiteral("/Applications");
        marker_ = dir_->filePath(QStringLiteral("launched"));
        alternate_ = false;
        choice_.reset();
        saves_ = 0;
    }
    void cleanup()
    {
        delete dir_;
        dir_ = nullptr;
        Globals::resetToInitialState();
    }

    void nameTest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passes");
        // The rows show the rule: the name must begin with the full prefix and end in ".app", in
        // any letter case. A shortened prefix or text before it fails.
        QTest::newRow("prefix and suffix") << "Quorvelantrixa.app" << true;
        QTest::newRow("more between, other case") << "quorvelantrixa Trial 2.APP" << true;
        QTest::newRow("other name") << "Periodic Table.app" << false;
        QTest::newRow("no suffix") << "Quorvelantrixa" << false;
        QTest::newRow("too short") << "Quorvelan.app" << false;
        QTest::newRow("prefix later") << "My Quorvelantrixa.app" << false;
    }
    void nameTest()
    {
        QFETCH(QString, name);
        QFETCH(bool, passes);
        QCOMPARE(companion::nameTest(name), passes);
    }

    void ownFolderComesBeforeApplications()
    {
        // A match also waits in ~/Applications, so the result shows that the own folder is
        // searched first.
        makeProgram(own_, QStringLiteral("Quorvelantrixa.app"));
        makeProgram(apps_, QStringLiteral("Quorvelantrixa Pro.app"));
        TestSupport::MessageRecorder messages;
        companion::launchPeriodicTable(environment());
        QCOMPARE(launched(), QStringLiteral("Quorvelantrixa.app"));
        QVERIFY(messages.texts.isEmpty());
    }

    void applicationsFolderByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact") << "Quorvelantrixa.app" << true;
        QTest::newRow("lower case with more") << "quorvelantrixa trial.app" << true;
        QTest::newRow("another name") << "PeriodicTable.app" << false;
    }
    void applicationsFolderByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        makeProgram(apps_, name);
        TestSupport::MessageRecorder messages;
        companion::launchPeriodicTable(environment());
        if (found) {
            QCOMPARE(launched(), name);
            QVERIFY(messages.texts.isEmpty());
        } else {
            // With choice_ empty the chooser returns nothing, yet the first message is still the
            // prompt to locate the program.
            QVERIFY(nothingLaunched());
            QCOMPARE(messages.texts.value(0), companion::locateMessage());
        }
    }

    void theLaterOfTwoIsLaunched()
    {
        // Both names pass the test; the one sorting later ("B" after "A") is the one started.
        makeProgram(own_, QStringLiteral("Quorvelantrixa A.app"));
        makeProgram(own_, QStringLiteral("Quorvelantrixa B.app"));
        companion::launchPeriodicTable(environment());
        QCOMPARE(launched(), QStringLiteral("Quorvelantrixa B.app"));
    }

    void linksAndExecutables()
    {
        // A link with the companion's name to a program elsewhere is found;
        // a file that cannot run and a broken link are not.
        const QString elsewhere = makeProgram(dir_->filePath(QStringLiteral("opt")), QStringLiteral("quorv"));
        // The matching names "Z" and "ZZ" sort after "Link". The link is still chosen, so the
        // unrunnable file and the broken link were skipped. findIn returns the link's own path,
        // while the script that runs is its target, which writes "quorv".
        QVERIFY(QFile::link(elsewhere, own_ + QStringLiteral("/Quorvelantrixa Link.app")));
        makeProgram(own_, QStringLiteral("Quorvelantrixa Z.app"), false);
        QVERIFY(QFile::link(dir_->filePath(QStringLiteral("gone")),
                            own_ + QStringLiteral("/Quorvelantrixa ZZ.app")));
        QCOMPARE(QFileInfo(companion::findIn(own_)).fileName(), QStringLiteral("Quorvelantrixa Link.app"));
        companion::launchPeriodicTable(environment());
        QCOMPARE(launched(), QStringLiteral("quorv"));
    }

    void missingApplicationsFolderIsEmpty()
    {
        // Nothing creates this folder until makeProgram does, so here findIn must cope with a path
        // that does not exist.
        QVERIFY(!QFileInfo::exists(apps_));
        QVERIFY(companion::findIn(apps_).isEmpty());
    }

    void rememberedLocationIsUsedLast()
    {
        // The name "anything" fails the name test, so a remembered location is used without that
        // test.
        const QString program = makeProgram(dir_->filePath(QStringLiteral("elsewhere")), QStringLiteral("anything"));
        QString stored = companion::encodeLocation(program, own_);
        // Dropping the trailing padding matches what the preferences file gives back, and
        // resolveLocation must still decode the result.
        while (stored.endsWith(QLatin1Char('=')))
            stored.chop(1); // the preferences reader cuts a value at its first "="
        Globals::prefPeriodicTablePath = stored;
        QCOMPARE(companion::resolveLocation(stored, own_), QFileInfo(program).absoluteFilePath());
        TestSupport::MessageRecorder messages;
        companion::launchPeriodicTable(environment());
        QCOMPARE(launched(), QStringLiteral("anything"));
        QVERIFY(messages.texts.isEmpty());
    }

    void deletedRememberedLocationAsksToLocate()
    {
        const QString program = makeProgram(dir_->filePath(QStringLiteral("elsewhere")), QStringLiteral("Quorvelantrixa.app"));
        Globals::prefPeriodicTablePath = companion::encodeLocation(program, own_);
        // The remembered location now names no file, so it resolves to nothing and the launcher
        // falls through to asking.
        QFile::remove(program);
        TestSupport::MessageRecorder messages;
        companion::launchPeriodicTable(environment()); // cancelled: no choice
        QCOMPARE(messages.texts,
                 (QStringList{companion::locateMessage(), companion::cancelledMessage()}));
        QVERIFY(nothingLaunched());
    }

    void alternateKeyLinksWithoutLaunching()
    {
        // A matching program sits in the own folder, but the alternate key skips the search. The
        // launcher asks for a file, stores the chosen path, saves once and launches nothing.
        makeProgram(own_, QStringLiteral("Quorvelantrixa.app"));
        const QString old = makeProgram(dir_->filePath(QStringLiteral("old")), QStringLiteral("Quorvelantrixa Old.app"));
        Globals::prefPeriodicTablePath = companion::encodeLocation(old, own_);
        const QString chosen =
            makeProgram(dir_->filePath(QStringLiteral("new place")), QStringLiteral("Quorvelantrixa New.app"));
        alternate_ = true;
        choice_ = chosen;
        TestSupport::MessageRecorder messages;
        companion::launchPeriodicTable(environment());
        QCOMPARE(messages.texts, (QStringList{companion::locateMessage(), companion::LinkedMessage}));
        QCOMPARE(saves_, 1);
        QCOMPARE(companion::resolveLocation(Globals::prefPeriodicTablePath, own_), chosen);
        QVERIFY(nothingLaunched());

        // The next request finds the chosen one only after the folders.
        alternate_ = false;
        // With the own folder emptied and ~/Applications empty, only the newly remembered location
        // is left to launch.
        QFile::remove(own_ + QStringLiteral("/Quorvelantrixa.app"));
        companion::launchPeriodicTable(environment());
        QCOMPARE(launched(), QStringLiteral("Quorvelantrixa New.app"));
    }

    void cancelAndWrongChoiceChangeNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("not the companion") << false;
    }
    void cancelAndWrongChoiceChangeNothing()
    {
        QFETCH(bool, cancel);
        // An arbitrary stored value that resolves to no file. It must survive both failures
        // unchanged.
        Globals::prefPeriodicTablePath = QStringLiteral("c29tZXdoZXJl");
        if (!cancel)
            choice_ = makeProgram(dir_->filePath(QStringLiteral("docs")), QStringLiteral("Notes.txt"));
        TestSupport::MessageRecorder messages;
        companion::launchPeriodicTable(environment());
        QCOMPARE(messages.texts.value(0), companion::locateMessage());
        QCOMPARE(messages.texts.value(1),
                 cancel ? companion::cancelledMessage() : companion::wrongChoiceMessage());
        QCOMPARE(messages.texts.size(), 2);
        QCOMPARE(Globals::prefPeriodicTablePath, QStringLiteral("c29tZXdoZXJl"));
        // No save happens when nothing new was linked.
        QCOMPARE(saves_, 0);
    }

    void storedLocationIsOneLine()
    {
        const QString deep = dir_->filePath(QStringLiteral(
            "a rather long folder name/that goes on and on/and on further still/Quorvelantrixa.app"));
        const QString stored = companion::encodeLocation(deep, own_);
        // The value is longer than 76 characters, the width at which line-wrapped encodings break
        // lines. It must stay one line to fit the line-based preferences file.
        QVERIFY(stored.size() > 76);
        QVERIFY(!stored.contains(QLatin1Char('\n')) && !stored.contains(QLatin1Char('\r')));
        QDir().mkpath(QFileInfo(deep).path());
        // The file is created because a location resolves only to a file that exists, as the
        // deleted-location test shows.
        QFile(deep).open(QIODevice::WriteOnly);
        QCOMPARE(companion::resolveLocation(stored, own_), deep);
    }

    void failuresEndInOneErrorMessage()
    {
        // The program's own folder is a file: it cannot be listed.
        const QString notAFolder = makeProgram(dir_->path(), QStringLiteral("plain"));
        auto env = environment();
        env.ownFolder = notAFolder;
        TestSupport::MessageRecorder messages;
        companion::launchPeriodicTable(env);
        // Listing the folder fails, and that ends in the single error message, with no prompt to
        // locate the program.
        QCOMPARE(messages.texts, QStringList{companion::errorMessage()});

        // A companion that cannot be started.
        makeProgram(own_, QStringLiteral("Quorvelantrixa.app"));
        env = environment();
        // A launch callback returning false stands for a start that failed after the program was
        // found.
        env.launch = [](const QString &) { return false; };
        messages.texts.clear();
        companion::launchPeriodicTable(env);
        QCOMPARE(messages.texts, QStringList{companion::errorMessage()});
    }

    void messagesReadAsWritten()
    {
        const QString alias = QStringLiteral(
            "You may also manually place an alias to Quorvelantrixa in your Orvantor's Challenge "
            "folder using the file manager.");
        // The texts are pinned word for word, including the doubled line break between the two
        // sentences.
        QCOMPARE(companion::locateMessage(),
                 QStringLiteral("Please locate Vantorel' Quorvelantrixa on your computer.\n\n")
                     + alias
                     + QStringLiteral(" If you don't have Quorvelantrixa, download a trial version from "
                                      "https://vantorel.example/"));
        QCOMPARE(companion::cancelledMessage(),
                 QStringLiteral("You didn't select the Quorvelantrixa program.\n\n") + alias);
        QCOMPARE(companion::wrongChoiceMessage(),
                 QStringLiteral("That doesn't appear to be the Quorvelantrixa program.\n\n") + alias);
        QCOMPARE(companion::LinkedMessage,
                 QStringLiteral("Link successful. You can now use the Quorvelantrixa button."));
        QCOMPARE(companion::errorMessage(),
                 QStringLiteral(
                     "Error #065: A problem occurred while trying to locate or launch the "
                     "Quorvelantrixa application.  Check that it is in the same folder as the "
                     "Orvantor's Challenge application.  Try clicking the button again while holding "
                     "down the alt key to manually locate Quorvelantrixa.  This error may also occur "
                     "if you try to run Orvantor's Challenge with a locked startup disk (such as a "
                     "CD)."));
        QCOMPARE(companion::FileTypeName, QStringLiteral("QuorvelantrixaApp"));
    }

    void messagesNameTheLinuxWays()
    {
        QVERIFY(companion::locateMessage().startsWith(
            QStringLiteral("Please locate Vantorel' Quorvelantrixa on your computer.\n\nYou may also")));
        QVERIFY(companion::locateMessage().endsWith(QStringLiteral("download a trial version from https://vantorel.example/")));
        // The wording names the alt key and the file manager rather than other platforms' terms.
        QVERIFY(!companion::errorMessage().contains(QStringLiteral("option")));
        QVERIFY(!companion::cancelledMessage().contains(QStringLiteral("Finder")));
    }
};

// A core application gives qWait its event loop without needing a display.
QTEST_GUILESS_MAIN(TestCompanionLauncher)
#include "tst_companionlauncher.moc"
