/*
 * Tests the helpers behind ionic formulas. They parse a charge text, tell capitals and polyatomic
 * ions apart, balance two charges into ion counts, and write one ion's part of a formula with its
 * count. They also build a compound's formula and names from a cation and an anion, and split an
 * ion text at "/". Most tests are tables pairing an input with its expected result.
 * everyBuiltInPairBalances loads the program's data sets into Globals and combines every cation
 * with every anion.
 */
#include "TestSupport.h"
#include "data/DataLoader.h"
#include "ui/formula/IonicFormula.h"

#include <QSet>
#include <QtTest>

using namespace formula;

Q_DECLARE_METATYPE(formula::Ion)

namespace {

// The fields go in the order name, charge, formula and traditional name, and an empty traditional
// name means the ion has none.
Ion ion(const char *name, const char *charge, const char *formula, const char *traditional = "")
{
    return Ion{QString::fromLatin1(name), QString::fromLatin1(charge),
               QString::fromLatin1(formula), QString::fromLatin1(traditional)};
}

} // namespace

class TestIonicFormula : public QObject
{
    Q_OBJECT

private slots:
    // Only "0", or one digit from 1 to 9 followed by a sign, is read as a charge.
    void charges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("charge");
        QTest::newRow("1+") << "1+" << 1;
        QTest::newRow("3+") << "3+" << 3;
        QTest::newRow("9+") << "9+" << 9;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1-") << "1-" << -1;
        QTest::newRow("4-") << "4-" << -4;
        QTest::newRow("9-") << "9-" << -9;
        // Every malformed text below gives 0, the same result as a real zero. A caller cannot tell
        // them apart, and both make balancing fail.
        QTest::newRow("sign first") << "+2" << 0;
        QTest::newRow("two digits") << "10+" << 0;
        QTest::newRow("zero with a sign") << "0+" << 0;
        QTest::newRow("blank") << " 2+" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letter") << "x+" << 0;
    }
    void charges()
    {
        QFETCH(QString, text);
        QFETCH(int, charge);
        QCOMPARE(interpretCharge(text), charge);
    }

    // Only a single character from A to Z counts, so two capitals, an empty text and an accented
    // capital all give false.
    void upperCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("upper");
        QTest::newRow("A") << "A" << true;
        QTest::newRow("Z") << "Z" << true;
        QTest::newRow("small letter") << "a" << false;
        QTest::newRow("digit") << "4" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("two capitals") << "CN" << false;
        QTest::newRow("accented capital") << "\u00C9" << false;
    }
    void upperCase()
    {
        QFETCH(QString, text);
        QFETCH(bool, upper);
        QCOMPARE(isUpperCase(text), upper);
    }

    // A formula counts as polyatomic when it has a digit from 1 to 9 or more than one capital. One
    // capital, optionally followed by a small letter, does not.
    void polyatomic_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("polyatomic");
        QTest::newRow("NH4") << "NH4" << true;
        QTest::newRow("Hg2") << "Hg2" << true;
        QTest::newRow("CH3COO") << "CH3COO" << true;
        QTest::newRow("HCO3, at its digit") << "HCO3" << true;
        QTest::newRow("OH, two capitals") << "OH" << true;
        QTest::newRow("CN, two capitals") << "CN" << true;
        QTest::newRow("ClO, two capitals") << "ClO" << true;
        QTest::newRow("Cl") << "Cl" << false;
        QTest::newRow("S") << "S" << false;
        QTest::newRow("Fe") << "Fe" << false;
        QTest::newRow("O") << "O" << false;
        QTest::newRow("H") << "H" << false;
        QTest::newRow("a zero is no digit") << "X0" << false;
        QTest::newRow("empty") << "" << false;
    }
    void polyatomic()
    {
        QFETCH(QString, formula);
        QFETCH(bool, polyatomic);
        QCOMPARE(isPolyatomic(formula), polyatomic);
    }

    // The counts are the smallest pair for which the charges cancel. For 3+ and 2-, two cations
    // give +6 and three anions give -6. For 4+ and 2-, one cation and two anions suffice.
    void balance_data()
    {
        QTest::addColumn<int>("cation");
        QTest::addColumn<int>("anion");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("1+ 1-") << 1 << -1 << 1 << 1;
        QTest::newRow("2+ 2-") << 2 << -2 << 1 << 1;
        QTest::newRow("3+ 2-") << 3 << -2 << 2 << 3;
        QTest::newRow("1+ 2-") << 1 << -2 << 2 << 1;
        QTest::newRow("2+ 3-") << 2 << -3 << 3 << 2;
        QTest::newRow("4+ 3-") << 4 << -3 << 3 << 4;
        QTest::newRow("4+ 2-") << 4 << -2 << 1 << 2;
        // None: not one positive and one negative charge.
        QTest::newRow("0 1-") << 0 << -1 << 0 << 0;
        QTest::newRow("0 0") << 0 << 0 << 0 << 0;
        QTest::newRow("1+ 1+") << 1 << 1 << 0 << 0;
        QTest::newRow("1- 1+") << -1 << 1 << 0 << 0;
    }
    void balance()
    {
        QFETCH(int, cation);
        QFETCH(int, anion);
        QFETCH(int, a);
        QFETCH(int, b);
        const std::optional<IonCounts> counts = balanceCharges(cation, anion);
        // a is 0 exactly in the rows where no counts are expected.
        QCOMPARE(bool(counts), a > 0);
        if (counts) {
            QCOMPARE(counts->cation, a);
            QCOMPARE(counts->anion, b);
        }
    }

    // Parentheses appear only for a polyatomic ion taken more than once. A count of 1 or 0 writes
    // the formula alone, and Cl2 simply has its count appended.
    void parts()
    {
        QCOMPARE(formulaPart("NH4", 2), QStringLiteral("(NH4)2"));
        QCOMPARE(formulaPart("OH", 3), QStringLiteral("(OH)3"));
        QCOMPARE(formulaPart("Cl", 2), QStringLiteral("Cl2"));
        QCOMPARE(formulaPart("Hg2", 1), QStringLiteral("Hg2"));
        QCOMPARE(formulaPart("SO4", 0), QStringLiteral("SO4"));
    }

    // Compounds as the Apprentice's questions and the naming reference's
    // examples build them.
    void compounds_data()
    {
        QTest::addColumn<Ion>("cation");
        QTest::addColumn<Ion>("anion");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alternate");

        // The name joins the cation's and the anion's names with a blank. The alternate name uses
        // each ion's traditional name where it has one, and it stays empty when neither ion has
        // one.
        QTest::newRow("Na+ Cl-") << ion("sodium", "1+", "Na") << ion("chloride", "1-", "Cl")
                                 << "NaCl" << "sodium chloride" << "";
        QTest::newRow("Ca2+ O2-") << ion("calcium", "2+", "Ca") << ion("oxide", "2-", "O")
                                  << "CaO" << "calcium oxide" << "";
        QTest::newRow("Ca2+ Cl-") << ion("calcium", "2+", "Ca") << ion("chloride", "1-", "Cl")
                                  << "CaCl2" << "calcium chloride" << "";
        QTest::newRow("Al3+ O2-") << ion("aluminum", "3+", "Al") << ion("oxide", "2-", "O")
                                  << "Al2O3" << "aluminum oxide" << "";
        QTest::newRow("Al3+ S2-") << ion("aluminum", "3+", "Al") << ion("sulfide", "2-", "S")
                                  << "Al2S3" << "aluminum sulfide" << "";
        // 3+ and 2- give counts 2 and 3, and SO4 is polyatomic, so its part is bracketed as
        // (SO4)3.
        QTest::newRow("Al3+ SO4 2-") << ion("aluminum", "3+", "Al") << ion("sulfate", "2-", "SO4")
                                     << "Al2(SO4)3" << "aluminum sulfate" << "";
        QTest::newRow("NH4+ SO4 2-") << ion("ammonium", "1+", "NH4") << ion("sulfate", "2-", "SO4")
                                     << "(NH4)2SO4" << "ammonium sulfate" << "";
        QTest::newRow("NH4+ PO4 3-") << ion("ammonium", "1+", "NH4")
                                     << ion("phosphate", "3-", "PO4") << "(NH4)3PO4"
                                     << "ammonium phosphate" << "";
        QTest::newRow("Ca2+ PO4 3-") << ion("calcium", "2+", "Ca") << ion("phosphate", "3-", "PO4")
                                     << "Ca3(PO4)2" << "calcium phosphate" << "";
        QTest::newRow("Pb4+ PO4 3-") << ion("lead (IV)", "4+", "Pb", "plumbic")
                                     << ion("phosphate", "3-", "PO4") << "Pb3(PO4)4"
                                     << "lead (IV) phosphate" << "plumbic phosphate";
        QTest::newRow("Fe3+ OH-") << ion("iron (III)", "3+", "Fe", "ferric")
                                  << ion("hydroxide", "1-", "OH") << "Fe(OH)3"
                                  << "iron (III) hydroxide" << "ferric hydroxide";
        QTest::newRow("Fe3+ CN-") << ion("iron (III)", "3+", "Fe", "ferric")
                                  << ion("cyanide", "1-", "CN") << "Fe(CN)3"
                                  << "iron (III) cyanide" << "ferric cyanide";
        QTest::newRow("Ca2+ ClO-") << ion("calcium", "2+", "Ca") << ion("hypochlorite", "1-", "ClO")
                                   << "Ca(ClO)2" << "calcium hypochlorite" << "";
        // H is a single capital, so two of them are written H2 without brackets.
        QTest::newRow("Ca2+ H-") << ion("calcium", "2+", "Ca") << ion("hydride", "1-", "H")
                                 << "CaH2" << "calcium hydride" << "";
        QTest::newRow("K+ MnO4-") << ion("potassium", "1+", "K")
                                  << ion("permanganate", "1-", "MnO4") << "KMnO4"
                                  << "potassium permanganate" << "";
        // One Hg2 needs no brackets, but three of them become (Hg2)3 in the next row, since Hg2
        // counts as polyatomic by its digit.
        QTest::newRow("Hg2 2+ Cl-") << ion("mercury (I)", "2+", "Hg2", "mercurous")
                                    << ion("chloride", "1-", "Cl") << "Hg2Cl2"
                                    << "mercury (I) chloride" << "mercurous chloride";
        QTest::newRow("Hg2 2+ PO4 3-") << ion("mercury (I)", "2+", "Hg2", "mercurous")
                                       << ion("phosphate", "3-", "PO4") << "(Hg2)3(PO4)2"
                                       << "mercury (I) phosphate" << "mercurous phosphate";
        // Only the anion has a traditional name: the cation keeps its own.
        QTest::newRow("Na+ HCO3-") << ion("sodium", "1+", "Na")
                                   << ion("hydrogen carbonate", "1-", "HCO3", "bicarbonate")
                                   << "NaHCO3" << "sodium hydrogen carbonate" << "sodium bicarbonate";
    }
    void compounds()
    {
        QFETCH(Ion, cation);
        QFETCH(Ion, anion);
        QFETCH(QString, formula);
        QFETCH(QString, name);
        QFETCH(QString, alternate);
        const std::optional<IonicCompound> compound = buildIonicCompound(cation, anion);
        QVERIFY(compound);
        QCOMPARE(compound->formula, formula);
        QCOMPARE(compound->name, name);
        QCOMPARE(compound->alternateName, alternate);
    }

    void unbalancedChargesGiveNoCompound()
    {
        // The first ion has a zero charge, the second pair has an anion charge written sign first
        // (which reads as 0), and the third pairs two positive ions.
        QVERIFY(!buildIonicCompound(ion("x", "0", "X"), ion("chloride", "1-", "Cl")));
        QVERIFY(!buildIonicCompound(ion("sodium", "1+", "Na"), ion("y", "+2", "Y")));
        QVERIFY(!buildIonicCompound(ion("sodium", "1+", "Na"), ion("potassium", "1+", "K")));
    }

    // Every pair of the built-in ions balances, each into a formula of its
    // own: 33 x 36 different formulas, also without regard to letter case.
    void everyBuiltInPairBalances()
    {
        TestSupport::GlobalsGuard guard;
        // loadDataSets fills Globals::ePosIons and eNegIons, and the guard stays alive until the
        // end of the test.
        orvantor::loadDataSets();
        QList<Ion> cations;
        QList<Ion> anions;
        // Each table ends at the first row whose first column is empty. ionAt reads the ion from a
        // row.
        for (int r = 0; !Globals::ePosIons.at(r, 0).isEmpty(); ++r)
            cations << ionAt(Globals::ePosIons, r);
        for (int r = 0; !Globals::eNegIons.at(r, 0).isEmpty(); ++r)
            anions << ionAt(Globals::eNegIons, r);
        QCOMPARE(cations.size(), 33);
        QCOMPARE(anions.size(), 36);
        QSet<QString> formulas;
        for (const Ion &c : cations) {
            for (const Ion &a : anions) {
                const std::optional<IonicCompound> compound = buildIonicCompound(c, a);
                QVERIFY2(compound, qPrintable(c.name + QLatin1Char(' ') + a.name));
                // No built-in pair needs more than four of either ion.
                QVERIFY(compound->counts.cation <= 4 && compound->counts.anion <= 4);
                formulas.insert(compound->formula.toLower());
            }
        }
        // Lower-casing merges formulas that differ only in letter case. A set as large as the
        // number of pairs shows that each pair's formula stays distinct even then.
        QCOMPARE(formulas.size(), 33 * 36);
    }

    void ionFormulaTexts()
    {
        // The text is split at its first slash: the formula comes before it and the charge after
        // it.
        IonFormulaText parts = splitIonFormula(QStringLiteral("Hg2/2+"));
        QCOMPARE(parts.formula, QStringLiteral("Hg2"));
        QCOMPARE(parts.charge, QStringLiteral("2+"));
        QVERIFY(parts.hasSlash);
        // The charge stops at a second slash, so "/x" is dropped.
        parts = splitIonFormula(QStringLiteral("SO4/2-/x"));
        QCOMPARE(parts.charge, QStringLiteral("2-"));
        // Without a slash the whole text is the formula and the charge is empty.
        parts = splitIonFormula(QStringLiteral("iron (III)"));
        QCOMPARE(parts.formula, QStringLiteral("iron (III)"));
        QVERIFY(!parts.hasSlash);
        QVERIFY(parts.charge.isEmpty());
    }
};

// These helpers need no QApplication, so the appless main is enough.
QTEST_APPLESS_MAIN(TestIonicFormula)
#include "tst_ionicformula.moc"
