#include "../../app/StorageTestHelpers.h"

#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "data/Globals.h"
#include "platform/FileTypes.h"
#include "ui/scores/ScoreExport.h"

#include <QDir>
#include <QLocale>
#include <QtTest>

using namespace scores;

namespace {

const QString Lozenge = QStringLiteral("\u25CA");
const QByteArray Heading = "Index\tName\tChallenge\tDate and Time\tCorrect Answers\tTotal Questions\t"
                           "Percent Correct\tElapsed Time (sec)\r";

// The export of tests/fixtures/scores_window.txt, byte for byte.
const QByteArray FixtureExport = Heading
    + "1\tTeam Red\tScribe\t1/2/26 9:00 AM\t7\t10\t0.7\t45\r"
      "2\tRedwood\tBlacksmith\t1/2/26 9:05 AM\t2\t3\t0.666666666666667\t45.5\r"
      "012\tZo\xC3\xAB\tOrvantor\t1/3/26 10:15 AM\t10\t10\t1\t120\r"
      "12\tTEAM RED\tUnknown\t1/3/26 10:20 AM\t8\t10\t0.8\t99\r"
      "99\tAnn\tApprentice\t1/4/26 8:00 AM\t0\t0\t\t60\r"
      "100\tBob\tApothecary\t1/4/26 8:30 AM\tx\ty\t\t0\r"
      "1234567\tCy\tJourneyman\t1/5/26 1:00 PM\t15\t15\t1\t45\r"
      "\tDan\tScribe\t1/5/26 2:00 PM\t5\t10\t0.5\t30\r"
      "14\t?ukasz\tBlacksmith\t1/6/26 9:00 AM\t9\t10\t0.9\t50\r";

QString line(const QString &name, const QString &challenge = QStringLiteral("7"),
             const QString &score = QStringLiteral("12/15"), const QString &ms = QStringLiteral("45000"))
{
    return QStringList{QStringLiteral("3"), name, challenge, QStringLiteral("1/2/26 9:00 AM"), score, ms}
        .join(Lozenge);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// The tab-separated export of the score file: its bytes, and a file that
// is written whole or not at all.
class TestScoreExport : public QObject
{
    Q_OBJECT

private:
    // How the export names the file.
    static constexpr int Direct = 0, FileLink = 1, FolderLink = 2, DotDot = 3;
    std::unique_ptr<ConfigHome> home_;
    QByteArray fixture_;

    QString target(const QString &name = QStringLiteral("listing.txt")) const
    {
        return home_->path() + QLatin1Char('/') + name;
    }

private slots:
    void init()
    {
        Globals::resetToInitialState();
        Globals::specialChar = Lozenge;
        home_ = std::make_unique<ConfigHome>();
        fixture_ = fixtureBytes(QStringLiteral("scores_window.txt"));
        home_->write(ScoreFileName, fixture_);
    }
    void cleanup()
    {
        home_.reset();
        Globals::resetToInitialState();
    }

    void exportOfTheFixture()
    {
        QCOMPARE(exportScoreFile(target(), QStringLiteral("BOBO")), ExportOutcome::Written);
        QCOMPARE(QFile(target()).size(), FixtureExport.size());
        QFile file(target());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), FixtureExport);
        // The score file is read, not changed.
        QCOMPARE(home_->read(ScoreFileName), fixture_);
    }

