/*
 * Checks how IonQuiz draws and builds questions: the choice of half and ion, the history that
 * turns repeats away, the fallback to default selections, the question kind and its texts, British
 * spelling, and the reveal. Most slots create a BlacksmithTestData::Setup, load the ion tables and
 * set the Globals preferences the quiz reads. They then either script every random draw with
 * script and pick, or seed SystemRandom for runs judged by counts. A scripted FiniteScript reports
 * drawsTaken, which proves how many random numbers a path uses, including redraws for repeats or
 * for an empty half. Several slots change Globals after initializeQuiz to show that a quiz keeps
 * the settings it started with until the next initializeQuiz.
 */
#include "BlacksmithTestData.h"
#include "challenges/blacksmith/IonLookup.h"
#include "challenges/blacksmith/IonQuiz.h"

#include <QSet>
#include <QtTest>

using namespace blacksmith;

// Registers QuestionKind with the meta-type system so that kinds_data can use it as a column type
// and kinds can fetch it.
Q_DECLARE_METATYPE(blacksmith::QuestionKind)
using BlacksmithTestData::loadIonTables;
using BlacksmithTestData::pick;
using BlacksmithTestData::script;

namespace {

// These are the expected headers: the first for name questions, which show a formula, and the
// second for formula questions, which show a name.
const QString NameHeader = QStringLiteral("What ion has the following symbol and charge?");
const QString FormulaHeader = QStringLiteral("What is the symbol and charge for the following ion?");

// Builds a half draw of the given value out of 1..100. The rows of twoHalfDraw_data fix the split:
// values up to 50 choose the positive half and 51 or more the negative, so half(50) repeats
// positive code 2 and half(51) repeats negative code 10001. The same split holds for the
// traditional-name draw, where 50 and below shows the traditional name.
double half(int value) { return pick(value, 1, 100); }

// The name the code stands for in the given selection lists.
QString selectedName(int code, const QString &pos, const QString &neg)
{
    // Codes count from 1 within each half, and negative codes are offset by NegativeCodeBase, so
    // NegativeCodeBase + 1 maps to index 0 of the negative list.
    if (code < NegativeCodeBase)
        return selectionNames(pos).at(code - 1);
    return selectionNames(neg).at(code - NegativeCodeBase - 1);
}

} // namespace

// QtTest runs each private slot; a foo_data slot feeds foo once per row.
class TestBlacksmithQuestions : public QObject
{
    Q_OBJECT

private slots:
    // The half draw, the ion draw of a non-empty half, the history that turns
    // a repeat away, and the history emptied once N - 2 ions were asked.
    void twoHalfDraw_data()
    {
        QTest::addColumn<QString>("pos");
        QTest::addColumn<QString>("neg");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<int>>("codes");
        // history is previousQuestions after the last question: NoIonCode first, then the codes
        // asked since the history was last emptied.
        QTest::addColumn<QList<int>>("history");
        // drawsTaken counts every random number used, including rejected repeats and draws that
        // land on an empty half; each row scripts exactly that many.
        QTest::addColumn<int>("drawsTaken");

        // N = 5: the history is emptied once it holds 3 codes.
        QTest::newRow("both halves, repeat, reset")
            << "aluminum\tammonium\tcalcium" << "acetate\tbromide"
            << QList<double>{half(10), pick(2, 1, 3),                         // 2
                             half(70), pick(1, 1, 2),                         // 10001
                             half(50), pick(2, 1, 3), half(51), pick(1, 1, 2),// repeats
                             half(1), pick(1, 1, 3),                          // 1
                             half(100), pick(1, 1, 2)}                        // after reset: 10001 again
            << QList<int>{2, 10001, 1, 10001}
            << QList<int>{NoIonCode, 10001}
            << 12;

        // N = 6: four different ions, then a fresh history that may repeat
        // the fourth; draws of the empty half take no ion draw.
        QTest::newRow("empty negative half")
            << "aluminum\tammonium\tcalcium\tcesium\tiron (II)\tzinc" << ""
            << QList<double>{half(80), half(20), pick(3, 1, 6),   // empty half, then 3
                             half(20), pick(3, 1, 6), half(20), pick(5, 1, 6), // repeat, 5
                             half(99), half(20), pick(1, 1, 6),   // empty half, 1
                             half(20), pick(6, 1, 6),             // 6
                             half(20), pick(6, 1, 6)}             // history emptied: 6 again
            << QList<int>{3, 5, 1, 6, 6}
            << QList<int>{NoIonCode, 6}
            << 14;

        // N = 3: the history is emptied before every question.
        QTest::newRow("empty positive half")
            << "" << "acetate\tbromide\tsulfate"
            << QList<double>{half(10), half(60), pick(3, 1, 3), half(70), pick(3, 1, 3)}
            << QList<int>{10003, 10003}
            << QList<int>{NoIonCode, 10003}
            << 5;

        // N = 1: the single ion comes back each time, and the history ends holding only it.
        // half(90) first falls on the empty negative half and costs a redraw, so three questions
        // take 7 draws.
        QTest::newRow("single ion")
            << "zinc" << ""
            << QList<double>{half(90), half(40), pick(1, 1, 1), half(30), pick(1, 1, 1),
                             half(1), pick(1, 1, 1)}
            << QList<int>{1, 1, 1}
            << QList<int>{NoIonCode, 1}
            << 7;
    }

