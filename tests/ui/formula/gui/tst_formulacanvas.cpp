/*
 * Tests FormulaCanvas, a widget that lays out a formula text in a given style and paints it into a
 * backdrop image. Each test sizes the canvas and may give it a reference label whose font sets the
 * base size. It then compares layoutFor results and probes backdrop() pixels with opaque. The
 * tests also follow how showFormula, setFormula and clearFormula change the drawn text. They check
 * that the canvas takes no focus and lets mouse events through.
 */
#include "ui/formula/FormulaStyles.h"
#include "ui/formula/gui/FormulaCanvas.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace formula;

namespace {

// A pixel size, rather than a point size, keeps the expected base sizes as plain pixel counts.
QFont pixelFont(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

// The threshold of 200 ignores faint antialiased edge pixels, so only solid ink counts.
bool opaque(const QImage &picture, int x, int y)
{
    return qAlpha(picture.pixel(x, y)) > 200;
}

} // namespace

class TestFormulaCanvas : public QObject
{
    Q_OBJECT

private slots:
    // The reference label gives the base size; the canvas gives the frame.
    void drawsWhatTheLayoutSays()
    {
        // The label is never shown; only its font is read, through setReference.
        QLabel label;
        label.setFont(pixelFont(24));
        FormulaCanvas canvas(styles::JourneymanIon);
        canvas.resize(613, 67);
        canvas.setReference(&label);
        const FormulaLayout layout = canvas.layoutFor(QStringLiteral("Fe2+"));
        QCOMPARE(layout.baseSize, 24);
        QCOMPARE(layout.width, 613);
        QCOMPARE(layout.characters.at(2).baseline, 29); // raised charge

        canvas.showFormula(QStringLiteral("Fe2+"));
        QCOMPARE(canvas.formula(), QStringLiteral("Fe2+"));
        const QImage picture = canvas.backdrop();
        QCOMPARE(picture.size(), QSize(613, 67));
        // Everything outside the ink stays fully transparent.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        // Ink just above the letters' baseline under the F, none below it.
        const int fx = layout.characters.at(0).x + 3;
        bool inked = false;
        // In this style the letters sit on baseline 37, so rows 30 to 36 lie just above it. Rows
        // from 40 down must stay clear.
        for (int y = 30; y < 37; ++y)
            inked = inked || opaque(picture, fx, y);
        QVERIFY(inked);
        for (int y = 40; y < 67; ++y)
            QVERIFY(!opaque(picture, fx, y));

        canvas.clearFormula();
        // Clearing drops the image itself rather than leaving a blank one.
        QVERIFY(canvas.backdrop().isNull());
        QVERIFY(canvas.formula().isEmpty());
        QCOMPARE(canvas.focusPolicy(), Qt::NoFocus);
        QVERIFY(canvas.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // A window's state drawn: a new text is drawn, the same one is left as
    // drawn, the empty one clears the canvas.
    void setFormulaFollowsAState()
    {
        QLabel label;
        label.setFont(pixelFont(24));
        FormulaCanvas canvas(styles::ApprenticeQuestion);
        canvas.resize(497, 50);
        canvas.setReference(&label);
        // An empty text on a fresh canvas leaves no backdrop at all.
        canvas.setFormula(QString());
        QVERIFY(canvas.backdrop().isNull());

        canvas.setFormula(QStringLiteral("NaCl"));
        // The cache key identifies the image. When it is unchanged after the same text is set
        // again, no new picture was drawn.
        const qint64 drawn = canvas.backdrop().cacheKey();
        QVERIFY(!canvas.backdrop().isNull());
        QCOMPARE(canvas.formula(), QStringLiteral("NaCl"));
        canvas.setFormula(QStringLiteral("NaCl"));
        QCOMPARE(canvas.backdrop().cacheKey(), drawn);

        canvas.setFormula(QStringLiteral("Al2O3"));
        QCOMPARE(canvas.formula(), QStringLiteral("Al2O3"));
        QVERIFY(canvas.backdrop().cacheKey() != drawn);

        canvas.setFormula(QString());
        QVERIFY(canvas.backdrop().isNull());
        QVERIFY(canvas.formula().isEmpty());
    }

    // Without a reference the canvas's own font gives the base size.
    void ownFontWithoutAReference()
    {
        FormulaCanvas canvas(styles::NamingExample);
        // No reference is set, so the expected base size of 26 comes from this font alone.
        canvas.setFont(pixelFont(styles::NamingExampleSize));
        canvas.resize(635, 50);
        const FormulaLayout layout = canvas.layoutFor(QStringLiteral("CaO"));
        QCOMPARE(layout.baseSize, 26);
        // This style starts at the left edge instead of centring the text.
        QCOMPARE(layout.characters.first().x, 1);
        QCOMPARE(layout.characters.first().baseline, 31);
    }

    // The arrow character is a black bar and triangle, whatever the size.
    void arrowIsAShape()
    {
        QLabel box;
        box.setFont(pixelFont(24));
        FormulaCanvas canvas(styles::ApothecarySpecies);
        canvas.resize(161, 52);
        canvas.setReference(&box);
        // Character code 26 is the arrow in this style, placed after the formula and two blanks.
        const QString text = QStringLiteral("O2  ") + QChar(26);
        canvas.showFormula(text);
        const FormulaLayout layout = canvas.layoutFor(text);
        const int x = layout.characters.last().x;
        QVERIFY(layout.characters.last().arrow);
        const QImage picture = canvas.backdrop();
        // For an arrow at x 113, the bar is 20 by 3 at (116, 11), covering rows 11 to 13. The head
        // is the triangle (135, 5), (135, 21), (143, 12), with its back edge at x + 22 and its tip
        // at x + 30. The probes below sit on both sides of these edges.
        const QRect bar = arrowBar(x);
        QVERIFY(opaque(picture, bar.left() + 5, 12));
        QVERIFY(opaque(picture, bar.right() - 2, 11));
        QVERIFY(!opaque(picture, bar.left() + 5, 9));
        QVERIFY(!opaque(picture, bar.left() + 5, 16));
        QVERIFY(opaque(picture, x + 24, 12)); // inside the head
        QVERIFY(opaque(picture, x + 23, 7));
        QVERIFY(!opaque(picture, x + 29, 6)); // outside its slope
        // With the alpha bits masked off, the bar's colour must be pure black.
        QCOMPARE(QColor(picture.pixel(bar.left() + 5, 12)).rgb() & 0xffffff, 0u);
    }

    void explanationInkIsRed()
    {
        QLabel label;
        label.setFont(pixelFont(16));
        FormulaCanvas canvas(styles::ApprenticeExplanation);
        canvas.resize(203, 50);
        canvas.setReference(&label);
        canvas.showFormula(QStringLiteral("HHHH"));
        const QImage picture = canvas.backdrop();
        bool red = false;
        // The search stops at the first fully opaque pure red pixel. An exact 255, 0, 0 can only
        // come from solid ink, not from a blended edge.
        for (int y = 0; y < picture.height() && !red; ++y) {
            for (int x = 0; x < picture.width() && !red; ++x) {
                const QColor c = QColor::fromRgba(picture.pixel(x, y));
                red = c.alpha() == 255 && c.red() == 255 && c.green() == 0 && c.blue() == 0;
            }
        }
        QVERIFY(red);
    }
};

// QTEST_MAIN creates the QApplication that the widgets and fonts need.
QTEST_MAIN(TestFormulaCanvas)
#include "tst_formulacanvas.moc"
