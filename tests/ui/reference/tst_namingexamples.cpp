#include "TestSupport.h"
#include "data/DataLoader.h"
#include "data/Globals.h"
#include "ui/reference/NamingExamples.h"

#include <QSet>
#include <QtTest>

using naming::ExampleGenerator;
using TestSupport::rowFraction;

namespace {

struct IonRow
{
    const char *name;
    const char *charge;
    const char *formula;
};

TextTable ionTable(std::initializer_list<IonRow> rows, int size = 101)
{
    TextTable table(size, 4);
    int r = 0;
    for (const IonRow &row : rows) {
        table.set(r, 0, QString::fromLatin1(row.name));
        table.set(r, 1, QString::fromLatin1(row.charge));
        table.set(r, 2, QString::fromLatin1(row.formula));
        ++r;
    }
    return table;
}

// The ions of the worked examples.
const TextTable &cations()
{
    static const TextTable table = ionTable({{"sodium", "1+", "Na"},
                                             {"calcium", "2+", "Ca"},
                                             {"aluminum", "3+", "Al"},
                                             {"ammonium", "1+", "NH4"},
                                             {"mercury (I)", "2+", "Hg2"}});
    return table;
}
const TextTable &anions()
{
    static const TextTable table = ionTable({{"chloride", "1-", "Cl"},
                                             {"oxide", "2-", "O"},
                                             {"hydroxide", "1-", "OH"},
                                             {"sulfide", "2-", "S"},
                                             {"sulfate", "2-", "SO4"},
                                             {"phosphate", "3-", "PO4"}});
    return table;
}
constexpr int CationCount = 5;
constexpr int AnionCount = 6;

// The fractions that draw a cation row and then an anion row.
QList<double> pair(int cation, int anion)
{
    return {rowFraction(cation, CationCount), rowFraction(anion, AnionCount)};
}

ScriptedRandom *script(const QList<double> &fractions)
{
    auto random = std::make_unique<ScriptedRandom>(fractions);
    ScriptedRandom *raw = random.get();
    Globals::globalRandom = std::move(random);
    return raw;
}

QStringList examples(const ExampleGenerator &generator)
{
    return generator.samples().mid(1);
}

} // namespace

class TestNamingExamples : public QObject
{
    Q_OBJECT

private slots:
    void init() { Globals::resetToInitialState(); }
    void cleanupTestCase() { Globals::resetToInitialState(); }

    // Counts balance the charges, a polyatomic ion with a count of 2 or more
    // goes in parentheses, the name is the two ion names.
    void workedExamples_data()
    {
        QTest::addColumn<int>("cation");
        QTest::addColumn<int>("anion");
        QTest::addColumn<QString>("text");
        QTest::newRow("1+ 1-") << 0 << 0 << "NaCl  =  sodium chloride";
        QTest::newRow("2+ 2-") << 1 << 1 << "CaO  =  calcium oxide";
        QTest::newRow("2+ 1-") << 1 << 0 << "CaCl2  =  calcium chloride";
        QTest::newRow("2+ 1-, polyatomic anion") << 1 << 2 << "Ca(OH)2  =  calcium hydroxide";
        QTest::newRow("3+ 2-") << 2 << 3 << "Al2S3  =  aluminum sulfide";
        QTest::newRow("3+ 2-, polyatomic anion") << 2 << 4 << "Al2(SO4)3  =  aluminum sulfate";
        QTest::newRow("1+ 2-, polyatomic cation") << 3 << 4 << "(NH4)2SO4  =  ammonium sulfate";
        QTest::newRow("1+ 3-, polyatomic cation")
            << 3 << 5 << "(NH4)3PO4  =  ammonium phosphate";
        QTest::newRow("a count of 1 takes no parentheses")
            << 4 << 0 << "Hg2Cl2  =  mercury (I) chloride";
        QTest::newRow("first and last rows") << 0 << 5 << "Na3PO4  =  sodium phosphate";
    }
    void workedExamples()
    {
        QFETCH(int, cation);
        QFETCH(int, anion);
        QFETCH(QString, text);
        // The pair under test first, then three others.
        ScriptedRandom *random = script(pair(cation, anion) + pair(4, 5) + pair(2, 2) + pair(0, 1));
        ExampleGenerator generator(cations(), CationCount, anions(), AnionCount);
        generator.makeExamples();
        QCOMPARE(generator.samples().size(), 5);
        QVERIFY(generator.samples().at(0).isEmpty());
        QCOMPARE(generator.samples().at(1), text);
        QCOMPARE(generator.history().at(1), text.section(QStringLiteral("  =  "), 0, 0));
        QCOMPARE(generator.history().size(), 5);
        QCOMPARE(random->drawsTaken(), 8); // two draws an example, none wasted
    }

