#include "challenges/blacksmith/IonFormulaLayout.h"

#include <QStringList>
#include <QtTest>

using namespace blacksmith;

Q_DECLARE_METATYPE(blacksmith::IonFormulaFrame)

namespace {

// A fixed-width font: every character is 0.55 of the pixel size wide, so
// widths have fractions that the layout must drop.
double fixedWidth(const QString &text, int pixelSize)
{
    return double(text.size()) * double(pixelSize) * 0.55;
}

// "text:x,size,baseline" per character, a blank written as "_".
QString describe(const IonFormulaLayout &layout)
{
    QStringList parts;
    for (const DrawnCharacter &c : layout.characters) {
        const QString text = c.text == QLatin1String(" ") ? QStringLiteral("_") : c.text;
        parts << QStringLiteral("%1:%2,%3,%4").arg(text).arg(c.x).arg(c.pixelSize).arg(c.baseline);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestBlacksmithLayout : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<IonFormulaFrame>("frame");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("expected");

        // Question canvas 309 x 70, label size 24: letters 34 on baseline 43,
        // digits 30 on 52, charge 30 on 34. "Fe/3+" measures 93.5 at 34,
        // made 93, so the start is 154.5 - 46.5 = 108.
        QTest::newRow("question Fe/3+")
            << QuestionFormulaFrame << "Fe/3+"
            << "F:108,34,43 e:126,34,43 _:144,30,34 (:160,30,34 3:176,30,34 +:192,30,34 "
               "):208,30,34";
        QTest::newRow("question Hg2/2+")
            << QuestionFormulaFrame << "Hg2/2+"
            << "H:98,34,43 g:116,34,43 2:134,30,52 _:150,30,34 (:166,30,34 2:182,30,34 "
               "+:198,30,34 ):214,30,34";
        // Explanation canvas 203 x 50, label size 16: letters 26 on 31,
        // digits 22 on 40, charge 23 on 22.
        QTest::newRow("explanation CH3COO/1-")
            << ExplanationFormulaFrame << "CH3COO/1-"
            << "C:37,26,31 H:51,26,31 3:65,22,40 C:77,26,31 O:91,26,31 O:105,26,31 "
               "_:119,23,22 (:131,23,22 1:143,23,22 -:155,23,22 ):167,23,22";
        QTest::newRow("explanation Fe/3+")
            << ExplanationFormulaFrame << "Fe/3+"
            << "F:66,26,31 e:80,26,31 _:94,23,22 (:106,23,22 3:118,23,22 +:130,23,22 "
               "):142,23,22";
        // Any frame: baselines at H - L - 3, H - L + 6 and H - L - 12.
        QTest::newRow("own frame Cr2O7/2-")
            << IonFormulaFrame{100, 40, 10, 6, Ink::Black} << "Cr2O7/2-"
            << "C:6,20,27 r:17,20,27 2:28,16,36 O:36,20,27 7:47,16,36 _:55,16,18 (:63,16,18 "
               "2:71,16,18 -:79,16,18 ):87,16,18";
        // Wider than the canvas: the start falls left of it, its fraction
        // dropped towards zero (50 - 71.5 = -21.5 gives -21).
        QTest::newRow("wider than the frame")
            << IonFormulaFrame{100, 40, 10, 6, Ink::Black} << "Cr2O7Cr2O7/2-"
            << "C:-21,20,27 r:-10,20,27 2:1,16,36 O:9,20,27 7:20,16,36 C:28,20,27 "
               "r:39,20,27 2:50,16,36 O:58,20,27 7:69,16,36 _:77,16,18 (:85,16,18 "
               "2:93,16,18 -:101,16,18 ):109,16,18";
    }

    void layout()
    {
        QFETCH(IonFormulaFrame, frame);
        QFETCH(QString, formula);
        QFETCH(QString, expected);
        const IonFormulaLayout result = layoutIonFormula(formula, frame, &fixedWidth);
        QCOMPARE(describe(result), expected);
        QCOMPARE(result.width, frame.width);
        QCOMPARE(result.height, frame.height);
        QCOMPARE(result.ink, frame.ink);
    }

    void framesOfTheWindow()
    {
        QCOMPARE(QuestionFormulaFrame.width, 309);
        QCOMPARE(QuestionFormulaFrame.height, 70);
        QCOMPARE(QuestionFormulaFrame.labelSize, 24);
        QCOMPARE(QuestionFormulaFrame.labelSize + QuestionFormulaFrame.chargeSizeOffset, 30);
        QCOMPARE(QuestionFormulaFrame.ink, Ink::Black);
        QCOMPARE(ExplanationFormulaFrame.width, 203);
        QCOMPARE(ExplanationFormulaFrame.height, 50);
        QCOMPARE(ExplanationFormulaFrame.labelSize, 16);
        QCOMPARE(ExplanationFormulaFrame.labelSize + ExplanationFormulaFrame.chargeSizeOffset, 23);
        QCOMPARE(ExplanationFormulaFrame.ink, Ink::Red);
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
        layoutIonFormula(QStringLiteral("Hg2/2+"), QuestionFormulaFrame, recording);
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
        QCOMPARE(isLargeFormulaCharacter(c), large);
    }
};

QTEST_APPLESS_MAIN(TestBlacksmithLayout)
#include "tst_blacksmith_layout.moc"