    void exportOfAHeaderOnlyFile()
    {
        home_->write(ScoreFileName, "Orvantor's Challege Score File.  Do not edit.\r");
        QCOMPARE(exportScoreFile(target(), QStringLiteral("BOBO")), ExportOutcome::Written);
        QFile file(target());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Heading);
        QCOMPARE(exportText(QStringList(), Lozenge), Heading);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("12 of 15") << line("Ann") << QByteArray("3\tAnn\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("15 of 15") << line("Ann", "1", "15/15")
                                  << QByteArray("3\tAnn\tScribe\t1/2/26 9:00 AM\t15\t15\t1\t45");
        QTest::newRow("challenge 4") << line("Ann", "4") << QByteArray("3\tAnn\tUnknown\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("challenge 01") << line("Ann", "01") << QByteArray("3\tAnn\tUnknown\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("no challenge") << line("Ann", "") << QByteArray("3\tAnn\tUnknown\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("no slash") << line("Ann", "7", "12") << QByteArray("3\tAnn\tBlacksmith\t1/2/26 9:00 AM\t12\t\t\t45");
        QTest::newRow("two slashes") << line("Ann", "7", "3/4/5") << QByteArray("3\tAnn\tBlacksmith\t1/2/26 9:00 AM\t3\t4\t0.75\t45");
        QTest::newRow("total 0") << line("Ann", "7", "5/0") << QByteArray("3\tAnn\tBlacksmith\t1/2/26 9:00 AM\t5\t0\t\t45");
        QTest::newRow("not numbers") << line("Ann", "7", "a/b", "c")
                                     << QByteArray("3\tAnn\tBlacksmith\t1/2/26 9:00 AM\ta\tb\t\t0");
        QTest::newRow("missing fields") << QStringLiteral("7") << QByteArray("7\t\tUnknown\t\t\t\t\t0");
        QTest::newRow("fields beyond six") << line("Ann") + Lozenge + "extra"
                                           << QByteArray("3\tAnn\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        // Names that would split the row or run as a formula.
        QTest::newRow("tab in a name") << line("Ann\tLee") << QByteArray("3\tAnn Lee\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("CR in a name") << line("Ann\rLee") << QByteArray("3\tAnn Lee\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("LF in a name") << line("Ann\nLee") << QByteArray("3\tAnn Lee\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("=1+1") << line("=1+1") << QByteArray("3\t'=1+1\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("+") << line("+Ann") << QByteArray("3\t'+Ann\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("-") << line("-Ann") << QByteArray("3\t'-Ann\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("@") << line("@SUM(A1)") << QByteArray("3\t'@SUM(A1)\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("= inside") << line("Ann=1") << QByteArray("3\tAnn=1\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
        QTest::newRow("letters beyond ASCII")
            << line(QStringLiteral("Zo\u00EB \u0141ukasz \u674E"))
            << QByteArray("3\tZo\xC3\xAB \xC5\x81ukasz \xE6\x9D\x8E\tBlacksmith\t1/2/26 9:00 AM\t12\t15\t0.8\t45");
    }
    void rows()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, row);
        QCOMPARE(exportText(QStringList{line}, Lozenge), Heading + row + '\r');
    }

    void anExistingFileIsReplaced()
    {
        {
            QFile old(target());
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(50000, 'x'));
        }
        QCOMPARE(exportScoreFile(target(), QStringLiteral("XCEL")), ExportOutcome::Written);
        QFile file(target());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), FixtureExport);
        QCOMPARE(filesIn(home_->path()), QStringList{"listing.txt"});
        const std::optional<FileTypes::FileType> codes = FileTypes::typeAndCreator(target());
        if (codes)
            QCOMPARE(*codes, (FileTypes::FileType{QStringLiteral("TEXT"), QStringLiteral("XCEL")}));
    }

    // An export killed before its rename left its temporary file beside the
    // target: the next export to that place removes it, and nothing else.
    void leftoverOfAKilledExportGoes()
    {
        const QString leftover = target(QStringLiteral("listing.txt.orvantor-temp-2147483647-0"));
        const QStringList others{target(QStringLiteral("listing.txt.bak")),
                                 target(QStringLiteral("other.txt.orvantor-temp-2147483647-0"))};
        for (const QString &path : QStringList{leftover} + others) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("1\tAnn\r");
        }
        QCOMPARE(exportScoreFile(target(), QStringLiteral("BOBO")), ExportOutcome::Written);
        QVERIFY(!QFile::exists(leftover));
        for (const QString &path : others)
            QVERIFY(QFile::exists(path));
    }