    // A formula already shown is drawn again; the history compares without
    // regard to letter case.
    void noRepeatWithinTheHistory()
    {
        QList<double> fractions = pair(0, 0) + pair(0, 0) + pair(1, 1) + pair(0, 0) + pair(1, 1)
                                  + pair(2, 2) + pair(3, 3);
        ScriptedRandom *random = script(fractions);
        ExampleGenerator generator(cations(), CationCount, anions(), AnionCount);
        generator.makeExamples();
        QCOMPARE(examples(generator),
                 (QStringList{"NaCl  =  sodium chloride", "CaO  =  calcium oxide",
                              "Al(OH)3  =  aluminum hydroxide", "(NH4)2S  =  ammonium sulfide"}));
        QCOMPARE(random->drawsTaken(), 14);
        QCOMPARE(generator.history(), (QStringList{"", "NaCl", "CaO", "Al(OH)3", "(NH4)2S"}));

        const TextTable mixedCase = ionTable({{"upper", "1+", "X"}, {"lower", "1+", "x"}});
        script(QList<double>{0.0, 0.0, 1.0, 0.0});
        ExampleGenerator cased(mixedCase, 2, ionTable({{"chloride", "1-", "Cl"}}), 1);
        cased.makeExamples();
        // "xCl" is "XCl" without regard to case: the tables give one formula.
        QCOMPARE(examples(cased), (QStringList{"XCl  =  upper chloride", "", "", ""}));
    }

    // The history holds 100 formulas; the next example empties it first, so
    // that the earlier formulas can come up again.
    void historyResetsAfterOneHundred()
    {
        orvantor::loadDataSets();
        Globals::globalRandom = std::make_unique<SystemRandom>(20240611u);
        ExampleGenerator generator(Globals::ePosIons, 33, Globals::eNegIons, 36);
        QSet<QString> shown;
        for (int set = 1; set <= 25; ++set) {
            generator.makeExamples();
            for (const QString &text : examples(generator)) {
                QVERIFY(!text.isEmpty());
                shown.insert(text.section(QStringLiteral("  =  "), 0, 0).toLower());
            }
        }
        QCOMPARE(shown.size(), 100);
        QCOMPARE(generator.history().size(), 101);
        QCOMPARE(generator.history().first(), QString());
        const QString first = generator.history().at(1);

        // Set 26 draws the very first formula again: the history was emptied.
        int cation = 0;
        int anion = 0;
        for (int p = 0; p < 33; ++p) {
            for (int n = 0; n < 36; ++n) {
                const auto c = formula::buildIonicCompound(formula::ionAt(Globals::ePosIons, p),
                                                           formula::ionAt(Globals::eNegIons, n));
                if (c && c->formula == first) {
                    cation = p;
                    anion = n;
                }
            }
        }
        script({rowFraction(cation, 33), rowFraction(anion, 36)});
        generator.makeExamples();
        QCOMPARE(generator.history().at(0), QStringLiteral("999999"));
        QCOMPARE(generator.history().at(1), first);
        QCOMPARE(generator.samples().at(1).section(QStringLiteral("  =  "), 0, 0), first);
        // The same pair every time: the other three examples of the set come
        // from the formulas not shown since.
        QCOMPARE(generator.history().size(), 5);
        QCOMPARE(QSet<QString>(generator.history().begin() + 1, generator.history().end()).size(), 4);
    }