    void twoHalfDraw()
    {
        QFETCH(QString, pos);
        QFETCH(QString, neg);
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, codes);
        QFETCH(QList<int>, history);
        QFETCH(int, drawsTaken);

        BlacksmithTestData::Setup setup;
        loadIonTables();
        Globals::c7Format = 1; // no kind draw
        Globals::c7PosIons = pos;
        Globals::c7NegIons = neg;
        // The returned script is kept only to read drawsTaken at the end.
        BlacksmithTestData::FiniteScript *random = script(draws);

        IonQuiz quiz;
        quiz.initializeQuiz();
        // A fresh quiz's history holds only the NoIonCode marker.
        QCOMPARE(quiz.previousQuestions(), QList<int>{NoIonCode});
        QCOMPARE(quiz.posIonCount(), int(selectionNames(pos).size()));
        QCOMPARE(quiz.negIonCount(), int(selectionNames(neg).size()));
        // Both lists hold usable names, so the defaults are not used.
        QVERIFY(!quiz.usesDefaultSelection());

        QList<int> asked;
        for (int i = 0; i < codes.size(); ++i) {
            const IonQuestion q = quiz.askQuestion();
            asked.append(q.code);
            // Each asked code is appended to the history before the next question.
            QCOMPARE(quiz.previousQuestions().last(), q.code);
            // The question is about the selected ion the code names.
            QCOMPARE(q.correctAnswer, selectedName(q.code, pos, neg));
        }
        QCOMPARE(asked, codes);
        QCOMPARE(quiz.previousQuestions(), history);
        // drawsTaken must equal the row's scripted count, so each path uses exactly the draws
        // listed.
        QCOMPARE(random->drawsTaken(), drawsTaken);
    }

    // Preferences saved while a quiz runs wait for the next quiz: the
    // format, the old names and the spelling stay those of its start.
    void preferencesChangedDuringAQuizWaitForTheNext()
    {
        BlacksmithTestData::Setup setup;
        loadIonTables();
        Globals::c7Format = 1; // the name asked
        Globals::c7useTraditionalNames = false;
        Globals::prefspelling = 1;
        Globals::c7PosIons = QStringLiteral("aluminum\tammonium\tcalcium\tcesium\tzinc");
        Globals::c7NegIons.clear();
        // The draws give code 1 (aluminum), then code 4 (cesium), then, in the next quiz, code 1
        // again; half(10) always lands in the positive half, the only one selected.
        script({half(10), pick(1, 1, 5), half(10), pick(4, 1, 5), half(10), pick(1, 1, 5)});

        IonQuiz quiz;
        quiz.initializeQuiz();
        QCOMPARE(quiz.askQuestion().kind, QuestionKind::Name);
        Globals::c7Format = 2;
        Globals::c7useTraditionalNames = true;
        Globals::prefspelling = 2;
        const IonQuestion during = quiz.askQuestion();
        QCOMPARE(during.kind, QuestionKind::Name);
        // The second question still follows format 1 and American spelling, so it asks for
        // "cesium" even though the preferences changed before it.
        QCOMPARE(during.correctAnswer, QStringLiteral("cesium"));

        Globals::c7useTraditionalNames = false; // no draw for an old name
        // The new quiz reads format 2 and British spelling, so aluminum shows as "aluminium" in
        // the field, and its fresh history lets aluminum come back first. With traditional names
        // off, no name draw is made, so two draws per question suffice.
        quiz.initializeQuiz();
        const IonQuestion next = quiz.askQuestion();
        QCOMPARE(next.kind, QuestionKind::Formula);
        QCOMPARE(next.fieldText, QStringLiteral("aluminium"));
    }

    void newQuizStartsAFreshHistory()
    {
        BlacksmithTestData::Setup setup;
        loadIonTables();
        Globals::c7Format = 1;
        Globals::c7PosIons = QStringLiteral("aluminum\tammonium\tcalcium\tcesium\tzinc");
        // The last pair draws code 2 again, the code asked just before the second initializeQuiz.
        script({half(10), pick(4, 1, 5), half(10), pick(2, 1, 5), half(10), pick(2, 1, 5)});

        IonQuiz quiz;
        quiz.initializeQuiz();
        QCOMPARE(quiz.askQuestion().code, 4);
        QCOMPARE(quiz.askQuestion().code, 2);
        QCOMPARE(quiz.previousQuestions(), (QList<int>{NoIonCode, 4, 2}));

        quiz.initializeQuiz();
        QCOMPARE(quiz.previousQuestions(), QList<int>{NoIonCode});
        // The correct answer stays empty until the new quiz asks its first question.
        QVERIFY(quiz.correctAnswer().isEmpty());
        // The ion asked last in the previous quiz may come first.
        QCOMPARE(quiz.askQuestion().code, 2);
    }

    // The default selection, 25 questions: 25 different ions, each the ion
    // its code names.
    void defaultListsAskNoIonTwice()
    {
        BlacksmithTestData::Setup setup;
        loadIonTables();
        Globals::c7Format = 1;
        Globals::c7PosIons = defaultPosIons();
        Globals::c7NegIons = defaultNegIons();
        int positives = 0;
        int total = 0;
        // 40 seeds with 25 questions each make the 1000 questions counted below.
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // Each seed builds a new SystemRandom, so every run is repeatable.
            Globals::globalRandom = std::make_unique<SystemRandom>(seed);
            IonQuiz quiz;
            quiz.initializeQuiz();
            QSet<int> seen;
            for (int i = 0; i < 25; ++i) {
                const IonQuestion q = quiz.askQuestion();
                // With 27 + 27 = 54 selected ions, the history is emptied only after 52 codes, so
                // no code may repeat within 25 questions.
                QVERIFY2(!seen.contains(q.code), qPrintable(QString::number(q.code)));
                seen.insert(q.code);
                QCOMPARE(q.correctAnswer, selectedName(q.code, defaultPosIons(), defaultNegIons()));
                positives += q.code < NegativeCodeBase ? 1 : 0;
                ++total;
            }
        }
        // Positive and negative with equal chance (1000 questions).
        QVERIFY2(positives > 420 && positives < 580, qPrintable(QString::number(positives)));
        QCOMPARE(total, 1000);
    }

    // Selections the tables cannot serve: the quiz never hangs and never
    // asks about an ion that was not selected.
    void selectionFallback_data()
    {
        QTest::addColumn<bool>("britishTables");
        QTest::addColumn<QString>("pos");
        QTest::addColumn<QString>("neg");
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<QStringList>("allowedPos");
        QTest::addColumn<QStringList>("allowedNeg");

        const QStringList dPos = selectionNames(defaultPosIons());
        const QStringList dNeg = selectionNames(defaultNegIons());
        QTest::newRow("both lists empty") << false << "" << "" << true << dPos << dNeg;
        QTest::newRow("names the tables do not hold")
            << false << "unobtainium\tkryptonite" << "adamantide" << true << dPos << dNeg;
        // A single tab splits into two empty names, neither of them usable.
        QTest::newRow("only empty names") << false << "\t" << "" << true << dPos << dNeg;
        // "sulfate" is not in the positive table and the negative list is empty, so neither list
        // holds a usable name and the defaults apply.
        QTest::newRow("negative name in the positive list")
            << false << "sulfate" << "" << true << dPos << dNeg;
        // Unusable names are dropped one by one: "unobtainium" goes, and so does "zinc" in the
        // negative list. Because some names are left, the defaults are not used.
        QTest::newRow("unknown names left out")
            << false << "aluminum\tunobtainium\tzinc" << "sulfate\tzinc" << false
            << QStringList{"aluminum", "zinc"} << QStringList{"sulfate"};
        // Names found across spellings are asked in the tables' spelling, so the allowed answers
        // are the British forms.
        QTest::newRow("american names, british tables")
            << true << "cesium\taluminum" << "sulfite\tsulfate" << false
            << QStringList{"caesium", "aluminium"} << QStringList{"sulphite", "sulphate"};
        QTest::newRow("british names, american tables")
            << false << "caesium" << "sulphide" << false
            << QStringList{"cesium"} << QStringList{"sulfide"};
        // The allowed lists are left empty here; the slot fills them with the British forms of the
        // default names.
        QTest::newRow("defaults into british tables")
            << true << "" << "" << true << QStringList{} << QStringList{};
    }

    void selectionFallback()
    {
        QFETCH(bool, britishTables);
        QFETCH(QString, pos);
        QFETCH(QString, neg);
        QFETCH(bool, defaults);
        QFETCH(QStringList, allowedPos);
        QFETCH(QStringList, allowedNeg);

        BlacksmithTestData::Setup setup;
        loadIonTables(britishTables);
        // Only a row that expects defaults and gives no allowed names reaches this branch. The
        // defaults are then expected in the British form that fakeBritish gives them, which is the
        // spelling of that row's tables.
        if (defaults && allowedPos.isEmpty()) {
            for (const QString &n : selectionNames(defaultPosIons()))
                allowedPos.append(BlacksmithTestData::fakeBritish(n));
            for (const QString &n : selectionNames(defaultNegIons()))
                allowedNeg.append(BlacksmithTestData::fakeBritish(n));
        }
        Globals::c7Format = 1;
        Globals::c7PosIons = pos;
        Globals::c7NegIons = neg;
        // The fixed seed 7 keeps the 200 draws repeatable.
        Globals::globalRandom = std::make_unique<SystemRandom>(7u);

        IonQuiz quiz;
        quiz.initializeQuiz();
        QCOMPARE(quiz.usesDefaultSelection(), defaults);
        QCOMPARE(quiz.posIonCount(), int(allowedPos.size()));
        QCOMPARE(quiz.negIonCount(), int(allowedNeg.size()));

        QSet<QString> asked;
        for (int i = 0; i < 200; ++i) {
            const IonQuestion q = quiz.askQuestion();
            const QStringList &allowed = q.code < NegativeCodeBase ? allowedPos : allowedNeg;
            QVERIFY2(allowed.contains(q.correctAnswer), qPrintable(q.correctAnswer));
            asked.insert(q.correctAnswer);
        }
        // Every allowed ion turns up at least once in 200 questions, so none of them is
        // unreachable.
        QCOMPARE(asked.size(), allowedPos.size() + allowedNeg.size());
    }

    // Without usable tables there is nothing to ask: the draw ends at once
    // with an empty question that no answer matches.
    void nothingToAsk()
    {
        BlacksmithTestData::Setup setup;
        // No tables are loaded here; format 0 would otherwise take a kind draw.
        Globals::c7Format = 0;
        // Two draws are scripted, but none may be taken.
        BlacksmithTestData::FiniteScript *random = script({0.1, 0.9});
        IonQuiz quiz;
        quiz.initializeQuiz();
        // With nothing usable, the quiz reports the default selection, yet both counts are 0.
        QVERIFY(quiz.usesDefaultSelection());
        QCOMPARE(quiz.posIonCount() + quiz.negIonCount(), 0);
        const IonQuestion q = quiz.askQuestion();
        QCOMPARE(q.code, NoIonCode);
        QCOMPARE(q.kind, QuestionKind::None);
        QVERIFY(q.correctAnswer.isEmpty() && q.alternateAnswer.isEmpty());
        // Even an empty answer with charge "0" does not match the empty question.
        QVERIFY(!quiz.isCorrect(QString(), QStringLiteral("0")));
        QCOMPARE(random->drawsTaken(), 0);
    }

    void kinds_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<QString>("ion");
        QTest::addColumn<QList<double>>("laterDraws");
        QTest::addColumn<QuestionKind>("kind");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("alternate");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<int>("popupIndex");
        // The script always begins with half(25) and pick(1, 1, 1), so every row takes at least
        // those 2 draws; each draw beyond them is a kind draw or a traditional-name draw from
        // laterDraws.
        QTest::addColumn<int>("drawsTaken");

        const auto N = QuestionKind::Name;
        const auto F = QuestionKind::Formula;
        const auto X = QuestionKind::None;
        // Format 1 asks names only: no further draw is taken, the answer field is 234 wide, and
        // the charge pop-up is hidden with nothing selected.
        QTest::newRow("names from symbols")
            << 1 << true << "iron (III)" << QList<double>{} << N << NameHeader << ""
            << "Fe/3+" << "iron (III)" << "ferric" << 234 << false << -1 << 2;
        // Format 2 asks formulas: the field is 150 wide, and the pop-up shows, starting at index
        // 4, the "0" item. With traditional names on, one more draw chooses which name to show.
        QTest::newRow("symbols from names, traditional drawn")
            << 2 << true << "iron (III)" << QList<double>{half(50)} << F << FormulaHeader
            << "ferric" << "" << "Fe/3+" << "" << 150 << true << 4 << 3;
        QTest::newRow("symbols from names, name drawn")
            << 2 << true << "iron (III)" << QList<double>{half(51)} << F << FormulaHeader
            << "iron (III)" << "" << "Fe/3+" << "" << 150 << true << 4 << 3;
        QTest::newRow("traditional names off: no name draw")
            << 2 << false << "iron (III)" << QList<double>{half(1)} << F << FormulaHeader
            << "iron (III)" << "" << "Fe/3+" << "" << 150 << true << 4 << 2;
        // The name draw is taken even for lithium, which has no traditional name, so the shown
        // name is the same either way.
        QTest::newRow("no traditional name: the draw is still made")
            << 2 << true << "lithium" << QList<double>{half(1)} << F << FormulaHeader
            << "lithium" << "" << "Li/1+" << "" << 150 << true << 4 << 3;
        // Format 0 draws the kind from 1 to 10: 5 and below gives a formula, 6 and above a name.
        QTest::newRow("both, kind draw 5")
            << 0 << false << "iron (III)" << QList<double>{pick(5, 1, 10)} << F << FormulaHeader
            << "iron (III)" << "" << "Fe/3+" << "" << 150 << true << 4 << 3;
        QTest::newRow("both, kind draw 6")
            << 0 << false << "iron (III)" << QList<double>{pick(6, 1, 10)} << N << NameHeader
            << "" << "Fe/3+" << "iron (III)" << "ferric" << 234 << false << -1 << 3;
        QTest::newRow("both, kind draw 1, then traditional")
            << 0 << true << "iron (III)" << QList<double>{pick(1, 1, 10), half(2)} << F
            << FormulaHeader << "ferric" << "" << "Fe/3+" << "" << 150 << true << 4 << 4;
        // A name question shows no name, so the traditional-name draw is skipped and half(2) is
        // left unread.
        QTest::newRow("both, kind draw 10, no name draw")
            << 0 << true << "iron (III)" << QList<double>{pick(10, 1, 10), half(2)} << N
            << NameHeader << "" << "Fe/3+" << "iron (III)" << "ferric" << 234 << false << -1 << 3;
        QTest::newRow("mercury (I)")
            << 1 << true << "mercury (I)" << QList<double>{} << N << NameHeader << ""
            << "Hg2/2+" << "mercury (I)" << "mercurous" << 234 << false << -1 << 2;
        // Antimony's alternate answer is its name with the charge, even with traditional names
        // off.
        QTest::newRow("antimony, also named with its charge")
            << 1 << false << "antimony" << QList<double>{} << N << NameHeader << ""
            << "Sb/3+" << "antimony" << "antimony (III)" << 234 << false << -1 << 2;
        // Bismuth's formula question shows its plain name even with the name draw at 1.
        QTest::newRow("bismuth shown by its name")
            << 2 << true << "bismuth" << QList<double>{half(1)} << F << FormulaHeader
            << "bismuth" << "" << "Bi/3+" << "" << 150 << true << 4 << 3;
        // Formats 3 and -1 give no kind: every text is empty, the width is 0, and only the half
        // and ion draws are taken.
        QTest::newRow("no kind for format 3")
            << 3 << true << "iron (III)" << QList<double>{} << X << "" << "" << "" << "" << ""
            << 0 << false << -1 << 2;
        QTest::newRow("no kind for format -1")
            << -1 << true << "iron (III)" << QList<double>{} << X << "" << "" << "" << "" << ""
            << 0 << false << -1 << 2;
    }

    void kinds()
    {
        QFETCH(int, format);
        QFETCH(bool, traditional);
        QFETCH(QString, ion);
        QFETCH(QList<double>, laterDraws);
        QFETCH(QuestionKind, kind);
        QFETCH(QString, header);
        QFETCH(QString, fieldText);
        QFETCH(QString, drawn);
        QFETCH(QString, correct);
        QFETCH(QString, alternate);
        QFETCH(int, width);
        QFETCH(bool, popup);
        QFETCH(int, popupIndex);
        QFETCH(int, drawsTaken);

        BlacksmithTestData::Setup setup;
        loadIonTables();
        Globals::c7Format = format;
        Globals::c7useTraditionalNames = traditional;
        Globals::c7PosIons = ion;
        // half(25) chooses the positive half and pick(1, 1, 1) its single ion, so the row's ion is
        // code 1 before any of laterDraws is read.
        BlacksmithTestData::FiniteScript *random = script(QList<double>{half(25), pick(1, 1, 1)} + laterDraws);

        IonQuiz quiz;
        quiz.initializeQuiz();
        const IonQuestion q = quiz.askQuestion();
        QCOMPARE(q.code, 1);
        QCOMPARE(q.kind, kind);
        QCOMPARE(q.header, header);
        QCOMPARE(q.fieldText, fieldText);
        QCOMPARE(q.drawnFormula, drawn);
        QCOMPARE(q.correctAnswer, correct);
        QCOMPARE(q.alternateAnswer, alternate);
        QCOMPARE(quiz.correctAnswer(), correct);
        QCOMPARE(quiz.alternateAnswer(), alternate);
        QCOMPARE(q.responseWidth, width);
        QCOMPARE(q.chargePopupVisible, popup);
        QCOMPARE(q.chargePopupIndex, popupIndex);
        QCOMPARE(random->drawsTaken(), drawsTaken);
    }

    // Both kinds with equal chance; with traditional names on, an ion that
    // has one shows it in about half of its formula questions.
    void kindAndNameDrawsAreEven()
    {
        BlacksmithTestData::Setup setup;
        loadIonTables();
        Globals::c7Format = 0;
        Globals::c7useTraditionalNames = true;
        Globals::c7PosIons = QStringLiteral("iron (III)");
        Globals::globalRandom = std::make_unique<SystemRandom>(11u);
        IonQuiz quiz;
        quiz.initializeQuiz();
        int formulas = 0;
        int traditionalShown = 0;
        // 2000 questions at even odds give about 1000 formulas, checked to lie between 881 and
        // 1119. About half of those should show "ferric", checked to lie strictly between 40 and
        // 60 percent.
        for (int i = 0; i < 2000; ++i) {
            const IonQuestion q = quiz.askQuestion();
            if (q.kind == QuestionKind::Formula) {
                ++formulas;
                traditionalShown += q.fieldText == QLatin1String("ferric") ? 1 : 0;
            }
        }
        QVERIFY2(formulas > 880 && formulas < 1120, qPrintable(QString::number(formulas)));
        QVERIFY2(traditionalShown > formulas * 4 / 10 && traditionalShown < formulas * 6 / 10,
                 qPrintable(QString::number(traditionalShown)));
    }

    // With British spelling the shown name and both answers are translated;
    // the header and the drawn formula never are.
    void britishSpelling_data()
    {
        QTest::addColumn<int>("spelling");
        QTest::addColumn<bool>("britishTables");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("neg");
        QTest::addColumn<double>("nameDraw");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("alternate");

        // Format 1 rows script a nameDraw of 0.0 that is not read, since name questions take no
        // name draw.
        QTest::newRow("name question, sulfate")
            << 2 << false << 1 << "sulfate" << 0.0 << "" << "SO4/2-" << "sulphate" << "";
        QTest::newRow("traditional name shown")
            << 2 << false << 2 << "hydrogen sulfate" << half(10) << "bisulphate" << ""
            << "HSO4/1-" << "";
        QTest::newRow("name shown")
            << 2 << false << 2 << "hydrogen sulfate" << half(90) << "hydrogen sulphate" << ""
            << "HSO4/1-" << "";
        QTest::newRow("name question, traditional accepted")
            << 2 << false << 1 << "hydrogen sulfate" << 0.0 << "" << "HSO4/1-"
            << "hydrogen sulphate" << "bisulphate";
        QTest::newRow("american spelling")
            << 1 << false << 2 << "hydrogen sulfate" << half(90) << "hydrogen sulfate" << ""
            << "HSO4/1-" << "";
        // The American "sulfite" finds the British tables' row and is answered as "sulphite".
        QTest::newRow("british tables, american selection")
            << 2 << true << 1 << "sulfite" << 0.0 << "" << "SO3/2-" << "sulphite" << "";
        // With American spelling chosen over British tables, the field shows "sulphide", the name
        // as those tables hold it.
        QTest::newRow("british tables, american spelling chosen since")
            << 1 << true << 2 << "sulfide" << half(90) << "sulphide" << "" << "S/2-" << "";
    }

    void britishSpelling()
    {
        QFETCH(int, spelling);
        QFETCH(bool, britishTables);
        QFETCH(int, format);
        QFETCH(QString, neg);
        QFETCH(double, nameDraw);
        QFETCH(QString, fieldText);
        QFETCH(QString, drawn);
        QFETCH(QString, correct);
        QFETCH(QString, alternate);

        BlacksmithTestData::Setup setup;
        loadIonTables(britishTables);
        Globals::prefspelling = spelling;
        Globals::c7Format = format;
        Globals::c7useTraditionalNames = true;
        Globals::c7NegIons = neg;
        // half(75) goes to the negative half, pick(1, 1, 1) takes the single negative ion, and the
        // third draw is the row's name draw.
        script({half(75), pick(1, 1, 1), nameDraw});

        IonQuiz quiz;
        quiz.initializeQuiz();
        const IonQuestion q = quiz.askQuestion();
        QCOMPARE(q.code, NegativeCodeBase + 1);
        QCOMPARE(q.header, format == 1 ? NameHeader : FormulaHeader);
        QCOMPARE(q.fieldText, fieldText);
        QCOMPARE(q.drawnFormula, drawn);
        QCOMPARE(quiz.correctAnswer(), correct);
        QCOMPARE(quiz.alternateAnswer(), alternate);
    }

    // A quiz asks every question by the settings it began with: the kind,
    // the traditional names and the spelling, like the selection, saved
    // during the quiz apply from the next quiz on.
    void settingsTakenWhenTheQuizBegins()
    {
        BlacksmithTestData::Setup setup;
        loadIonTables();
        Globals::prefspelling = 2;
        Globals::c7Format = 2;
        Globals::c7useTraditionalNames = true;
        Globals::c7NegIons = QStringLiteral("hydrogen sulfate");
        // The draws per question are the half, the ion pick and the name draw for each of the
        // first two questions, then the half and the ion pick for the next quiz, 8 in all.
        BlacksmithTestData::FiniteScript *random =
            script({half(75), pick(1, 1, 1), half(10), half(75), pick(1, 1, 1), half(10),
                    half(75), pick(1, 1, 1)});

        IonQuiz quiz;
        quiz.initializeQuiz();
        QCOMPARE(quiz.askQuestion().fieldText, QStringLiteral("bisulphate"));
        Globals::prefspelling = 1;
        Globals::c7Format = 1;
        Globals::c7useTraditionalNames = false;
        Globals::c7NegIons = QStringLiteral("sulfate");

        const IonQuestion second = quiz.askQuestion();
        QCOMPARE(second.kind, QuestionKind::Formula);
        // The second question keeps format 2, traditional names, British spelling and the hydrogen
        // sulfate selection. It therefore takes the name draw again, with half(10) showing
        // "bisulphate", bringing the total to 6 draws.
        QCOMPARE(second.fieldText, QStringLiteral("bisulphate"));
        QCOMPARE(quiz.correctAnswer(), QStringLiteral("HSO4/1-"));
        QCOMPARE(random->drawsTaken(), 6);

        quiz.initializeQuiz();
        const IonQuestion next = quiz.askQuestion();
        // Only the new quiz reads format 1, American spelling and the sulfate selection, and it
        // asks for the ion's name without a name draw.
        QCOMPARE(next.kind, QuestionKind::Name);
        QCOMPARE(next.drawnFormula, QStringLiteral("SO4/2-"));
        QCOMPARE(quiz.correctAnswer(), QStringLiteral("sulfate"));
        QCOMPARE(random->drawsTaken(), 8);
    }

    // Antimony and bismuth ions are right by their name alone or with
    // their charge, whether traditional names are on or off; only their
    // own charge counts.
    void namesWithTheirCharge_data()
    {
        QTest::addColumn<QString>("ion");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("antimony (III)") << "antimony" << false << "antimony (III)" << true;
        QTest::newRow("antimony (III), traditional names on")
            << "antimony" << true << "Antimony (III)" << true;
        QTest::newRow("bismuth (III)") << "bismuth" << false << "bismuth (III)" << true;
        QTest::newRow("bismuth alone") << "bismuth" << false << "bismuth" << true;
        QTest::newRow("bismuth (V)") << "bismuth" << true << "bismuth (V)" << false;
        QTest::newRow("antimony (V)") << "antimony" << false << "antimony (V)" << false;
        // Only ions whose alternate carries a charge accept one, so "lithium (I)" is wrong.
        QTest::newRow("an ion of one charge gets none")
            << "lithium" << false << "lithium (I)" << false;
    }
    void namesWithTheirCharge()
    {
        QFETCH(QString, ion);
        QFETCH(bool, traditional);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        BlacksmithTestData::Setup setup;
        loadIonTables();
        Globals::c7Format = 1;
        Globals::c7useTraditionalNames = traditional;
        Globals::c7PosIons = ion;
        script({half(25), pick(1, 1, 1)});
        IonQuiz quiz;
        quiz.initializeQuiz();
        QCOMPARE(quiz.askQuestion().kind, QuestionKind::Name);
        // Name questions ignore the charge, so an empty one is passed.
        QCOMPARE(quiz.isResponseCorrect(typed, QString()), right);
    }

    void reveal_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("ion");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<bool>("selectsCharge");
        QTest::addColumn<int>("chargeIndex");

        // A name question's explanation puts the alternate answer first, then "or" and the name,
        // on a new line after the prefix; an ion with no alternate shows only its name.
        QTest::newRow("name with traditional name")
            << 1 << "iron (III)" << "The correct answer was: \nferric or iron (III)" << ""
            << false << -1;
        QTest::newRow("name without traditional name")
            << 1 << "lithium" << "The correct answer was: \nlithium" << "" << false << -1;
        QTest::newRow("name also written with its charge")
            << 1 << "bismuth" << "The correct answer was: \nbismuth (III) or bismuth" << ""
            << false << -1;
        // A formula question puts no answer in the text: the reveal gives the drawn formula and
        // selects its charge, "3+" at index 1 or "4+" at index 0.
        QTest::newRow("formula") << 2 << "iron (III)" << "The correct answer was: " << "Fe/3+"
                                 << true << 1;
        QTest::newRow("formula, four plus") << 2 << "lead (IV)" << "The correct answer was: "
                                            << "Pb/4+" << true << 0;
        // With no question, the explanation keeps the prefix and its line break with nothing after
        // them.
        QTest::newRow("no question") << 3 << "iron (III)" << "The correct answer was: \n" << ""
                                     << false << -1;
        // A charge no item shows selects nothing rather than one past the end.
        QTest::newRow("charge outside the pop-up")
            << 2 << "unobtainium" << "The correct answer was: " << "Uo/5+" << true << -1;
    }

    void reveal()
    {
        QFETCH(int, format);
        QFETCH(QString, ion);
        QFETCH(QString, explanation);
        QFETCH(QString, drawn);
        QFETCH(bool, selectsCharge);
        QFETCH(int, chargeIndex);

        BlacksmithTestData::Setup setup;
        loadIonTables();
        // Fills row 33 of the positive table, where columns 0, 1 and 2 hold the name, a charge the
        // pop-up lacks, and the symbol. The drawn formula joins the symbol and the charge as
        // "Uo/5+".
        Globals::ePosIons.set(33, 0, QStringLiteral("unobtainium"));
        Globals::ePosIons.set(33, 1, QStringLiteral("5+"));
        Globals::ePosIons.set(33, 2, QStringLiteral("Uo"));
        Globals::c7Format = format;
        Globals::c7PosIons = ion;
        // half(5) goes to the positive half, and pick(1, 1, 1) takes its only ion.
        script({half(5), pick(1, 1, 1)});

        IonQuiz quiz;
        quiz.initializeQuiz();
        quiz.askQuestion();
        const IonReveal r = quiz.reveal();
        QCOMPARE(r.explanation, explanation);
        QCOMPARE(r.drawnFormula, drawn);
        QCOMPARE(r.selectsCharge, selectsCharge);
        QCOMPARE(r.chargePopupIndex, chargeIndex);
    }
};

// QTEST_APPLESS_MAIN supplies main without creating an application object.
QTEST_APPLESS_MAIN(TestBlacksmithQuestions)
#include "tst_blacksmith_questions.moc"
