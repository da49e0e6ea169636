#include "../../../app/StorageTestHelpers.h"

#include "GuiTestSupport.h"
#include "NextModal.h"
#include "TestSupport.h"
#include "app/Lock.h"
#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "app/gui/Menu.h"
#include "data/Globals.h"
#include "platform/FileTypes.h"
#include "ui/scores/ScoreExport.h"
#include "ui/scores/gui/GeneralDialog.h"
#include "ui/scores/gui/ScoresDialog.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"
#include "ui/widgets/gui/ShadedListbox.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using TestSupport::MessageRecorder;

namespace {

const QByteArray Header = "Orvantor's Challege Score File.  Do not edit.\r";
const QString DeletionFailure = orvantor::scoreDeletionFailureMessage();

// The rows the list shows.
int rowCount(QAbstractItemView *list)
{
    return list->model()->rowCount();
}

// One column's cells, top to bottom.
QStringList column(QAbstractItemView *list, int c)
{
    QStringList cells;
    for (int r = 0; r < rowCount(list); ++r)
        cells << list->model()->index(r, c).data().toString();
    return cells;
}

int alignment(QAbstractItemView *list, int r, int c)
{
    return list->model()->index(r, c).data(Qt::TextAlignmentRole).toInt();
}

void clickHeading(QTreeView *list, int c)
{
    QHeaderView *header = list->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                             header->height() / 2));
}

void selectIndex(QAbstractItemView *list, const QString &index)
{
    for (int r = 0; r < rowCount(list); ++r) {
        if (list->model()->index(r, 0).data().toString() == index) {
            list->setCurrentIndex(list->model()->index(r, 0));
            return;
        }
    }
    QFAIL("no such row");
}

} // namespace

// The scores window and its confirmation dialog as a user drives them:
// opened from the menu, filtered, sorted, a record deleted, the file
// exported, all records deleted.
class TestScoresWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ConfigHome> home_;
    QByteArray fixture_;

    ScoresDialog *openFromMenu()
    {
        Menu::item(QStringLiteral("EditOrvantorsChallengeScores"))->trigger();
        ScoresDialog *w = openScoresDialog();
        if (w)
            TestSupport::activate(w);
        return w;
    }

