/*
 * Tests the text helpers in Globals (subscript, removesubscripts, hasdigit) and the orvantor
 * routines randomSorry, randInt, isDigit and removeChars. The random routines draw from
 * Globals::globalRandom, which each such test replaces with a ScriptedRandom fed with the listed
 * fractions. cleanup restores the initial state after each test.
 */
#include "TestSupport.h"
#include "app/Routines.h"
#include "data/Globals.h"

#include <QtTest>

class TestRoutines : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function, so a scripted random source never outlives
    // the test that set it.
    void cleanup() { Globals::resetToInitialState(); }

    void subscriptDigits_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("subscripted");
        QTest::newRow("sulfuric acid") << "H2SO4" << u"H₂SO₄"_qs;
        QTest::newRow("two-digit count") << "C10H22" << u"C₁₀H₂₂"_qs;
        QTest::newRow("all ten") << "1234567890" << u"₁₂₃₄₅₆₇₈₉₀"_qs;
        QTest::newRow("parentheses") << "Fe4(Fe(CN)6)3" << u"Fe₄(Fe(CN)₆)₃"_qs;
        QTest::newRow("no digits") << "Fe" << "Fe";
        // Only ASCII digits change; the superscript two stays as it is.
        QTest::newRow("superscript untouched") << u"x² 2+"_qs << u"x² ₂+"_qs;
        QTest::newRow("empty") << "" << "";
    }
    void subscriptDigits()
    {
        QFETCH(QString, plain);
        QFETCH(QString, subscripted);
        QCOMPARE(Globals::subscript(plain), subscripted);
        // Each subscript digit is one UTF-16 unit, just like the digit it replaces, so the length
        // is kept.
        QCOMPARE(Globals::subscript(plain).size(), plain.size());
        QCOMPARE(Globals::removesubscripts(subscripted), plain);
    }

    void removesubscriptsOfMixedText()
    {
        // removesubscripts turns subscript digits back into ASCII and leaves ASCII digits alone,
        // so mixed text comes back all in ASCII. subscript changes only the plain digits.
        QCOMPARE(Globals::removesubscripts(u"H₂O2 and 3₃"_qs), QStringLiteral("H2O2 and 33"));
        QCOMPARE(Globals::removesubscripts(u"x²"_qs), u"x²"_qs);
        QCOMPARE(Globals::subscript(u"H₂O2"_qs), u"H₂O₂"_qs);
    }

    void hasdigit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        // Only ASCII 0 to 9 count as digits here; subscript, superscript and Arabic-Indic digits
        // do not.
        QTest::newRow("subscripts only") << u"H₂O"_qs << false;
        QTest::newRow("letters") << "Fe" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("superscript") << u"x²"_qs << false;
        QTest::newRow("Arabic-Indic digit") << u"\u0663"_qs << false;
        QTest::newRow("zero at the end") << "abc0" << true;
        QTest::newRow("nine alone") << "9" << true;
        QTest::newRow("mixed") << u"H₂O2"_qs << true;
    }
    void hasdigit()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(Globals::hasdigit(text), expected);
    }

    void randomSorry_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        // The rows expect the fraction times 11, rounded to the nearest whole number, to pick
        // among 12 texts. For example, 0.045 × 11 = 0.495 gives text 0, 0.046 × 11 = 0.506 gives
        // text 1, and 0.5 × 11 = 5.5 rounds up to 6.
        QTest::newRow("0") << 0.0 << "Sorry, that isn't the right answer.";
        QTest::newRow("rounds down to 0") << 0.045 << "Sorry, that isn't the right answer.";
        QTest::newRow("rounds up to 1") << 0.046 << "No, that's incorrect.";
        QTest::newRow("half way rounds up") << 0.5 << "That's wrong, but keep trying.";
        QTest::newRow("10") << 0.95 << "Think carefully next time!";
        QTest::newRow("11") << 0.99 << "Please try again!";
    }
    void randomSorry()
    {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        // The raw pointer stays usable after globalRandom takes ownership, so the test can ask how
        // many draws were made.
        auto *scripted = new ScriptedRandom({fraction});
        Globals::globalRandom.reset(scripted);
        QCOMPARE(orvantor::randomSorry(), text);
        QCOMPARE(scripted->drawsTaken(), 1);
    }

    void randomSorryWeights()
    {
        // Fractions spread evenly over [0, 1): the end texts come up half as
        // often as the others.
        QList<double> fractions;
        // Rounding to the nearest gives texts 0 and 11 half a step each, 1/22 of the range, which
        // is 100 of the 2200 draws. The ten texts in between get 200 each, making 2200 in all.
        for (int i = 0; i < 2200; ++i)
            fractions << (i + 0.5) / 2200.0;
        Globals::globalRandom = std::make_unique<ScriptedRandom>(fractions);
        QHash<QString, int> counts;
        for (int i = 0; i < 2200; ++i)
            ++counts[orvantor::randomSorry()];
        QCOMPARE(counts.size(), 12);
        QCOMPARE(counts.value("Sorry, that isn't the right answer."), 100);
        QCOMPARE(counts.value("Please try again!"), 100);
        QCOMPARE(counts.value("Try the next one!"), 200);
    }

    void randInt_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("expected");
        // The rows expect lo plus the fraction times the number of values, rounded down. For
        // example, 0.1666 × 6 = 0.9996 gives 1, 0.1667 × 6 = 1.0002 gives 2, and 0.55 × 10 = 5.5
        // gives 5 in 0 to 9.
        QTest::newRow("lowest") << 1 << 6 << 0.0 << 1;
        QTest::newRow("truncates") << 1 << 6 << 0.1666 << 1;
        QTest::newRow("next step") << 1 << 6 << 0.1667 << 2;
        QTest::newRow("highest") << 1 << 6 << 0.9999999 << 6;
        QTest::newRow("equal bounds") << 5 << 5 << 0.75 << 5;
        QTest::newRow("zero range") << 0 << 0 << 0.999 << 0;
        QTest::newRow("from zero") << 0 << 9 << 0.55 << 5;
    }
    void randInt()
    {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(double, fraction);
        QFETCH(int, expected);
        Globals::globalRandom = std::make_unique<ScriptedRandom>(QList<double>{fraction});
        QCOMPARE(orvantor::randInt(lo, hi), expected);
    }

    void randIntUniform()
    {
        QList<double> fractions;
        for (int i = 0; i < 600; ++i)
            fractions << (i + 0.5) / 600.0;
        Globals::globalRandom = std::make_unique<ScriptedRandom>(fractions);
        // Eight slots, so a draw of 0 or 7 (outside 1 to 6) would land in an end slot instead of
        // indexing past the list.
        QList<int> counts(8, 0);
        for (int i = 0; i < 600; ++i)
            ++counts[orvantor::randInt(1, 6)];
        QCOMPARE(counts, (QList<int>{0, 100, 100, 100, 100, 100, 100, 0}));
    }

    void isDigit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        // Each of the ten ASCII digits alone gives true. Anything else gives false, even one digit
        // with a blank beside it, or a subscript digit.
        for (char d = '0'; d <= '9'; ++d)
            QTest::addRow("digit %c", d) << QString(QChar(d)) << true;
        QTest::newRow("two digits") << "12" << false;
        QTest::newRow("three digits") << "123" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letter") << "a" << false;
        QTest::newRow("digit and blank") << "3 " << false;
        QTest::newRow("blank and digit") << " 3" << false;
        QTest::newRow("subscript digit") << u"₂"_qs << false;
    }
    void isDigit()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(orvantor::isDigit(text), expected);
    }

    void removeChars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Blanks and hyphens are removed wherever they occur, while other whitespace such as a tab
        // is removed only at the ends.
        QTest::newRow("configuration") << "   1s2-2s2 2p6  " << "1s22s22p6";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only blanks and hyphens") << " - -- " << "";
        QTest::newRow("tabs at the ends trimmed") << "\t[Ar]4s2 3d6\t" << "[Ar]4s23d6";
        QTest::newRow("inner tab kept") << "a\tb-c" << "a\tbc";
    }
    void removeChars()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(orvantor::removeChars(text), expected);
    }
};

QTEST_APPLESS_MAIN(TestRoutines)
#include "tst_routines.moc"
