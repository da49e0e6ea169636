/*
 * Checks the about box against its design: its window title, texts, black backdrop, masked program
 * icon, control positions and fonts, centring on the screen, the hidden build spot, the
 * self-closing timer and the ways to close it. Each test opens the box through aboutDialog() and
 * closes it with closeAbout(). A second call while the box is still open is expected to give the
 * same box. initTestCase writes the icon and mask pictures first, so every test sees them.
 */
#include "GuiTestSupport.h"
#include "app/gui/Pictures.h"
#include "ui/reference/AboutTexts.h"
#include "ui/reference/gui/AboutDialog.h"
#include "ui/widgets/gui/PictureControls.h"

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using TestSupport::closeAbout;

class TestAboutDialog : public QObject
{
    Q_OBJECT

private:
    // Holds the icon and mask pictures. The folder lives as long as the test object, so the dialog
    // can load them in any test.
    QTemporaryDir pictures_;

private slots:
    void initTestCase()
    {
        // Program icon: red; its mask covers the left half only.
        QImage icon(QSize(128, 128), QImage::Format_ARGB32);
        icon.fill(Qt::red);
        QVERIFY(icon.save(pictures_.filePath("Orvantor-PicIcon.png")));
        // Black pixels of the mask keep the icon, and white ones clear it. Only columns 0 to 63
        // are black.
        QImage mask(QSize(128, 128), QImage::Format_RGB32);
        mask.fill(Qt::white);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 64; ++x)
                mask.setPixel(x, y, qRgb(0, 0, 0));
        QVERIFY(mask.save(pictures_.filePath("Orvantor-PicMask.png")));
        // Points picture loading at the temporary folder, so the dialog's icon comes from the two
        // files written above.
        Pictures::setFolder(pictures_.path());
    }

    void layoutTexts()
    {
        AboutDialog *box = aboutDialog();
        QCOMPARE(box->windowTitle(), QStringLiteral("About Orvantor's Challenge..."));
        QCOMPARE(box->size(), QSize(444, 260));
        QCOMPARE(box->StaticText2()->text(), QStringLiteral("Orvantor's Challenge™"));
        QVERIFY(box->StaticText3()->text().startsWith(QStringLiteral("version 1.6.1\n")));
        QCOMPARE(box->PushButton1()->text(), QStringLiteral("Okay"));
        QCOMPARE(box->StaticText1()->text(), QStringLiteral("TM"));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::black));
        // The program icon, its mask applied, fills its canvas.
        const QImage icon = box->programIconPic()->backdrop().toImage();
        QCOMPARE(icon.size(), QSize(128, 128));
        // At x 10 the mask is black, so the pixel stays opaque. At x 100 the mask is white, so the
        // pixel is transparent.
        QCOMPARE(qAlpha(icon.pixel(10, 10)), 255);
        QCOMPARE(qAlpha(icon.pixel(100, 10)), 0);
        closeAbout();
    }

    // The box comes up centred on the screen, frame and all, framed as the
    // program's other windows are, whether or not the toolkit knows its
    // frame yet as it places it (under X11 it did not: half a title bar
    // high).
    void opensCentred()
    {
        QMainWindow other;
        other.setFixedSize(200, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        AboutDialog *box = aboutDialog();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // Compares the whole frame, title bar included, with the screen's available area, not the
        // client area.
        const QPoint off = box->frameGeometry().center() - box->screen()->availableGeometry().center();
        // Allows at most one pixel of offset, x and y together. On failure it prints the offset.
        QVERIFY2(off.manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
        closeAbout();
    }

    void controlsSitWhereDesigned()
    {
        AboutDialog *box = aboutDialog();
        struct Expected
        {
            QWidget *control;
            QRect geometry; // in the window
            int pixels;     // font size of a label or button, 0: none
        };
        // The rectangles are in window coordinates, so nested controls are checked where they
        // appear. StaticText1 at (396,182) lies at (39,48) inside Canvas1 at (357,134).
        const Expected controls[] = {
            {box->StaticText2(), QRect(11, 4, 400, 40), 24},
            {box->StaticText3(), QRect(22, 44, 400, 92), 12},
            {box->programIconPic(), QRect(301, 8, 128, 128), 0},
            {box->Canvas1(), QRect(357, 134, 84, 71), 0},
            {box->StaticText1(), QRect(396, 182, 33, 20), 9},
            {box->PushButton1(), QRect(356, 224, 69, 20), 0},
            {box->Canvas2(), QRect(-61, 221, 100, 100), 0},
        };
        for (const Expected &e : controls) {
            // mapTo adds up the parent offsets up to the box.
            QCOMPARE(QRect(e.control->mapTo(box, QPoint(0, 0)), e.control->size()), e.geometry);
            if (e.pixels)
                QCOMPARE(e.control->font().pixelSize(), e.pixels);
            if (auto *label = qobject_cast<QLabel *>(e.control)) {
                QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
                QVERIFY(label->alignment() & Qt::AlignLeft);
                QVERIFY(!(label->textInteractionFlags() & Qt::TextSelectableByMouse));
            }
        }
        // The TM label must be a child of Canvas1, not of the window.
        QCOMPARE(box->StaticText1()->parentWidget(), static_cast<QWidget *>(box->Canvas1()));
        QVERIFY(box->PushButton1()->isDefault());
        QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes mean the box cannot be resized.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        closeAbout();
    }

    void hiddenSpotShowsTheBuild()
    {
        AboutDialog *box = aboutDialog();
        const QString layout = box->StaticText3()->text();
        // The rest of the window does nothing.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(200, 170));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(45, 250));
        QCOMPARE(box->StaticText3()->text(), layout);
        // The 39 x 39 pixels at the bottom-left corner.
        QWidget *spot = box->Canvas2();
        // (2,257) lies inside that visible corner. It is mapped into Canvas2's own coordinates
        // because the click goes to the canvas.
        QTest::mouseClick(spot, Qt::LeftButton, {}, spot->mapFrom(box, QPoint(2, 257)));
        const QStringList lines = box->StaticText3()->text().split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("version 1.6.1"));
        // The compiler line must carry more than its 10-character prefix.
        QVERIFY(lines[1].startsWith(QStringLiteral("compiler: ")) && lines[1].size() > 12);
        QCOMPARE(lines[2], QStringLiteral("binary: Linux/Qt ") + QString::fromLatin1(qVersion()));
        QCOMPARE(lines[3], QStringLiteral("running: ") + QSysInfo::currentCpuArchitecture());
        // Showing the build must not move the spot.
        QCOMPARE(box->Canvas2()->mapTo(box, QPoint(0, 0)), QPoint(-61, 221));
        closeAbout();

        // A new box has its layout texts again.
        QVERIFY(aboutDialog()->StaticText3()->text().startsWith(QStringLiteral("version 1.6.1\nGeneral")));
        closeAbout();
    }

    void closesByItselfOnceFromItsCreation()
    {
        // Saved and restored, so later tests and new boxes go back to the usual delay.
        const int saved = AboutDialog::closeAfterMs();
        AboutDialog::setCloseAfterMs(400);
        QPointer<AboutDialog> box = aboutDialog();
        QCOMPARE(box->Timer1()->interval(), 400);
        QVERIFY(box->Timer1()->isSingleShot());
        // At 250 ms of the 400 the box must still exist. Asking for it again must neither open a
        // new box nor restart the timer.
        QTest::qWait(250);
        QCOMPARE(aboutDialog(), box.data()); // shown again: not restarted
        // The QPointer turns null once the box is deleted, so this waits up to 2 s for it to close
        // by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!box, 2000);
        AboutDialog::setCloseAfterMs(saved);
        // After the restore, a new box again gets 30000 ms.
        QCOMPARE(aboutDialog()->Timer1()->interval(), 30000);
        closeAbout();
    }

    void okayReturnAndEscapeClose_data()
    {
        QTest::addColumn<int>("key"); // 0: click Okay
        QTest::newRow("Okay") << 0;
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void okayReturnAndEscapeClose()
    {
        QFETCH(int, key);
        QPointer<AboutDialog> box = aboutDialog();
        box->activateWindow();
        // Waits for activation so that the key clicks reach the box.
        QVERIFY(QTest::qWaitForWindowActive(box));
        if (key == 0)
            QTest::mouseClick(box->PushButton1(), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key(key));
        QTRY_VERIFY(!box);
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