private slots:
    void init()
    {
        home_ = std::make_unique<ConfigHome>();
        TestSupport::setUpApplication(home_->path());
        orvantor::setDefaultPreferences();
        fixture_ = fixtureBytes(QStringLiteral("scores_window.txt"));
        home_->write(ScoreFileName, fixture_);
        orvantor::loadScores();
    }
    void cleanup()
    {
        ScoresDialog::setSaveDialog(nullptr);
        TestSupport::closeEverything();
        home_.reset();
        Globals::resetToInitialState();
    }

    void opensFromTheMenuWithEveryRecord()
    {
        ScoresDialog *w = openFromMenu();
        QVERIFY(w);
        // Listed before the command returns.
        QCOMPARE(rowCount(w->ListBox1()), 9);
        QCOMPARE(w->windowTitle(), QStringLiteral("Scores Overview"));
        QVERIFY(!w->isModal());
        QCOMPARE(w->centralWidget()->size(), QSize(630, 450));
        QCOMPARE(w->centralWidget()->minimumSize(), QSize(630, 420));
        QCOMPARE(w->centralWidget()->maximumSize(), QSize(2000, 1500));
        QCOMPARE(w->fileSizeField()->text(), QStringLiteral("Total recorded scores: 9"));
        QCOMPARE(w->nameSizeField()->text(), QString());
        QCOMPARE(w->Displaymode, 0);
        QCOMPARE(w->challengeLimitPopup()->currentText(), QStringLiteral("All"));
        QVERIFY(w->ListingText()->isHidden());
        QVERIFY(w->ProgressBar1()->isHidden());
        QVERIFY(w->ExportTypePopup()->isHidden());
        QVERIFY(w->exportLabel()->isHidden());
        QVERIFY(w->Canvas1()->isVisible());
        QCOMPARE(column(w->ListBox1(), 0).first(), QStringLiteral("000001"));
        QCOMPARE(alignment(w->ListBox1(), 0, 1) & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignLeft));
        QCOMPARE(alignment(w->ListBox1(), 0, 0) & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignHCenter));

        // The command again: the same window, its filter kept.
        w->limitField()->setText(QStringLiteral("red"));
        QCOMPARE(openFromMenu(), w);
        QCOMPARE(w->limitField()->text(), QStringLiteral("red"));

        // While a lock is set the open window only comes to the front ...
        Globals::prefPrefPass = QStringLiteral("a lock");
        QCOMPARE(openFromMenu(), w);
        QCOMPARE(rowCount(w->ListBox1()), 3);

        // ... and Close Window closes it; then no window opens without the
        // password.
        QVERIFY(Menu::dispatch(QStringLiteral("FileCloseWindow")));
        QTRY_VERIFY(!openScoresDialog());
        QVERIFY(!openFromMenu());
        QCOMPARE(Globals::whichAccessDialog, 1);

        // A new window starts from no filter.
        Globals::prefPrefPass = lock::NoPassword;
        w = openFromMenu();
        QVERIFY(w);
        QCOMPARE(w->limitField()->text(), QString());
        QCOMPARE(rowCount(w->ListBox1()), 9);
    }

    void controlsKeepTheirEdges()
    {
        ScoresDialog *w = openFromMenu();
        w->resize(w->width() + 170, w->height() + 150);
        QTRY_COMPARE(w->centralWidget()->size(), QSize(800, 600));
        QCOMPARE(w->ListBox1()->geometry(), QRect(20, 78, 760, 445));
        QCOMPARE(w->limitField()->geometry(), QRect(598, 12, 182, 22));
        QCOMPARE(w->DeleteAllButton()->geometry(), QRect(591, 535, 189, 20));
        QCOMPARE(w->DeleteSelectedButton()->geometry(), QRect(20, 535, 189, 20));
        QCOMPARE(w->fileSizeField()->geometry(), QRect(20, 9, 189, 12));
        QCOMPARE(w->ProgressBar1()->geometry(), QRect(227, 533, 346, 12));
        QCOMPARE(w->PushButton1()->geometry(), QRect(20, 567, 189, 20));
        // The blank area stays over the pop-up it hides.
        QCOMPARE(w->ExportTypePopup()->geometry(), QRect(221, 567, 236, 20));
        QCOMPARE(w->Canvas1()->geometry(), QRect(212, 563, 402, 36));

        // The window itself, not only its content, stays within 630 x 420
        // and 2000 x 1500: no empty margin beyond the controls' edges.
        const int menuHeight = w->centralWidget()->y();
        w->resize(2600, 2000);
        QTRY_COMPARE(w->centralWidget()->size(), QSize(2000, 1500));
        QCOMPARE(w->size(), QSize(2000, 1500 + menuHeight));
        QCOMPARE(w->ListBox1()->geometry(), QRect(20, 78, 1960, 1345));
        w->resize(300, 200);
        QTRY_COMPARE(w->centralWidget()->size(), QSize(630, 420));
        QCOMPARE(w->size(), QSize(630, 420 + menuHeight));
    }

    void filtersAndTheirCounts()
    {
        ScoresDialog *w = openFromMenu();
        QTest::keyClicks(w->limitField(), QStringLiteral("RED"));
        QCOMPARE(column(w->ListBox1(), 1), (QStringList{"Team Red", "Redwood", "TEAM RED"}));
        QCOMPARE(w->nameSizeField()->text(), QStringLiteral("Total scores for RED / All: 3"));
        QCOMPARE(w->fileSizeField()->text(), QStringLiteral("Total recorded scores: 9"));
        QCOMPARE(w->Displaymode, 1);

        w->challengeLimitPopup()->setCurrentIndex(2);
        QCOMPARE(column(w->ListBox1(), 1), QStringList{"Redwood"});
        QCOMPARE(w->nameSizeField()->text(), QStringLiteral("Total scores for RED / Blacksmith: 1"));

        w->limitField()->clear();
        QCOMPARE(column(w->ListBox1(), 0), (QStringList{"000002", "000014"}));
        QCOMPARE(w->nameSizeField()->text(), QStringLiteral("Total scores for  / Blacksmith: 2"));
        QCOMPARE(w->Displaymode, 1);

        w->challengeLimitPopup()->setCurrentIndex(0);
        QCOMPARE(rowCount(w->ListBox1()), 9);
        QCOMPARE(w->nameSizeField()->text(), QString());
        QCOMPARE(w->Displaymode, 0);
    }

    void headingsSort()
    {
        ScoresDialog *w = openFromMenu();
        ShadedListView *list = w->ListBox1();
        selectIndex(list, QStringLiteral("000099"));
        clickHeading(list, 5);
        QCOMPARE(column(list, 5), (QStringList{"", "", "50%", "67%", "70%", "80%", "90%", "100%", "100%"}));
        // The selected record stays selected where the sort puts it.
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().data().toString(), QStringLiteral("000099"));
        QCOMPARE(list->currentIndex().row(), selected.first().row());
        clickHeading(list, 5);
        QCOMPARE(column(list, 5), (QStringList{"100%", "100%", "90%", "80%", "70%", "67%", "50%", "", ""}));
        // A third click on the same heading: ascending again.
        clickHeading(list, 5);
        QCOMPARE(column(list, 5), (QStringList{"", "", "50%", "67%", "70%", "80%", "90%", "100%", "100%"}));
        clickHeading(list, 0);
        QCOMPARE(column(list, 0), (QStringList{"000000", "000001", "000002", "000012", "000012", "000014",
                                               "000099", "000100", "1234567"}));
        clickHeading(list, 6);
        QCOMPARE(column(list, 6).mid(0, 5),
                 (QStringList{"0 sec", "30 sec", "45 sec", "45 sec", "45.5 sec"}));
        clickHeading(list, 4);
        QCOMPARE(column(list, 4).mid(0, 3), (QStringList{"0/0", "10/10", "15/15"}));

        // A new listing is in file order again.
        QTest::keyClicks(w->limitField(), QStringLiteral("a"));
        QCOMPARE(column(list, 0), (QStringList{"000001", "000012", "000099", "000000", "000014"}));
    }

    // The same heading clicked again after the filter changed orders the
    // rows listed now, fewer or more than the ones it sorted before.
    void sortingTheSameHeadingAfterANewListing()
    {
        ScoresDialog *w = openFromMenu();
        ShadedListView *list = w->ListBox1();
        clickHeading(list, 1);
        QTest::keyClicks(w->limitField(), QStringLiteral("red"));
        clickHeading(list, 1);
        QCOMPARE(column(list, 1), (QStringList{"Redwood", "TEAM RED", "Team Red"}));

        // Sorted while three rows are listed, then again over all nine.
        clickHeading(list, 4);
        QCOMPARE(column(list, 4), (QStringList{"2/3", "7/10", "8/10"}));
        w->limitField()->clear();
        clickHeading(list, 4);
        QCOMPARE(column(list, 4),
                 (QStringList{"0/0", "10/10", "15/15", "2/3", "5/10", "7/10", "8/10", "9/10", "x/y"}));
    }

    // Each sort, not only the first from file order, moves the selection
    // with its record, and Delete Selected takes that record.
    void selectionFollowsItsRecordThroughEverySort()
    {
        ScoresDialog *w = openFromMenu();
        ShadedListView *list = w->ListBox1();
        selectIndex(list, QStringLiteral("000099"));
        // Time, Time again (descending), Name.
        for (const int heading : {6, 6, 1}) {
            clickHeading(list, heading);
            const QModelIndexList selected = list->selectionModel()->selectedRows();
            QCOMPARE(selected.size(), 1);
            QCOMPARE(selected.first().data().toString(), QStringLiteral("000099"));
            QCOMPARE(list->currentIndex().row(), selected.first().row());
        }
        w->DeleteSelectedButton()->click();
        QList<QByteArray> lines = fixture_.split('\r');
        lines.removeAt(6);
        QCOMPARE(home_->read(ScoreFileName), lines.join('\r'));
    }

    // A hand-edited name far longer than a cell shows: the cell shows its
    // start; the record, the filter, deletion and export take it whole.
    void longNamesAreCutInTheirCellsOnly()
    {
        const QByteArray name = "Start " + QByteArray(3000, 'x') + " Tail";
        home_->write(ScoreFileName,
                     fixture_ + "200\xD7" + name + "\xD7" "1\xD7" "1/7/26 9:00 AM\xD7" "6/10\xD7" "40000\r");
        orvantor::loadScores();
        ScoresDialog *w = openFromMenu();
        ShadedListView *list = w->ListBox1();
        QCOMPARE(rowCount(list), 10);
        QCOMPARE(column(list, 1).last(), QString::fromLatin1(name.left(1000)) + QChar(0x2026));
        QCOMPARE(column(list, 1).last().size(), 1001);

        const QString path = home_->path() + QStringLiteral("/listing.txt");
        ScoresDialog::setSaveDialog([&](QWidget *, const QString &, const QString &) { return path; });
        w->PushButton1()->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\r200\t" + name + "\tScribe\t"));

        // Found by its end, which no cell shows.
        QTest::keyClicks(w->limitField(), QStringLiteral("tail"));
        QCOMPARE(column(list, 0), QStringList{"000200"});
        selectIndex(list, QStringLiteral("000200"));
        w->DeleteSelectedButton()->click();
        QCOMPARE(home_->read(ScoreFileName), fixture_);
        QCOMPARE(rowCount(list), 0);
    }

    void deletingTheSelectedRecord()
    {
        ScoresDialog *w = openFromMenu();
        ShadedListView *list = w->ListBox1();

        // Nothing selected: nothing happens.
        list->clearSelection();
        w->DeleteSelectedButton()->click();
        QCOMPARE(home_->read(ScoreFileName), fixture_);

        // Filtered, the list is filtered again afterwards.
        QTest::keyClicks(w->limitField(), QStringLiteral("red"));
        selectIndex(list, QStringLiteral("000012"));
        w->DeleteSelectedButton()->click();
        QList<QByteArray> lines = fixture_.split('\r');
        lines.removeAt(5);
        lines.removeAt(3);
        QCOMPARE(home_->read(ScoreFileName), lines.join('\r'));
        QCOMPARE(Globals::scoreFile.size(), 9); // reloaded
        QCOMPARE(column(list, 1), (QStringList{"Team Red", "Redwood"}));
        QCOMPARE(w->nameSizeField()->text(), QStringLiteral("Total scores for red / All: 2"));
        // The total counts the records left, not the ones listed before.
        QCOMPARE(w->fileSizeField()->text(), QStringLiteral("Total recorded scores: 7"));
        QVERIFY(list->selectionModel()->selectedRows().isEmpty());
        QVERIFY(w->ListingText()->isHidden());

        // Unfiltered: every record listed again.
        w->limitField()->clear();
        selectIndex(list, QStringLiteral("1234567"));
        w->DeleteSelectedButton()->click();
        QCOMPARE(rowCount(list), 6);
        QCOMPARE(w->fileSizeField()->text(), QStringLiteral("Total recorded scores: 6"));
        QVERIFY(!home_->read(ScoreFileName).contains("1234567"));
    }

    void failedDeletionKeepsEveryByteAndSaysSo()
    {
        ScoresDialog *w = openFromMenu();
        selectIndex(w->ListBox1(), QStringLiteral("000002"));
        Immutable frozen(home_->folder());
        if (!frozen.ok())
            QSKIP("this file system cannot mark a folder immutable");
        // While the message is up, a second deletion is refused and a
        // filter change waits until the first is over.
        QStringList messages;
        Messages::setHandler([&](const QString &text) {
            messages << text;
            w->DeleteSelectedButton()->click();
            w->limitField()->setText(QStringLiteral("Cy"));
            QCOMPARE(rowCount(w->ListBox1()), 9);
        });
        w->DeleteSelectedButton()->click();
        Messages::setHandler(nullptr);
        QCOMPARE(messages, QStringList{DeletionFailure});
        QCOMPARE(home_->read(ScoreFileName), fixture_);
        QCOMPARE(QDir(home_->folder()).entryList(QDir::Files | QDir::Hidden), QStringList{ScoreFileName});
        QCOMPARE(column(w->ListBox1(), 1), QStringList{"Cy"});
        QVERIFY(w->ListingText()->isHidden());
        QVERIFY(w->ProgressBar1()->isHidden());
    }

    void exportingTheScoreFile()
    {
        ScoresDialog *w = openFromMenu();
        QTest::keyClicks(w->limitField(), QStringLiteral("Cy")); // the export holds every record
        const QString path = home_->path() + QStringLiteral("/listing.txt");
        QString title, suggested, busyText;
        bool busyShown = false;
        ScoresDialog::setSaveDialog([&](QWidget *, const QString &t, const QString &s) {
            title = t;
            suggested = s;
            busyText = w->ListingText()->text();
            busyShown = w->ListingText()->isVisible() && w->ProgressBar1()->isVisible();
            return path;
        });
        MessageRecorder messages;
        w->PushButton1()->click();
        QCOMPARE(title, QStringLiteral("Export scores file"));
        QCOMPARE(QFileInfo(suggested).fileName(), scores::exportFileName(QDate::currentDate()));
        QCOMPARE(busyText, QStringLiteral("Exporting File..."));
        QVERIFY(busyShown);
        QVERIFY(messages.texts.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray exported = file.readAll();
        QCOMPARE(exported, scores::exportText(*orvantor::readScoreRecords(), Globals::specialChar));
        QCOMPARE(exported.count('\r'), 10);
        if (const auto codes = FileTypes::typeAndCreator(path))
            QCOMPARE(*codes, (FileTypes::FileType{QStringLiteral("TEXT"), QStringLiteral("BOBO")}));
        QCOMPARE(w->ListingText()->text(), QStringLiteral("Rebuilding List..."));
        QVERIFY(w->ListingText()->isHidden());

        // Cancelled: nothing written.
        QFile::remove(path);
        ScoresDialog::setSaveDialog([](QWidget *, const QString &, const QString &) { return QString(); });
        w->PushButton1()->click();
        QVERIFY(!QFile::exists(path));
        QVERIFY(w->ListingText()->isHidden());
        QCOMPARE(w->ListingText()->text(), QStringLiteral("Rebuilding List..."));

        // Onto the score file: refused, with a message.
        const QString scoreFile = orvantor::scoreFilePath();
        ScoresDialog::setSaveDialog([&](QWidget *, const QString &, const QString &) { return scoreFile; });
        w->PushButton1()->click();
        QCOMPARE(messages.texts, QStringList{scores::exportMessage(scores::ExportOutcome::ProtectedTarget, scoreFile)});
        QCOMPARE(home_->read(ScoreFileName), fixture_);
    }

    void failedExportSaysSoAndLeavesNoFile()
    {
        ScoresDialog *w = openFromMenu();
        const QString folder = home_->path() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(folder));
        Immutable frozen(folder);
        if (!frozen.ok())
            QSKIP("this file system cannot mark a folder immutable");
        const QString path = folder + QStringLiteral("/listing.txt");
        ScoresDialog::setSaveDialog([&](QWidget *, const QString &, const QString &) { return path; });
        MessageRecorder messages;
        w->PushButton1()->click();
        QCOMPARE(messages.texts, QStringList{scores::exportMessage(scores::ExportOutcome::NotWritten, path)});
        QVERIFY(QDir(folder).isEmpty(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot));
        QCOMPARE(home_->read(ScoreFileName), fixture_);
        QVERIFY(w->ListingText()->isHidden());
    }

    void ctrlClickRevealsTheExportType()
    {
        ScoresDialog *w = openFromMenu();
        MessageRecorder messages;
        QTest::mouseClick(w->Canvas1(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        QVERIFY(w->Canvas1()->isVisible());
        QVERIFY(w->ExportTypePopup()->isHidden());
        QVERIFY(messages.texts.isEmpty());

        QTest::mouseClick(w->Canvas1(), Qt::LeftButton, Qt::ControlModifier, QPoint(100, 10));
        QVERIFY(w->Canvas1()->isHidden());
        QVERIFY(w->ExportTypePopup()->isVisible());
        QVERIFY(w->exportLabel()->isVisible());
        QCOMPARE(w->exportLabel()->text(), QStringLiteral("Export File Type"));
        QCOMPARE(messages.texts, QStringList{scores::exportTypeWarning()});
        QCOMPARE(messages.texts.first(),
                 QStringLiteral("Warning!  This feature is somewhat untested.  That's why it was hidden.  You "
                                "access it by control-clicking on the blank area beside 'Export Score "
                                "File...'\n\nHidden features aren't guaranteed to work!"));

        // The chosen item gives the exported file its creator.
        w->ExportTypePopup()->setCurrentIndex(1);
        const QString path = home_->path() + QStringLiteral("/excel.txt");
        ScoresDialog::setSaveDialog([&](QWidget *, const QString &, const QString &) { return path; });
        w->PushButton1()->click();
        QVERIFY(QFile::exists(path));
        if (const auto codes = FileTypes::typeAndCreator(path))
            QCOMPARE(codes->creator, QStringLiteral("XCEL"));
    }

    void deleteAllAsksFirst()
    {
        ScoresDialog *w = openFromMenu();
        QTest::keyClicks(w->limitField(), QStringLiteral("red"));

        // Escape, and Return even on the confirming button, cancel.
        for (const bool onConfirm : {false, true}) {
            int mode = 0;
            onNextModal<GeneralDialog>([&](GeneralDialog *d) {
                mode = d->mode();
                QWidget *target = d->PushButton2();
                if (onConfirm) {
                    d->PushButton1()->setFocus();
                    target = d->PushButton1();
                }
                QTest::keyClick(target, onConfirm ? Qt::Key_Return : Qt::Key_Escape);
            });
            w->DeleteAllButton()->click();
            QCOMPARE(mode, 2);
            QCOMPARE(home_->read(ScoreFileName), fixture_);
            QCOMPARE(rowCount(w->ListBox1()), 3);
            QCOMPARE(Globals::scoreFile.size(), 11);
        }

        onNextModal<GeneralDialog>([](GeneralDialog *d) { d->PushButton1()->click(); });
        w->DeleteAllButton()->click();
        QCOMPARE(home_->read(ScoreFileName), Header);
        QCOMPARE(Globals::scoreFile.toStringList(), QStringList{QString()});
        QCOMPARE(rowCount(w->ListBox1()), 0);
        QCOMPARE(w->fileSizeField()->text(), QStringLiteral("Total recorded scores: 0"));
        QCOMPARE(w->Displaymode, 0);
        QCOMPARE(w->limitField()->text(), QStringLiteral("red"));
        QCOMPARE(Globals::whichGeneralDialog, 2);
        QCOMPARE(QDir(home_->folder()).entryList(QDir::Files | QDir::Hidden), QStringList{ScoreFileName});
    }

    void failedDeleteAllKeepsTheDialogOpen()
    {
        ScoresDialog *w = openFromMenu();
        Immutable frozen(home_->folder());
        if (!frozen.ok())
            QSKIP("this file system cannot mark a folder immutable");
        MessageRecorder messages;
        bool stayedOpen = false;
        onNextModal<GeneralDialog>([&](GeneralDialog *d) {
            d->PushButton1()->click();
            stayedOpen = d->isVisible();
            d->PushButton2()->click();
        });
        w->DeleteAllButton()->click();
        QVERIFY(stayedOpen);
        QCOMPARE(messages.texts, QStringList{DeletionFailure});
        QCOMPARE(home_->read(ScoreFileName), fixture_);
        QCOMPARE(rowCount(w->ListBox1()), 9);
        QCOMPARE(Globals::scoreFile.size(), 11);
    }
};

QTEST_MAIN(TestScoresWindow)
#include "tst_scoreswindow.moc"
