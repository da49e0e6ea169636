#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QtTest>

// The pictures in resources/: every one the program opens by name is there,
// is a PNG, and has the size of the control that shows it.
class TestPictures : public QObject
{
    Q_OBJECT

    static QString resourcesDir()
    {
        return QDir::cleanPath(QStringLiteral(ORV_FIXTURES "/../../resources"));
    }

    static QImage load(const QString &name)
    {
        QImageReader reader(resourcesDir() + QLatin1Char('/') + name);
        reader.setDecideFormatFromContent(true);
        if (reader.format() != "png")
            return {};
        return reader.read().convertToFormat(QImage::Format_ARGB32);
    }

    enum Fit { Exact, Within };

    static void addPicture(const char *file, int w, int h, Fit fit)
    {
        QTest::newRow(file) << QString::fromLatin1(file) << QSize(w, h) << (fit == Exact);
    }

    // The smallest grey level (qGray) in r and the spread between the
    // lightest and darkest pixel there.
    static std::pair<int, int> greyRange(const QImage &img, const QRect &r)
    {
        int lo = 255, hi = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const int g = qGray(img.pixel(x, y));
                lo = qMin(lo, g);
                hi = qMax(hi, g);
            }
        return {lo, hi - lo};
    }

private slots:
    void picturesLoadAtTheirSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("exact");

        // challenge buttons of the start window, 118 x 101
        for (const char *f : {"Scribe-Label.png", "Scribe-Hilite.png", "smithy-label.png",
                              "smithy-highlight.png", "Apprentice-Label.png",
                              "Apprentice-Hilite.png", "Apothecary-Label.png",
                              "Apothecary-Hilite.png", "Journeyman-Label.png",
                              "Journeyman-Hilite.png", "Orvantor-Label.png", "Orvantor-Hilite.png"})
            addPicture(f, 118, 101, Exact);
        // results windows' canvas, 304 x 167
        for (const char *f : {"Scribe-score.png", "smithy-score.png", "Apprentice-score.png",
                              "Apothecary-score.png", "Journeyman-score.png",
                              "Orvantor2-score.png"})
            addPicture(f, 304, 167, Exact);
        // reference buttons: the picture lies inside the button
        addPicture("PeriodicTableLink.png", 118, 92, Within);
        addPicture("namingLink.png", 118, 60, Within);
        // the about box shows the icon unscaled on a 128 x 128 canvas
        addPicture("Orvantor-PicIcon.png", 128, 128, Exact);
        addPicture("Orvantor-PicMask.png", 128, 128, Exact);
        addPicture("smallblacklogo.png", 84, 71, Exact);
        // the Journeyman window's small periodic table
        addPicture("smallpt1.png", 10, 64, Exact);
        addPicture("smallpt2.png", 9, 55, Exact);
        addPicture("smallpt3.png", 9, 37, Exact);
        addPicture("smallpt4.png", 125, 19, Exact);
        addPicture("smallpt5.png", 81, 37, Exact);
        addPicture("smallpt6.png", 45, 55, Exact);
        addPicture("smallpt7.png", 10, 64, Exact);
        // the maker's logo on the start window's 92 x 70 canvas
        addPicture("vantorelLogo1.png", 92, 70, Within);
        addPicture("vantorelLogo1Mask.png", 92, 70, Within);
    }

    void picturesLoadAtTheirSize()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, exact);
        QVERIFY2(QDir(resourcesDir()).entryList(QDir::Files).contains(file),
                 qPrintable(file + QStringLiteral(" is not in ") + resourcesDir()));
        const QImage img = load(file);
        QVERIFY2(!img.isNull(), qPrintable(file + QStringLiteral(" is not a readable PNG")));
        if (exact)
            QCOMPARE(img.size(), size);
        else
            QVERIFY2(img.width() <= size.width() && img.height() <= size.height()
                         && img.width() >= size.width() * 3 / 4,
                     qPrintable(QStringLiteral("%1 is %2 x %3").arg(file).arg(img.width())
                                    .arg(img.height())));
    }

    // A mask is black where its picture covers what lies beneath and white
    // where it lets it through; the picture's own alpha agrees with it.
    void masksMatchTheirPictures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("mask");
        QTest::newRow("icon") << "Orvantor-PicIcon.png" << "Orvantor-PicMask.png";
        QTest::newRow("logo") << "vantorelLogo1.png" << "vantorelLogo1Mask.png";
    }

    void masksMatchTheirPictures()
    {
        QFETCH(QString, picture);
        QFETCH(QString, mask);
        const QImage pic = load(picture);
        const QImage m = load(mask);
        QVERIFY(!pic.isNull() && !m.isNull());
        QCOMPARE(m.size(), pic.size());
        int black = 0, white = 0, disagree = 0;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                const QRgb px = m.pixel(x, y);
                QVERIFY2(qRed(px) == qGreen(px) && qGreen(px) == qBlue(px) && qAlpha(px) == 255,
                         "a mask holds opaque grey levels only");
                black += qRed(px) == 0;
                white += qRed(px) == 255;
                if (qAbs((255 - qRed(px)) - qAlpha(pic.pixel(x, y))) > 8)
                    ++disagree;
            }
        QVERIFY2(black > m.width() * m.height() / 20, "the mask covers the drawing");
        QVERIFY2(white > m.width() * m.height() / 10, "the mask lets the background through");
        QCOMPARE(disagree, 0);
    }

    // The seven pieces lie under a grid of 8 x 8 cells one pixel apart
    // whose first cell is at (170, 165) of the window; the blue marks fill
    // whole cells, so each piece must be white exactly inside the cells and
    // drawn on the lines between them.
    void smallTablePiecesFitTheGrid_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("canvas");
        QTest::newRow("1") << "smallpt1.png" << QRect(169, 164, 10, 64);
        QTest::newRow("2") << "smallpt2.png" << QRect(179, 173, 9, 55);
        QTest::newRow("3") << "smallpt3.png" << QRect(188, 191, 9, 37);
        QTest::newRow("4") << "smallpt4.png" << QRect(197, 209, 125, 19);
        QTest::newRow("5") << "smallpt5.png" << QRect(322, 191, 81, 37);
        QTest::newRow("6") << "smallpt6.png" << QRect(403, 173, 45, 55);
        QTest::newRow("7") << "smallpt7.png" << QRect(448, 164, 10, 64);
    }

    void smallTablePiecesFitTheGrid()
    {
        QFETCH(QString, file);
        QFETCH(QRect, canvas);
        const QImage img = load(file);
        QVERIFY(!img.isNull());
        QCOMPARE(img.size(), canvas.size());
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int col = canvas.x() + x - 170, row = canvas.y() + y - 165;
                const bool inCell = col >= 0 && row >= 0 && col % 9 != 8 && row % 9 != 8;
                const QRgb px = img.pixel(x, y);
                QVERIFY2(qAlpha(px) == 255, "the pieces are opaque");
                if (inCell)
                    QVERIFY2(px == qRgb(255, 255, 255),
                             qPrintable(QStringLiteral("cell pixel %1,%2 is not white").arg(x).arg(y)));
                else
                    QVERIFY2(qGray(px) < 160,
                             qPrintable(QStringLiteral("line pixel %1,%2 is not drawn").arg(x).arg(y)));
            }
    }

    // The results windows lay three black texts over their picture: where
    // the texts go the picture stays light and even.
    void resultsLeaveTheTextsLegible_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f : {"Scribe-score.png", "smithy-score.png", "Apprentice-score.png",
                              "Apothecary-score.png", "Journeyman-score.png",
                              "Orvantor2-score.png"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void resultsLeaveTheTextsLegible()
    {
        QFETCH(QString, file);
        const QImage img = load(file);
        QVERIFY(!img.isNull());
        // heading, score (its middle, where the digits go) and time
        const QRect areas[] = {QRect(13, 10, 274, 42).adjusted(3, 3, -3, -3),
                               QRect(55, 59, 190, 49).adjusted(0, 3, 0, -3),
                               QRect(13, 116, 274, 49).adjusted(3, 3, -3, -3)};
        for (const QRect &r : areas) {
            const auto [darkest, spread] = greyRange(img, r);
            QVERIFY2(darkest >= 200, qPrintable(QStringLiteral("grey %1 under the text").arg(darkest)));
            QVERIFY2(spread <= 30, qPrintable(QStringLiteral("spread %1 under the text").arg(spread)));
        }
    }

    // Hovering a challenge button swaps in its highlight: the two differ.
    void highlightsDifferFromLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("highlight");
        QTest::newRow("Scribe") << "Scribe-Label.png" << "Scribe-Hilite.png";
        QTest::newRow("Blacksmith") << "smithy-label.png" << "smithy-highlight.png";
        QTest::newRow("Apprentice") << "Apprentice-Label.png" << "Apprentice-Hilite.png";
        QTest::newRow("Apothecary") << "Apothecary-Label.png" << "Apothecary-Hilite.png";
        QTest::newRow("Journeyman") << "Journeyman-Label.png" << "Journeyman-Hilite.png";
        QTest::newRow("Orvantor") << "Orvantor-Label.png" << "Orvantor-Hilite.png";
    }

    void highlightsDifferFromLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, highlight);
        const QImage a = load(label), b = load(highlight);
        QVERIFY(!a.isNull() && !b.isNull());
        QCOMPARE(a.size(), b.size());
        int changed = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                changed += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24;
        QVERIFY2(changed > a.width() * a.height() / 4, "the highlight barely differs");
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