    // Tables that give too few formulas: the draw stops with what it has,
    // after a bounded number of draws.
    void boundedDrawOnTinyTables_data()
    {
        QTest::addColumn<int>("cations");
        QTest::addColumn<int>("anions");
        QTest::addColumn<int>("first");  // examples in the first set
        QTest::addColumn<int>("second"); // and in the next
        QTest::newRow("one pair") << 1 << 1 << 1 << 0;
        QTest::newRow("two pairs") << 1 << 2 << 2 << 0;
        QTest::newRow("six pairs") << 2 << 3 << 4 << 2;
        QTest::newRow("no cations") << 0 << 3 << 0 << 0;
        QTest::newRow("no anions") << 2 << 0 << 0 << 0;
    }
    void boundedDrawOnTinyTables()
    {
        QFETCH(int, cations);
        QFETCH(int, anions);
        QFETCH(int, first);
        QFETCH(int, second);
        ScriptedRandom *random = script({0.0}); // always the first row
        ExampleGenerator generator(::cations(), cations, ::anions(), anions);
        for (int expected : {first, second}) {
            const int before = random->drawsTaken();
            generator.makeExamples();
            const QStringList made = examples(generator);
            for (int k = 0; k < 4; ++k)
                QCOMPARE(made.at(k).isEmpty(), k >= expected);
            // Each example is found within the draw limit and one pick.
            QVERIFY(random->drawsTaken() - before
                    <= 4 * (2 * ExampleGenerator::DrawLimit + 1));
        }
        QCOMPARE(generator.history().size(), 1 + first + second);
        QCOMPARE(QSet<QString>(generator.history().begin(), generator.history().end()).size(),
                 1 + first + second);
    }

    // When the draws keep missing the formulas left, one of those left is
    // picked once the draw limit is reached.
    void drawLimitPicksAFormulaLeft()
    {
        ScriptedRandom *random = script({0.0});
        ExampleGenerator generator(cations(), 1, anions(), 2);
        generator.makeExamples();
        QCOMPARE(examples(generator),
                 (QStringList{"NaCl  =  sodium chloride", "Na2O  =  sodium oxide", "", ""}));
        // NaCl; then the limit of repeated NaCl draws and the pick of Na2O;
        // then one draw shows that nothing is left.
        QCOMPARE(random->drawsTaken(), 2 + 2 * ExampleGenerator::DrawLimit + 1 + 2);
    }

    // Charges that cannot balance (not one positive and one negative) give no
    // formula: the generator draws another pair.
    void unbalancedPairsAreDrawnAgain()
    {
        const TextTable positive = ionTable({{"neutral", "0", "Ne"}, {"sodium", "1+", "Na"}});
        ScriptedRandom *random = script({0.0, 0.0, 1.0, 0.0});
        ExampleGenerator generator(positive, 2, ionTable({{"chloride", "1-", "Cl"}}), 1);
        generator.makeExamples();
        QCOMPARE(examples(generator), (QStringList{"NaCl  =  sodium chloride", "", "", ""}));
        QCOMPARE(random->drawsTaken(), 6);

        script({0.0});
        ExampleGenerator sameSign(positive, 2, positive, 2);
        sameSign.makeExamples();
        QCOMPARE(examples(sameSign), (QStringList{"", "", "", ""}));
        QCOMPARE(sameSign.history(), QStringList{QString()});
    }

    // Draws stay within the rows given and within the table: a count larger
    // than the table is cut to it, a fraction of 1 or more gives the last
    // row given.
    void drawsStayWithinTheRows()
    {
        const TextTable positive = ionTable({{"sodium", "1+", "Na"}, {"potassium", "1+", "K"}}, 2);
        const TextTable negative = ionTable({{"chloride", "1-", "Cl"}}, 1);
        ScriptedRandom *random = script({0.6, 0.0});
        ExampleGenerator wide(positive, 50, negative, 9);
        wide.makeExamples();
        QCOMPARE(examples(wide), (QStringList{"KCl  =  potassium chloride",
                                              "NaCl  =  sodium chloride", "", ""}));
        // KCl; KCl again up to the limit, then NaCl picked; then none left.
        QCOMPARE(random->drawsTaken(), 2 + 2 * ExampleGenerator::DrawLimit + 1 + 2);

        const TextTable three = ionTable(
            {{"sodium", "1+", "Na"}, {"potassium", "1+", "K"}, {"lithium", "1+", "Li"}}, 3);
        script({1.5, 1.5});
        ExampleGenerator twoOfThree(three, 2, negative, 1);
        twoOfThree.makeExamples();
        QCOMPARE(twoOfThree.samples().at(1), QStringLiteral("KCl  =  potassium chloride"));
    }
};

QTEST_APPLESS_MAIN(TestNamingExamples)
#include "tst_namingexamples.moc"
