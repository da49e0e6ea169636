/*
 * Checks Pictures, which loads named PNG files from a settable folder. Each accessor returns a
 * const QPixmap pointer that stays the same once loaded, or null when the file is missing or
 * unreadable; a null is not kept, so a later call tries the file again. Loaded pictures stay
 * across tests, so the tests share one temporary folder set in initTestCase, and the last test
 * keeps its checks to accessors not yet loaded. masked() turns a grey mask into the alpha of a
 * copy of the picture.
 */
#include "app/gui/Pictures.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A solid picture of a given size; tests tell loaded files apart by their sizes.
bool writePicture(const QString &path, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

} // namespace

class TestPictureStore : public QObject
{
    Q_OBJECT

private:
    // Deleted with its files when the test object goes, after all tests have run.
    QTemporaryDir dir_;

    QString file(const QString &name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        Pictures::setFolder(dir_.path());
    }

    void defaultFolderIsResourcesBesideTheExecutableFolder()
    {
        // An empty string goes back to the default folder, worked out from the executable's
        // folder.
        Pictures::setFolder(QString());
        QCOMPARE(Pictures::folder(),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources"));
        Pictures::setFolder(dir_.path());
        QCOMPARE(Pictures::folder(), dir_.path());
    }

    void accessorsLoadTheirOwnFile_data()
    {
        QTest::addColumn<QString>("fileName");
        // Accessors are stored as void pointers to fit in a test column and cast back to their
        // function type before the call.
        QTest::addColumn<void *>("accessor");
        QTest::newRow("ScribeHilite") << "Scribe-Hilite.png" << (void *)&Pictures::ScribeHilite;
        QTest::newRow("smithyhighlight") << "smithy-highlight.png" << (void *)&Pictures::smithyhighlight;
        QTest::newRow("Orvantor2score") << "Orvantor2-score.png" << (void *)&Pictures::Orvantor2score;
        QTest::newRow("OrvantorPicIcon") << "Orvantor-PicIcon.png" << (void *)&Pictures::OrvantorPicIcon;
        QTest::newRow("vantorelLogo") << "vantorelLogo1.png" << (void *)&Pictures::vantorelLogo;
        QTest::newRow("smallpt7") << "smallpt7.png" << (void *)&Pictures::smallpt7;
    }
    void accessorsLoadTheirOwnFile()
    {
        QFETCH(QString, fileName);
        QFETCH(void *, accessor);
        auto get = reinterpret_cast<const QPixmap *(*)()>(accessor);
        // A 7 x 5 picture that no other test writes, so its size shows this file was the one
        // loaded.
        QVERIFY(writePicture(file(fileName), QSize(7, 5), Qt::red));
        const QPixmap *first = get();
        QVERIFY(first);
        QCOMPARE(first->size(), QSize(7, 5));
        // The same object at every call; the file is not read again.
        QVERIFY(QFile::remove(file(fileName)));
        QCOMPARE(get(), first);
    }

    void aMissingPictureIsTriedAgain()
    {
        // No namingLink.png exists yet, so both calls give null, and the second shows the failure
        // was not kept.
        QVERIFY(!Pictures::namingLink());
        QVERIFY(!Pictures::namingLink());
        QVERIFY(writePicture(file("namingLink.png"), QSize(10, 4), Qt::blue));
        const QPixmap *loaded = Pictures::namingLink();
        QVERIFY(loaded);
        QCOMPARE(loaded->size(), QSize(10, 4));
        // Writing one file loads only its own accessor; smallpt3.png is still absent, so smallpt3
        // stays null.
        QVERIFY(!Pictures::smallpt3()); // the others are unaffected
    }

    void aFileThatIsNoPictureGivesNothing()
    {
        QFile bad(file("smallpt5.png"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Bytes with a .png name that do not decode as a picture must give null, not an empty
        // pixmap.
        bad.write("not a picture");
        bad.close();
        QVERIFY(!Pictures::smallpt5());
    }

    // Mask grey becomes alpha as 255 minus the grey: black 0 gives 255 (opaque), white 255 gives 0
    // (clear), and grey 128 gives 127, allowed one off for rounding.
    void maskedUsesTheMaskGreyAsCover()
    {
        QImage picture(QSize(3, 2), QImage::Format_ARGB32);
        picture.fill(QColor(200, 10, 20));
        QImage mask(QSize(3, 2), QImage::Format_RGB32);
        mask.setPixel(0, 0, qRgb(0, 0, 0));       // covers
        mask.setPixel(1, 0, qRgb(255, 255, 255)); // lets through
        mask.setPixel(2, 0, qRgb(128, 128, 128)); // half
        mask.setPixel(0, 1, qRgb(0, 0, 0));
        mask.setPixel(1, 1, qRgb(0, 0, 0));
        mask.setPixel(2, 1, qRgb(0, 0, 0));
        const QPixmap p = QPixmap::fromImage(picture);
        const QPixmap m = QPixmap::fromImage(mask);
        const QImage result = Pictures::masked(&p, &m).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(result.size(), QSize(3, 2));
        QCOMPARE(result.depth(), 32);
        QCOMPARE(qAlpha(result.pixel(0, 0)), 255);
        QCOMPARE(QColor(result.pixel(0, 0)), QColor(200, 10, 20));
        QCOMPARE(qAlpha(result.pixel(1, 0)), 0);
        QVERIFY(qAbs(qAlpha(result.pixel(2, 0)) - 127) <= 1);
        // A null picture gives a null pixmap instead of a crash.
        QVERIFY(Pictures::masked(nullptr, &m).isNull());
    }

    void everyAccessorOpensItsNamedFile()
    {
        // Each accessor with the file it opens; each file gets its own size
        // here, so a mix-up shows.
        const QList<QPair<const QPixmap *(*)(), const char *>> entries{
            {Pictures::ScribeLabel, "Scribe-Label.png"},
            {Pictures::ScribeHilite, "Scribe-Hilite.png"},
            {Pictures::Scribescore, "Scribe-score.png"},
            {Pictures::smithylabel, "smithy-label.png"},
            {Pictures::smithyhighlight, "smithy-highlight.png"},
            {Pictures::smithyscore, "smithy-score.png"},
            {Pictures::ApprenticeLabel, "Apprentice-Label.png"},
            {Pictures::ApprenticeHilite, "Apprentice-Hilite.png"},
            {Pictures::Apprenticescore, "Apprentice-score.png"},
            {Pictures::ApothecaryLabel, "Apothecary-Label.png"},
            {Pictures::ApothecaryHilite, "Apothecary-Hilite.png"},
            {Pictures::Apothecaryscore, "Apothecary-score.png"},
            {Pictures::JourneymanLabel, "Journeyman-Label.png"},
            {Pictures::JourneymanHilite, "Journeyman-Hilite.png"},
            {Pictures::Journeymanscore, "Journeyman-score.png"},
            {Pictures::OrvantorLabel, "Orvantor-Label.png"},
            {Pictures::OrvantorHilite, "Orvantor-Hilite.png"},
            {Pictures::Orvantor2score, "Orvantor2-score.png"},
            {Pictures::PeriodicTableLink, "PeriodicTableLink.png"},
            {Pictures::namingLink, "namingLink.png"},
            {Pictures::OrvantorPicIcon, "Orvantor-PicIcon.png"},
            {Pictures::OrvantorPicMask, "Orvantor-PicMask.png"},
            {Pictures::smallblacklogo, "smallblacklogo.png"},
            {Pictures::smallpt1, "smallpt1.png"},
            {Pictures::smallpt2, "smallpt2.png"},
            {Pictures::smallpt3, "smallpt3.png"},
            {Pictures::smallpt4, "smallpt4.png"},
            {Pictures::smallpt5, "smallpt5.png"},
            {Pictures::smallpt6, "smallpt6.png"},
            {Pictures::smallpt7, "smallpt7.png"},
            {Pictures::vantorelLogo, "vantorelLogo1.png"},
            {Pictures::vantorelLogoMask, "vantorelLogo1Mask.png"},
        };
        // Keeps the list at 32 entries, matching the widths written below.
        QCOMPARE(entries.size(), 32);
        // The pictures the tests above loaded stay as they are.
        QList<bool> loadedBefore;
        for (const auto &entry : entries)
            loadedBefore << (entry.first() != nullptr);
        QTemporaryDir own;
        for (int i = 0; i < entries.size(); ++i)
            QVERIFY(writePicture(own.filePath(QString::fromLatin1(entries[i].second)),
                                 QSize(i + 1, 1), Qt::green));
        Pictures::setFolder(own.path());
        int checked = 0;
        for (int i = 0; i < entries.size(); ++i) {
            // Pictures already in memory keep their earlier size and cannot show their file name
            // here, so they are skipped.
            if (loadedBefore[i])
                continue;
            const QPixmap *picture = entries[i].first();
            QVERIFY2(picture, entries[i].second);
            QCOMPARE(picture->size(), QSize(i + 1, 1));
            ++checked;
        }
        // At least 24 of the 32 must really be checked, so the test cannot pass by skipping most
        // entries.
        QVERIFY(checked >= 24);
        // Restores the shared folder before own and its files are removed at the end of this
        // scope.
        Pictures::setFolder(dir_.path());
    }
};

QTEST_MAIN(TestPictureStore)
#include "tst_picturestore.moc"