    void exportTypes_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("creator");
        QTest::newRow("0") << 0 << "AppleWorks/ClarisWorks" << "BOBO";
        QTest::newRow("1") << 1 << "Microsoft Excel" << "XCEL";
        QTest::newRow("2") << 2 << "BBEdit" << "R*ch";
        QTest::newRow("3") << 3 << "TextWrangler" << "!Rch";
    }
    void exportTypes()
    {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(QString, creator);
        QCOMPARE(scores::exportTypes().size(), 4);
        QCOMPARE(scores::exportTypes().at(item).caption, caption);
        QCOMPARE(scores::exportTypes().at(item).creator, creator);
        QCOMPARE(exportScoreFile(target(), creator), ExportOutcome::Written);
        const std::optional<FileTypes::FileType> codes = FileTypes::typeAndCreator(target());
        if (!codes)
            QSKIP("this file system keeps no extended attributes");
        QCOMPARE(*codes, (FileTypes::FileType{QStringLiteral("TEXT"), creator}));
    }

    void filesThatAreNeverReplaced_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("via");          // Direct, FileLink, FolderLink, DotDot
        QTest::addColumn<bool>("earlierFile"); // the earlier preferences file is there
        const QString temporary = QStringLiteral(".orvantor-temp-2147483647-0");
        QTest::newRow("score file") << ScoreFileName << Direct << true;
        QTest::newRow("its temporary file") << ScoreFileName + "-temp" << Direct << true;
        QTest::newRow("preferences file") << PreferencesFileName << Direct << true;
        QTest::newRow("a link to the score file") << ScoreFileName << FileLink << true;
        QTest::newRow("earlier preferences file") << LegacyFileName << Direct << true;
        QTest::newRow("a link to the earlier preferences file") << LegacyFileName << FileLink << true;
        QTest::newRow("where the earlier preferences file would be") << LegacyFileName << Direct << false;
        QTest::newRow("a link to where it would be") << LegacyFileName << FileLink << false;
        QTest::newRow("through a link to the folder, where it would be") << LegacyFileName << FolderLink << false;
        QTest::newRow("by a path with .. in it") << LegacyFileName << DotDot << true;
        QTest::newRow("a rewrite's temporary name of the preferences file")
            << PreferencesFileName + temporary << Direct << true;
        QTest::newRow("a rewrite's temporary name of the score file") << ScoreFileName + temporary << Direct << true;
    }
    void filesThatAreNeverReplaced()
    {
        QFETCH(QString, name);
        QFETCH(int, via);
        QFETCH(bool, earlierFile);
        home_->write(PreferencesFileName, "prefs\r");
        home_->write(ScoreFileName + "-temp", "temp\r");
        if (earlierFile)
            home_->write(LegacyFileName, "earlier\r");
        QString path = home_->file(name);
        if (via == FileLink) {
            path = target(QStringLiteral("link.txt"));
            QVERIFY(QFile::link(home_->file(name), path));
        } else if (via == FolderLink) {
            QVERIFY(QFile::link(home_->folder(), target(QStringLiteral("alias"))));
            path = target(QStringLiteral("alias/") + name);
        } else if (via == DotDot) {
            path = home_->folder() + QStringLiteral("/../orvantor/") + name;
        }
        QCOMPARE(exportScoreFile(path, QStringLiteral("BOBO")), ExportOutcome::ProtectedTarget);
        QCOMPARE(home_->read(ScoreFileName), fixture_);
        QCOMPARE(home_->read(PreferencesFileName), QByteArray("prefs\r"));
        QCOMPARE(home_->read(ScoreFileName + "-temp"), QByteArray("temp\r"));
        QCOMPARE(QFile::exists(home_->file(LegacyFileName)), earlierFile);
        if (earlierFile)
            QCOMPARE(home_->read(LegacyFileName), QByteArray("earlier\r"));
        QCOMPARE(exportMessage(ExportOutcome::ProtectedTarget, home_->file(ScoreFileName)),
                 QStringLiteral("The scores cannot be exported to \"Orvantor Challenge Scores\": the program "
                                "keeps its scores or its preferences there.  Please choose another name."));
        // Beside them, in the same folder, is fine.
        QCOMPARE(exportScoreFile(home_->file("listing.txt"), QStringLiteral("BOBO")), ExportOutcome::Written);
    }

    // A kept file that is a link (to a folder of dotfiles, say): the place
    // it leads to, and a rewrite's temporary name there, are refused too,
    // also when nothing is there yet; another name there is written.
    void keptFilesThatAreLinks_data()
    {
        QTest::addColumn<QString>("name"); // in the folder the links lead to
        QTest::addColumn<bool>("refused");
        QTest::newRow("the preferences file a link leads to") << "real prefs" << true;
        QTest::newRow("a rewrite's temporary name beside it")
            << "real prefs.orvantor-temp-2147483647-0" << true;
        QTest::newRow("where a dangling link of the earlier file leads") << "earlier, not yet" << true;
        QTest::newRow("a rewrite's temporary name beside that")
            << "earlier, not yet.orvantor-temp-2147483647-0" << true;
        QTest::newRow("another name there") << "listing.txt" << false;
    }
    void keptFilesThatAreLinks()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        const QString dotfiles = target(QStringLiteral("dotfiles"));
        QVERIFY(QDir().mkpath(dotfiles));
        QFile real(dotfiles + QStringLiteral("/real prefs"));
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.write("prefs\r");
        real.close();
        QVERIFY(QFile::link(real.fileName(), home_->file(PreferencesFileName)));
        QVERIFY(QFile::link(dotfiles + QStringLiteral("/earlier, not yet"), home_->file(LegacyFileName)));
        const QString path = dotfiles + QLatin1Char('/') + name;
        QCOMPARE(exportScoreFile(path, QStringLiteral("BOBO")),
                 refused ? ExportOutcome::ProtectedTarget : ExportOutcome::Written);
        QCOMPARE(QFile::exists(path), !refused || name == QLatin1String("real prefs"));
        QCOMPARE(home_->read(PreferencesFileName), QByteArray("prefs\r"));
        QVERIFY(!QFile::exists(home_->file(LegacyFileName)));
        // The earlier file's link itself is refused as well.
        QCOMPARE(exportScoreFile(home_->file(LegacyFileName), QStringLiteral("BOBO")),
                 ExportOutcome::ProtectedTarget);
    }

    // The preferences folder mounted a second time elsewhere (mount --bind):
    // no link leads from the second path to the folder, yet a kept file,
    // there or not, and a rewrite's temporary name beside one are refused
    // through it, and a file of another name is written.
    void keptFilesThroughASecondMount_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("earlierFile"); // the earlier preferences file is there
        const QString temporary = QStringLiteral(".orvantor-temp-2147483647-0");
        QTest::newRow("score file") << ScoreFileName << true;
        QTest::newRow("earlier preferences file") << LegacyFileName << true;
        QTest::newRow("where the earlier preferences file would be") << LegacyFileName << false;
        QTest::newRow("where the score file's temporary file would be") << ScoreFileName + "-temp" << true;
        QTest::newRow("a rewrite's temporary name of the preferences file")
            << PreferencesFileName + temporary << true;
        QTest::newRow("a rewrite's temporary name of the earlier file, not there") << LegacyFileName + temporary
                                                                                     << false;
    }
    void keptFilesThroughASecondMount()
    {
        QFETCH(QString, name);
        QFETCH(bool, earlierFile);
        home_->write(PreferencesFileName, "prefs\r");
        if (earlierFile)
            home_->write(LegacyFileName, "earlier\r");
        const QStringList before = filesIn(home_->folder());
        const QString second = target(QStringLiteral("second"));
        QVERIFY(QDir().mkpath(second));
        const int status = inChild([&] {
            if (!ownMountNamespace() || !bindMount(home_->folder(), second))
                return 2;
            if (exportScoreFile(second + QLatin1Char('/') + name, QStringLiteral("BOBO"))
                != ExportOutcome::ProtectedTarget)
                return 1;
            return exportScoreFile(second + QStringLiteral("/listing.txt"), QStringLiteral("BOBO"))
                           == ExportOutcome::Written
                       ? 0
                       : 3;
        });
        if (status == 2)
            QSKIP("this system lets no child process mount a folder a second time");
        QCOMPARE(status, 0);
        QStringList after = filesIn(home_->folder());
        QVERIFY(after.removeOne(QStringLiteral("listing.txt")));
        QCOMPARE(after, before);
        QCOMPARE(home_->read(ScoreFileName), fixture_);
        QCOMPARE(home_->read(PreferencesFileName), QByteArray("prefs\r"));
        if (earlierFile)
            QCOMPARE(home_->read(LegacyFileName), QByteArray("earlier\r"));
    }

    void unreadableScoreFileWritesNothing()
    {
        QFile::remove(home_->file(ScoreFileName));
        QCOMPARE(exportScoreFile(target(), QStringLiteral("BOBO")), ExportOutcome::ScoreFileUnreadable);
        QVERIFY(!QFile::exists(target()));
        QCOMPARE(exportMessage(ExportOutcome::ScoreFileUnreadable, target()),
                 QStringLiteral("Sorry, the scores could not be exported because the score file could "
                                "not be read.  Nothing was written."));
    }

    void failedWriteLeavesNoPartialFile_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("existing");
        QTest::newRow("folder that cannot be written") << false << false;
        QTest::newRow("folder that cannot be written, file there") << false << true;
        QTest::newRow("full disk") << true << false;
        QTest::newRow("full disk, file there") << true << true;
    }
    void failedWriteLeavesNoPartialFile()
    {
        QFETCH(bool, fullDisk);
        QFETCH(bool, existing);
        const QString folder = home_->path() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/listing.txt");
        if (existing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old listing\r");
        }
        {
            std::optional<FileSizeLimit> limit;
            std::optional<Immutable> frozen;
            if (fullDisk)
                limit.emplace(100);
            else
                frozen.emplace(folder);
            if ((limit && !limit->ok()) || (frozen && !frozen->ok()))
                QSKIP("this system cannot stand in for the failure");
            QCOMPARE(exportScoreFile(path, QStringLiteral("BOBO")), ExportOutcome::NotWritten);
        }
        QCOMPARE(filesIn(folder), existing ? QStringList{"listing.txt"} : QStringList{});
        if (existing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old listing\r"));
        }
        QCOMPARE(home_->read(ScoreFileName), fixture_);
        QCOMPARE(exportMessage(ExportOutcome::NotWritten, path),
                 QStringLiteral("Sorry, the scores could not be exported to \"listing.txt\".  The folder "
                                "cannot be written to or the disk is full.  Nothing was written there."));
    }

    void suggestedName()
    {
        const QDate date(2026, 3, 4);
        QString shortDate = QLocale().toString(date, QLocale::ShortFormat);
        shortDate.replace(QLatin1Char('/'), QLatin1Char('-'));
        QCOMPARE(exportFileName(date), "Orvantor's Challenge Scores [" + shortDate + "].txt");
        QVERIFY(!exportFileName(date).contains(QLatin1Char('/')));
    }
};

QTEST_GUILESS_MAIN(TestScoreExport)
#include "tst_scoreexport.moc"
