#include "../JourneymanTestData.h"
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "app/gui/Pictures.h"
#include "challenges/journeyman/JourneymanChallenge.h"
#include "challenges/journeyman/gui/C5Window.h"
#include "quiz/ScoreRecorder.h"
#include "quiz/gui/ChallengeWindows.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/widgets/gui/DrawingCanvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace JourneymanTestData;
using journeyman::SmallTableCell;

namespace {

const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);

// The middle of a cell of the small table, in the window's content.
QPoint cellCentre(int atomicNumber)
{
    const SmallTableCell cell = *journeyman::smallTableCell(atomicNumber);
    return QPoint(170, 165) + journeyman::smallTableCellRect(cell).center();
}

// The window's content as it shows on the screen.
QImage shown(C5Window *window)
{
    QImage picture = window->canvas()->grab().toImage();
    picture.setDevicePixelRatio(1.0);
    return picture.scaled(window->canvas()->size()).convertToFormat(QImage::Format_RGB32);
}

using TestSupport::inkRows;

} // namespace

class TestC5Window : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        loadAll();
        quiz::setScoreRecorder({});
    }

    void cleanup()
    {
        TestSupport::closeEverything();
        Globals::resetToInitialState();
    }

    void layoutOfTheWindow()
    {
        Globals::c5format = 1;
        script({row(Boron)});
        C5Window *window = c5Window();
        QCOMPARE(c5Window(), window);
        QCOMPARE(challengeWindow(5), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Journeyman's Challenge"));
        QCOMPARE(window->canvas()->size(), QSize(625, 460));
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));

        struct Place
        {
            QWidget *control;
            QRect geometry;
            int pixelSize; // 0: the system font's
        };
        const Place places[] = {
            {window->questionCanvas(), {6, 79, 613, 67}, 0},
            {window->remainingField(), {20, 400, 261, 20}, 12},
            {window->GuessField(), {20, 380, 261, 20}, 12},
            {window->TimeLimitReadout(), {20, 361, 263, 20}, 12},
            {window->responseField(), {107, 267, 316, 26}, 16},
            {window->pushButton1(), {444, 269, 100, 20}, 12},
            {window->TimeLimitBar(), {20, 343, 178, 12}, 0},
            {window->questionField(), {0, 84, 625, 50}, 24},
            {window->questionHeaderField(), {107, 26, 420, 48}, 16},
            {window->smallTableBlock(1), {169, 164, 10, 64}, 0},
            {window->smallTableBlock(2), {179, 173, 9, 55}, 0},
            {window->smallTableBlock(3), {188, 191, 9, 37}, 0},
            {window->smallTableBlock(4), {197, 209, 125, 19}, 0},
            {window->smallTableBlock(5), {322, 191, 81, 37}, 0},
            {window->smallTableBlock(6), {403, 173, 45, 55}, 0},
            {window->smallTableBlock(7), {448, 164, 10, 64}, 0},
            {window->canvasSPT(), {170, 165, 287, 62}, 0},
            {window->explanationField(), {338, 330, 267, 90}, 16},
            {window->soFarField(), {20, 420, 261, 20}, 12},
        };
        // Made in this order: a later control lies above an earlier one.
        const QObjectList stack = window->canvas()->children();
        int below = -1;
        for (const Place &p : places) {
            QVERIFY2(p.control, "a control is missing");
            QCOMPARE(p.control->geometry(), p.geometry);
            if (p.pixelSize > 0)
                QCOMPARE(p.control->font().pixelSize(), p.pixelSize);
            const int at = int(stack.indexOf(p.control));
            QVERIFY2(at > below, qPrintable(p.control->objectName()));
            below = at;
        }
        QCOMPARE(window->pushButton1()->objectName(), QStringLiteral("pushButton1"));
        QCOMPARE(window->explanationField()->objectName(), QStringLiteral("explanationField"));
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(window->smallTableBlock(n)->objectName(), QStringLiteral("Canvas%1").arg(n));

        QVERIFY(window->questionField()->font().bold());
        QCOMPARE(window->questionField()->alignment(), Qt::AlignCenter);
        QVERIFY(!window->questionField()->wordWrap());
        QVERIFY(!window->questionHeaderField()->font().bold());
        QCOMPARE(window->questionHeaderField()->alignment(), Qt::AlignCenter);
        QVERIFY(window->questionHeaderField()->wordWrap());
        QVERIFY(window->explanationField()->wordWrap());
        QVERIFY(!window->explanationField()->isVisible());
        QCOMPARE(window->responseField()->palette().color(QPalette::Base), White);
        QVERIFY(window->pushButton1()->isDefault());

        // The header of a configuration question takes two lines, both in
        // the label.
        QCOMPARE(window->questionHeaderField()->text(), JourneymanChallenge::configurationHeader());
        QVERIFY(window->questionHeaderField()->heightForWidth(420) <= 48);

        // The blocks show their pictures, each of its canvas's size.
        for (int n = 1; n <= 7; ++n) {
            const QPixmap *picture = Pictures::byName(QStringLiteral("smallpt%1").arg(n));
            QVERIFY(picture);
            DrawingCanvas *block = window->smallTableBlock(n);
            QCOMPARE(block->backdrop().size(), block->size());
            QCOMPARE(block->backdrop().convertToFormat(QImage::Format_ARGB32),
                     picture->toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }

    // The marks canvas: the previous element's cell white, the current one
    // blue, transparent elsewhere so the pictures show through.
    void smallTableMarks()
    {
        const QImage marks = C5Window::smallTableMarks(journeyman::smallTableCell(1),
                                                       journeyman::smallTableCell(57));
        QCOMPARE(marks.size(), QSize(287, 62));
        QCOMPARE(marks.pixelColor(18, 45), Blue);
        QCOMPARE(marks.pixelColor(25, 52), Blue);
        QCOMPARE(qAlpha(marks.pixel(26, 52)), 0);
        QCOMPARE(qAlpha(marks.pixel(17, 45)), 0);
        QCOMPARE(marks.pixelColor(0, 0), White);
        QCOMPARE(marks.pixelColor(7, 7), White);
        QCOMPARE(qAlpha(marks.pixel(8, 8)), 0);

        // The same element in both: blue.
        const QImage same = C5Window::smallTableMarks(journeyman::smallTableCell(118),
                                                      journeyman::smallTableCell(118));
        QCOMPARE(same.pixelColor(279, 54), Blue);
        QCOMPARE(same.pixelColor(286, 61), Blue);

        // Nothing at all.
        const QImage none = C5Window::smallTableMarks(std::nullopt, std::nullopt);
        for (int y = 0; y < none.height(); ++y)
            for (int x = 0; x < none.width(); ++x)
                QCOMPARE(qAlpha(none.pixel(x, y)), 0);
    }

    // On the screen: the question's element blue over the pictures, the
    // previous one white again, the grid lines of the pictures between.
    void smallTableOnTheScreen()
    {
        Globals::c5format = 2;
        script({row(Boron), kind(0), row(20), kind(8), row(IronII, 29), row(30), kind(0)});
        C5Window *window = c5Window();
        QVERIFY(window->canvasSPT()->isVisible());
        QImage screen = shown(window);
        QCOMPARE(screen.pixelColor(cellCentre(5)), Blue);
        QCOMPARE(screen.pixelColor(cellCentre(1)), White);
        QCOMPARE(screen.pixelColor(cellCentre(10)), White);
        const QImage block1 = Pictures::smallpt1()->toImage();
        QCOMPARE(screen.pixelColor(169, 170), block1.pixelColor(0, 6));
        // Where the table has no cell (period 2, column 5) the window shows.
        QCOMPARE(screen.pixelColor(170 + 45 + 4, 165 + 9 + 4), screen.pixelColor(10, 10));

        // A Save in the preferences during the quiz waits for the next one.
        Globals::c5smallTable = false;

        // The ion question marks its element, iron; boron is white again.
        TestSupport::typeAnswer(window->responseField(), QStringLiteral("[He]2s2-2p1"));
        QVERIFY(window->journeyman().usingIon());
        QVERIFY(window->canvasSPT()->isVisible());
        screen = shown(window);
        QCOMPARE(screen.pixelColor(cellCentre(26)), Blue);
        QCOMPARE(screen.pixelColor(cellCentre(5)), White);

        // Next: the element of row 30, zinc's neighbour gallium (31).
        TestSupport::typeAnswer(window->responseField(), QStringLiteral("[Ar]3d6"));
        screen = shown(window);
        QCOMPARE(screen.pixelColor(cellCentre(31)), Blue);
        QCOMPARE(screen.pixelColor(cellCentre(26)), White);
        QCOMPARE(screen.pixelColor(cellCentre(5)), White);
    }

    // With the small table off its marks are hidden; its pictures stay.
    void smallTableOff()
    {
        Globals::c5format = 1;
        Globals::c5smallTable = false;
        script({row(Boron)});
        C5Window *window = c5Window();
        QVERIFY(!window->canvasSPT()->isVisible());
        for (int n = 1; n <= 7; ++n)
            QVERIFY(window->smallTableBlock(n)->isVisible());
        const QImage screen = shown(window);
        QCOMPARE(screen.pixelColor(cellCentre(5)), White);
    }

    // The ion drawn under the empty question label in its font: letters
    // and parentheses at 24 pixels on the baseline 37, the charge at 19
    // raised to 29; an element question leaves the canvas blank.
    void ionDrawnWithItsChargeRaised()
    {
        Globals::c5format = 2;
        script({row(Boron), kind(8), row(IronII, 29), row(7), kind(0)});
        C5Window *window = c5Window();
        const QString text = QStringLiteral("iron (II)    (Fe2+)");
        QCOMPARE(window->questionField()->text(), QString());
        QCOMPARE(window->questionCanvas()->formula(), text);

        const formula::FormulaLayout layout = window->questionCanvas()->layoutFor(text);
        QCOMPARE(layout.characters.size(), text.size());
        int left = layout.characters.first().x;
        for (const formula::DrawnCharacter &c : layout.characters) {
            const bool large = c.text.at(0).isLetter() || c.text == u"(" || c.text == u")";
            QCOMPARE(c.pixelSize, large ? 24 : 19);
            QCOMPARE(c.baseline, large ? 37 : 29);
        }
        // Centred by the whole text at 24 pixels.
        const int width = int(QFontMetricsF(window->questionCanvas()->referenceFont())
                                  .horizontalAdvance(text));
        QVERIFY(qAbs(left - (613 / 2 - width / 2)) <= 1);

        // In the picture: the "2" of the charge sits higher than the "F".
        const QImage drawing = window->questionCanvas()->backdrop();
        const int dpr = int(drawing.devicePixelRatio());
        auto inkOf = [&](int index) {
            const formula::DrawnCharacter &c = layout.characters.at(index);
            const formula::DrawnCharacter &next = layout.characters.at(index + 1);
            const QPair<int, int> rows = inkRows(drawing, c.x * dpr, next.x * dpr - 1);
            return QPair<int, int>(rows.first / dpr, rows.second / dpr);
        };
        const int f = int(text.indexOf(u'F'));
        const QPair<int, int> letter = inkOf(f);
        const QPair<int, int> charge = inkOf(f + 2);
        QVERIFY(letter.second >= 34 && letter.second <= 37);
        QVERIFY(charge.second <= 29);
        QVERIFY(charge.second - charge.first < letter.second - letter.first);

        // It shows through the question label above it.
        const QImage screen = shown(window);
        const QPoint inkAt = QPoint(6, 79)
                             + QPoint(layout.characters.at(f).x + 2, 37 - 8);
        int dark = 0;
        for (int dx = 0; dx < 12; ++dx)
            dark += qGray(screen.pixel(inkAt + QPoint(dx, 0))) < 80 ? 1 : 0;
        QVERIFY(dark > 0);

        // The element question that follows: the canvas blank again.
        TestSupport::typeAnswer(window->responseField(), QStringLiteral("[Ar]3d6"));
        QCOMPARE(window->questionField()->text(), QStringLiteral("oxygen (O)"));
        QCOMPARE(window->questionCanvas()->formula(), QString());
        QVERIFY(window->questionCanvas()->backdrop().isNull());
    }
};

QTEST_MAIN(TestC5Window)
#include "tst_c5window.moc"
