#include "challenges/blacksmith/FormulaCanvases.h"
#include "ui/formula/FormulaLayout.h"
#include "ui/formula/FormulaStyles.h"

#include <QStringList>
#include <QtTest>

using namespace formula;
using blacksmith::ExplanationFormulaFrame;
using blacksmith::QuestionFormulaFrame;

Q_DECLARE_METATYPE(formula::FormulaFrame)
Q_DECLARE_METATYPE(formula::FormulaStyle)

namespace {

// A fixed-width font: every character is 0.55 of the pixel size wide, so
// widths have fractions that the layout must drop.
double fixedWidth(const QString &text, int pixelSize)
{
    return double(text.size()) * double(pixelSize) * 0.55;
}

// "text:x,size,baseline" per character, a blank written as "_", the arrow
// as "arrow:x".
QString describe(const FormulaLayout &layout)
{
    QStringList parts;
    for (const DrawnCharacter &c : layout.characters) {
        if (c.arrow) {
            parts << QStringLiteral("arrow:%1").arg(c.x);
            continue;
        }
        const QString text = c.text == QLatin1String(" ") ? QStringLiteral("_") : c.text;
        parts << QStringLiteral("%1:%2,%3,%4").arg(text).arg(c.x).arg(c.pixelSize).arg(c.baseline);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestFormulaLayout : public QObject
{
    Q_OBJECT

private slots:
    // The Blacksmith's ion formula texts, on its two canvases and others.
    void blacksmith_data()
    {
        QTest::addColumn<FormulaFrame>("frame");
        QTest::addColumn<FormulaStyle>("style");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("expected");

        // Question canvas 309 x 70, label size 24: letters 34 on baseline 43,
        // digits 30 on 52, charge 30 on 34. "Fe/3+" measures 93.5 at 34,
        // made 93, so the start is 154.5 - 46.5 = 108.
        QTest::newRow("question Fe/3+")
            << QuestionFormulaFrame << styles::BlacksmithQuestion << "Fe/3+"
            << "F:108,34,43 e:126,34,43 _:144,30,34 (:160,30,34 3:176,30,34 +:192,30,34 "
               "):208,30,34";
        QTest::newRow("question Hg2/2+")
            << QuestionFormulaFrame << styles::BlacksmithQuestion << "Hg2/2+"
            << "H:98,34,43 g:116,34,43 2:134,30,52 _:150,30,34 (:166,30,34 2:182,30,34 "
               "+:198,30,34 ):214,30,34";
        // Explanation canvas 203 x 50, label size 16: letters 26 on 31,
        // digits 22 on 40, charge 23 on 22.
        QTest::newRow("explanation CH3COO/1-")
            << ExplanationFormulaFrame << styles::BlacksmithExplanation << "CH3COO/1-"
            << "C:37,26,31 H:51,26,31 3:65,22,40 C:77,26,31 O:91,26,31 O:105,26,31 "
               "_:119,23,22 (:131,23,22 1:143,23,22 -:155,23,22 ):167,23,22";
        QTest::newRow("explanation Fe/3+")
            << ExplanationFormulaFrame << styles::BlacksmithExplanation << "Fe/3+"
            << "F:66,26,31 e:80,26,31 _:94,23,22 (:106,23,22 3:118,23,22 +:130,23,22 "
               "):142,23,22";
        // Any frame: baselines at H - L - 3, H - L + 6 and H - L - 12.
        QTest::newRow("own frame Cr2O7/2-")
            << FormulaFrame{100, 40, 10} << styles::BlacksmithQuestion << "Cr2O7/2-"
            << "C:6,20,27 r:17,20,27 2:28,16,36 O:36,20,27 7:47,16,36 _:55,16,18 (:63,16,18 "
               "2:71,16,18 -:79,16,18 ):87,16,18";
        // Wider than the canvas: the start falls left of it, its fraction
        // dropped towards zero (50 - 71.5 = -21.5 gives -21).
        QTest::newRow("wider than the frame")
            << FormulaFrame{100, 40, 10} << styles::BlacksmithQuestion << "Cr2O7Cr2O7/2-"
            << "C:-21,20,27 r:-10,20,27 2:1,16,36 O:9,20,27 7:20,16,36 C:28,20,27 "
               "r:39,20,27 2:50,16,36 O:58,20,27 7:69,16,36 _:77,16,18 (:85,16,18 "
               "2:93,16,18 -:101,16,18 ):109,16,18";
    }

    void blacksmith()
    {
        QFETCH(FormulaFrame, frame);
        QFETCH(FormulaStyle, style);
        QFETCH(QString, formula);
        QFETCH(QString, expected);
        const FormulaLayout result = layoutFormula(formula, frame, style, &fixedWidth);
        QCOMPARE(describe(result), expected);
        QCOMPARE(result.width, frame.width);
        QCOMPARE(result.height, frame.height);
        QCOMPARE(result.ink, style.ink);
    }

    void framesOfTheWindow()
    {
        QCOMPARE(QuestionFormulaFrame.width, 309);
        QCOMPARE(QuestionFormulaFrame.height, 70);
        QCOMPARE(QuestionFormulaFrame.baseSize, 24);
        QCOMPARE(QuestionFormulaFrame.baseSize + styles::BlacksmithQuestion.charge->sizeOffset, 30);
        QCOMPARE(styles::BlacksmithQuestion.ink, Ink::Black);
        QCOMPARE(ExplanationFormulaFrame.width, 203);
        QCOMPARE(ExplanationFormulaFrame.height, 50);
        QCOMPARE(ExplanationFormulaFrame.baseSize, 16);
        QCOMPARE(ExplanationFormulaFrame.baseSize + styles::BlacksmithExplanation.charge->sizeOffset,
                 23);
        QCOMPARE(styles::BlacksmithExplanation.ink, Ink::Red);
    }

    // The whole text, slash and charge included, is measured once at the
    // large size; every drawn character is measured at its own size.
    void measuresTheWholeTextFirst()
    {
        QList<QPair<QString, int>> calls;
        const TextWidth recording = [&](const QString &text, int size) {
            calls.append({text, size});
            return fixedWidth(text, size);
        };
        layoutFormula(QStringLiteral("Hg2/2+"), QuestionFormulaFrame, styles::BlacksmithQuestion,
                      recording);
        const QList<QPair<QString, int>> expected{
            {"Hg2/2+", 34}, {"H", 34}, {"g", 34}, {"2", 30}, {" ", 30},
            {"(", 30},      {"2", 30}, {"+", 30}, {")", 30},
        };
        QCOMPARE(calls, expected);
    }

    void largeCharacters_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<bool>("large");
        QTest::newRow("capital") << QChar('H') << true;
        QTest::newRow("small letter") << QChar('g') << true;
        QTest::newRow("colon") << QChar(':') << true;
        QTest::newRow("open parenthesis") << QChar('(') << true;
        QTest::newRow("close parenthesis") << QChar(')') << true;
        QTest::newRow("nine") << QChar('9') << false;
        QTest::newRow("zero") << QChar('0') << false;
        QTest::newRow("blank") << QChar(' ') << false;
        QTest::newRow("plus") << QChar('+') << false;
        QTest::newRow("minus") << QChar('-') << false;
        QTest::newRow("period") << QChar('.') << false;
    }

    void largeCharacters()
    {
        QFETCH(QChar, c);
        QFETCH(bool, large);
        QCOMPARE(isLargeCharacter(c), large);
        // The equations' style adds "+" and nothing else.
        QCOMPARE(isLargeCharacter(c, styles::ApothecarySpecies), large || c == u'+');
    }

    // The other windows' drawings are the same layout with their own styles.
    void otherStyles_data()
    {
        QTest::addColumn<FormulaFrame>("frame");
        QTest::addColumn<FormulaStyle>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // 24 and 18 on baselines 20 and 26, from 248.5 - w / 2 (w 118).
        QTest::newRow("apprentice question")
            << FormulaFrame{497, 50, 24} << styles::ApprenticeQuestion << "(NH4)2SO4"
            << "(:189,24,20 N:202,24,20 H:215,24,20 4:228,18,26 ):237,24,20 2:250,18,26 "
               "S:259,24,20 O:272,24,20 4:285,18,26";
        // 26 and 22 on baselines 24 and 33, from 101.5 - w / 2 (w 128).
        QTest::newRow("apprentice explanation")
            << FormulaFrame{203, 50, 16} << styles::ApprenticeExplanation << "(NH4)2SO4"
            << "(:37,26,24 N:51,26,24 H:65,26,24 4:79,22,33 ):91,26,24 2:105,22,33 "
               "S:117,26,24 O:131,26,24 4:145,22,33";
        // A part of 5 characters fits at 24 and starts at 15: letters and
        // "+" on 22, digits and blanks at 18 on 28.
        QTest::newRow("apothecary short part")
            << FormulaFrame{161, 52, 24} << styles::ApothecarySpecies << "O2  +"
            << "O:15,24,22 2:28,18,28 _:37,18,28 _:46,18,28 +:55,24,22";
        // Six characters, the separator counted, still start at 15; seven
        // are centred on 92 (80.5 - 46).
        QTest::newRow("apothecary six characters")
            << FormulaFrame{161, 52, 24} << styles::ApothecarySpecies << "SO2  +"
            << "S:15,24,22 O:28,24,22 2:41,18,28 _:50,18,28 _:59,18,28 +:68,24,22";
        QTest::newRow("apothecary seven characters")
            << FormulaFrame{161, 52, 24} << styles::ApothecarySpecies << "H2O2  +"
            << "H:34,24,22 2:47,18,28 O:56,24,22 2:69,18,28 _:78,18,28 _:87,18,28 +:96,24,22";
        // 12 characters need 19 (125 + 30 <= 161) and are centred; the arrow
        // follows the blanks and advances at the size last set.
        QTest::newRow("apothecary fitted with the arrow")
            << FormulaFrame{161, 52, 24} << styles::ApothecarySpecies
            << QStringLiteral("Ca3(PO4)2  ") + QChar(26)
            << "C:18,19,27 a:28,19,27 3:38,13,33 (:45,19,27 P:55,19,27 O:65,19,27 4:75,13,33 "
               "):82,19,27 2:92,13,33 _:99,13,33 _:106,13,33 arrow:113";
        // 24 on 37, the charge and the blanks at 19 raised to 29.
        QTest::newRow("journeyman ion")
            << FormulaFrame{613, 67, 24} << styles::JourneymanIon << "iron (II)   (Fe2+)"
            << "i:188,24,37 r:201,24,37 o:214,24,37 n:227,24,37 _:240,19,29 (:250,24,37 "
               "I:263,24,37 I:276,24,37 ):289,24,37 _:302,19,29 _:312,19,29 _:322,19,29 "
               "(:332,24,37 F:345,24,37 e:358,24,37 2:371,19,29 +:381,19,29 ):391,24,37";
        // From x 1: 26 on 31 ("=" too), 19 on 39.
        QTest::newRow("naming example")
            << FormulaFrame{635, 50, styles::NamingExampleSize} << styles::NamingExample
            << "Al2S3  =  x"
            << "A:1,26,31 l:15,26,31 2:29,19,39 S:39,26,31 3:53,19,39 _:63,19,39 _:73,19,39 "
               "=:83,26,31 _:97,19,39 _:107,19,39 x:117,26,31";
        // A text without "/" in the ion style is a formula alone.
        QTest::newRow("ion style without a charge")
            << FormulaFrame{100, 40, 10} << styles::BlacksmithQuestion << "O2"
            << "O:39,20,27 2:50,16,36";
    }

    void otherStyles()
    {
        QFETCH(FormulaFrame, frame);
        QFETCH(FormulaStyle, style);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const FormulaLayout result = layoutFormula(text, frame, style, &fixedWidth);
        QCOMPARE(describe(result), expected);
        QCOMPARE(result.ink, style.ink);
    }

    void fittingLowersTheBaseSizeToItsFloor()
    {
        const FormulaFrame frame{161, 52, 24};
        FormulaLayout fitted = layoutFormula(QStringLiteral("Ca3(PO4)2  "), frame,
                                             styles::ApothecarySpecies, &fixedWidth);
        QCOMPARE(fitted.baseSize, 21); // 11 characters: 127 + 30 <= 161
        QCOMPARE(fitted.characters.first().baseline, 52 - 27);
        // Too wide at any size: it stops at 8, the small characters at 2,
        // after measuring the whole text once at each size from 24 to 8.
        const QString tooWide = QString(40, u'W') + QStringLiteral("2");
        int wholeTextMeasures = 0;
        const TextWidth counting = [&](const QString &text, int size) {
            if (text == tooWide)
                ++wholeTextMeasures;
            return fixedWidth(text, size);
        };
        fitted = layoutFormula(tooWide, frame, styles::ApothecarySpecies, counting);
        QCOMPARE(wholeTextMeasures, 17);
        QCOMPARE(fitted.baseSize, 8);
        QCOMPARE(fitted.characters.first().pixelSize, 8);
        QCOMPARE(fitted.characters.last().pixelSize, 2);
        // Without a fit margin nothing shrinks.
        const FormulaLayout unfitted = layoutFormula(QString(40, u'W'), frame,
                                                     styles::ApprenticeQuestion, &fixedWidth);
        QCOMPARE(unfitted.baseSize, 24);
    }

    void arrowShape()
    {
        QCOMPARE(arrowBar(113), QRect(116, 11, 20, 3));
        const std::array<QPoint, 3> head = arrowHead(113);
        QCOMPARE(head[0], QPoint(135, 5));
        QCOMPARE(head[1], QPoint(135, 21));
        QCOMPARE(head[2], QPoint(143, 12));
        // Code 26 is an arrow only in a style that draws one.
        const FormulaLayout plain = layoutFormula(QString(QChar(26)), FormulaFrame{100, 40, 10},
                                                  styles::ApprenticeQuestion, &fixedWidth);
        QVERIFY(!plain.characters.first().arrow);
    }

    // The naming examples are not centred, so nothing measures the whole
    // text.
    void leftStartMeasuresOnlyCharacters()
    {
        QStringList measured;
        const TextWidth recording = [&](const QString &text, int size) {
            measured << text;
            return fixedWidth(text, size);
        };
        layoutFormula(QStringLiteral("CaO"), FormulaFrame{635, 50, 26}, styles::NamingExample,
                      recording);
        QCOMPARE(measured, (QStringList{"C", "a", "O"}));
    }
};

QTEST_APPLESS_MAIN(TestFormulaLayout)
#include "tst_formulalayout.moc"
