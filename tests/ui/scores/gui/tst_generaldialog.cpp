/*
 * Drives GeneralDialog, a confirmation dialog whose texts and confirming button are chosen by
 * Globals::whichGeneralDialog when it is constructed. The tests cover its layout in modes 1, 2 and
 * any other value, the error reported when its icon can't be made, and what showGeneralDialog
 * returns for a click or a key. onNextModal queues a handler for the next modal GeneralDialog, so
 * it is set before showGeneralDialog opens one. Each test starts the application on a temporary
 * configuration folder with default preferences, and ends by closing every window and resetting
 * Globals.
 */
#include "GuiTestSupport.h"
#include "NextModal.h"
#include "TestSupport.h"
#include "app/Lock.h"
#include "app/Preferences.h"
#include "app/gui/Pictures.h"
#include "data/Globals.h"
#include "ui/scores/ConfirmationTexts.h"
#include "ui/scores/gui/GeneralDialog.h"
#include "ui/widgets/gui/PictureControls.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The confirmation dialog in both modes (and any other), as the
// preferences window's Unlock button and the scores window use it.
class TestGeneralDialog : public QObject
{
    Q_OBJECT

private:
    // Holds the configuration for every test function of this object and is removed when the
    // object is destroyed.
    QTemporaryDir config_;

private slots:
    void init()
    {
        TestSupport::setUpApplication(config_.path());
        orvantor::setDefaultPreferences();
    }
    void cleanup()
    {
        TestSupport::closeEverything();
        Globals::resetToInitialState();
    }

    // First of all, while the program icon is not loaded yet.
    void anIconThatCannotBeMadeIsReported()
    {
        // An empty pictures folder leaves nothing to build the icon from. If the icon already
        // exists, the check can't be made and the test skips.
        QTemporaryDir noPictures;
        Pictures::setFolder(noPictures.path());
        const bool missing = !Pictures::OrvantorPicIcon();
        if (!missing) {
            Pictures::setFolder(QString());
            QSKIP("the program icon was loaded before this test");
        }
        TestSupport::MessageRecorder messages;
        Globals::whichGeneralDialog = scores::DeleteAllScoresMode;
        QPointer<GeneralDialog> d = new GeneralDialog;
        // The folder is reset once the dialog exists, so later tests find their pictures again.
        Pictures::setFolder(QString());
        QCOMPARE(messages.texts, QStringList{"General Dialog Error.  This should never happen."});
        // Without an icon the canvas has no backdrop, yet the dialog still sets its texts for the
        // mode.
        QVERIFY(d->Canvas1()->backdrop().isNull());
        // The dialog still says what its button does.
        QCOMPARE(d->dialogQuestion()->text(),
                 QStringLiteral("Are you sure you want to delete all scores?  This cannot be undone!"));
        QCOMPARE(d->PushButton1()->text(), QStringLiteral("Delete All Scores"));
        delete d;
    }

    void layoutOfEachMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("caption");
        QTest::newRow("remove the lock")
            << 1 << "Are you sure you want to remove the lock on the preferences and scores?"
            << "If you remove the lock, anyone can access and change the preferences and scores "
               "without a password."
            << "Remove Lock";
        QTest::newRow("delete all scores")
            << 2 << "Are you sure you want to delete all scores?  This cannot be undone!"
            << "If you only want to delete an individual score, click Cancel." << "Delete All Scores";
        // Mode 0 stands for any value other than 1 and 2: question, explanation and button caption
        // all stay empty, and only Cancel has a label.
        QTest::newRow("other") << 0 << "" << "" << "";
    }
    void layoutOfEachMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, question);
        QFETCH(QString, explanation);
        QFETCH(QString, caption);
        Globals::whichGeneralDialog = mode;
        QPointer<GeneralDialog> d = new GeneralDialog;
        QCOMPARE(d->mode(), mode);
        QCOMPARE(d->dialogQuestion()->text(), question);
        QCOMPARE(d->dialogExplain()->text(), explanation);
        QCOMPARE(d->PushButton1()->text(), caption);
        QCOMPARE(d->PushButton2()->text(), QStringLiteral("Cancel"));
        // The minimum size equals the maximum, so the dialog can't be resized from 465 x 144.
        QCOMPARE(d->size(), QSize(465, 144));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QCOMPARE(d->windowTitle(), QString());
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        // Cancel is the default button, and the confirming button isn't even auto-default, so
        // Return doesn't confirm.
        QVERIFY(d->PushButton2()->isDefault());
        QVERIFY(!d->PushButton1()->isDefault());
        QVERIFY(!d->PushButton1()->autoDefault());
        QCOMPARE(d->dialogQuestion()->font().pixelSize(), 13);
        QVERIFY(d->dialogQuestion()->font().bold());
        QCOMPARE(d->dialogExplain()->font().pixelSize(), 11);
        QCOMPARE(d->dialogQuestion()->geometry(), QRect(97, 13, 345, 66));
        QCOMPARE(d->PushButton1()->geometry(), QRect(255, 106, 190, 20));
        // The icon at 70 x 70, with its mask's transparency.
        const QImage icon = d->Canvas1()->backdrop().toImage();
        QCOMPARE(icon.size(), QSize(70, 70));
        QVERIFY(icon.hasAlphaChannel());
        // A transparent corner and an opaque centre show that the mask was applied to the 70 x 70
        // icon.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(35, 35)), 255);
        delete d;
    }

    void removingTheLock()
    {
        Globals::prefPrefPass = QStringLiteral("a stored lock");
        // Saving the lock lets the later loadPreferences show that removing it was written out
        // too.
        orvantor::savePreferences();

        // Escape and Return cancel.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            // Each pass queues its own handler, because a handler serves only the next dialog. The
            // key goes to Cancel.
            onNextModal<GeneralDialog>([key](GeneralDialog *d) { QTest::keyClick(d->PushButton2(), key); });
            Globals::whichGeneralDialog = scores::RemoveLockMode;
            QVERIFY(!showGeneralDialog(nullptr));
            QVERIFY(lock::isSet());
        }

        onNextModal<GeneralDialog>([](GeneralDialog *d) { d->PushButton1()->click(); });
        Globals::whichGeneralDialog = scores::RemoveLockMode;
        QVERIFY(showGeneralDialog(nullptr));
        QCOMPARE(Globals::prefPrefPass, lock::NoPassword);
        // The mode keeps its value after the dialog closes.
        QCOMPARE(Globals::whichGeneralDialog, 1);
        // Saved at once: the next start has no lock.
        Globals::prefPrefPass = QStringLiteral("something else");
        orvantor::loadPreferences();
        QVERIFY(!lock::isSet());
    }

    void otherModesOnlyClose()
    {
        Globals::prefPrefPass = QStringLiteral("a stored lock");
        onNextModal<GeneralDialog>([](GeneralDialog *d) { d->PushButton1()->click(); });
        // Mode 3 is neither known mode. Clicking the first button returns false, leaves the lock
        // in place, and still closes the dialog.
        Globals::whichGeneralDialog = 3;
        QVERIFY(!showGeneralDialog(nullptr));
        QCOMPARE(Globals::prefPrefPass, QStringLiteral("a stored lock"));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Creates the application object that the widgets need before any test runs.
QTEST_MAIN(TestGeneralDialog)
#include "tst_generaldialog.moc"
