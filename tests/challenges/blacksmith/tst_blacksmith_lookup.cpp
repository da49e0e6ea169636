/*
 * Checks the blacksmith ion lookups and answer judging against known tables, mostly as Qt
 * data-driven pairs: a *_data slot fills named rows, and the slot of the same name fetches one
 * row's columns and compares a helper's result. Slots that read the ion tables first create a
 * BlacksmithTestData::Setup and then call loadIonTables, choosing American or British spelling for
 * that row. The two slots that use an IonQuiz also script its random draws with script and pick,
 * so that askQuestion settles on one known ion before a response is judged. The remaining slots
 * need no tables and call the helpers with plain strings and the fixed charge items.
 */
#include "BlacksmithTestData.h"
#include "challenges/blacksmith/IonLookup.h"
#include "challenges/blacksmith/IonQuiz.h"

#include <QtTest>

using namespace blacksmith;
using BlacksmithTestData::loadIonTables;
using BlacksmithTestData::pick;
using BlacksmithTestData::script;

// QtTest runs each private slot as a test function; a slot named foo_data supplies the rows, and
// foo runs once per row.
class TestBlacksmithLookup : public QObject
{
    Q_OBJECT

private slots:
    // These rows fix how ionLocationByName matches: case is ignored but blanks are not, and the
    // returned row does not say which table held the name. Row 0 comes back both for the first ion
    // of either table and for a name found nowhere, so 0 alone cannot tell a match from a miss.
    void ionLocationByName_data()
    {
        QTest::addColumn<bool>("britishTables");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");

        QTest::newRow("positive") << false << "iron (III)" << 17;
        QTest::newRow("capital first letter") << false << "Iron (III)" << 17;
        QTest::newRow("all capitals") << false << "IRON (III)" << 17;
        QTest::newRow("negative") << false << "sulfate" << 31;
        QTest::newRow("last negative") << false << "thiosulfate" << 35;
        QTest::newRow("first positive") << false << "aluminum" << 0;
        QTest::newRow("first negative") << false << "acetate" << 0;
        QTest::newRow("in neither table") << false << "unobtainium" << 0;
        QTest::newRow("blank missing") << false << "iron(III)" << 0;
        QTest::newRow("leading blank") << false << " iron (III)" << 0;
        // The empty name is not treated as unknown: it matches row 33, which the row name calls
        // the first empty row, instead of giving 0.
        QTest::newRow("empty name meets the first empty row") << false << "" << 33;
        // A stored American name against tables loaded in British spelling,
        // and a British name against American tables, find their own row.
        QTest::newRow("american name, british tables") << true << "sulfate" << 31;
        QTest::newRow("american title case, british tables") << true << "Sulfide" << 32;
        // "sulphite" in American tables and "cesium" in British ones land on the same rows as
        // their own spelling, so the lookup crosses spellings in both directions, for positive and
        // negative names alike.
        QTest::newRow("british name, american tables") << false << "sulphite" << 33;
        QTest::newRow("british name, british tables") << true << "caesium" << 7;
        QTest::newRow("american positive, british tables") << true << "cesium" << 7;
        QTest::newRow("british positive, american tables") << false << "caesium" << 7;
        // The crossing also covers names of more than one word: "hydrogen sulphate" finds row 15
        // in American tables.
        QTest::newRow("two-word british name") << false << "hydrogen sulphate" << 15;
    }

    // The Setup object is built first and lives until the slot returns. The lookup reads the
    // tables loaded after it in the row's spelling, and it receives the row's name exactly as
    // written, case and blanks included.
    void ionLocationByName()
    {
        QFETCH(bool, britishTables);
        QFETCH(QString, name);
        QFETCH(int, row);
        BlacksmithTestData::Setup setup;
        loadIonTables(britishTables);
        QCOMPARE(blacksmith::ionLocationByName(name), row);
    }

    // The row in one half's table; -1 tells "not there" apart from row 0.
    void ionRowIn_data()
    {
        QTest::addColumn<bool>("britishTables");
        // The translator column is handed to Setup; rows with it false show what the lookup finds
        // when no spelling translation is installed.
        QTest::addColumn<bool>("translator");
        QTest::addColumn<bool>("negativeTable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");

        QTest::newRow("aluminum at row 0") << false << true << false << "aluminum" << 0;
        QTest::newRow("aluminum, british tables") << true << true << false << "aluminum" << 0;
        // "Aluminium", with a capital and British spelling, still finds row 0 of American tables,
        // so case folding and spelling translation work together.
        QTest::newRow("aluminium, american tables") << false << true << false << "Aluminium" << 0;
        // ionRowIn looks in one table only: a name that belongs to the other half gives -1.
        QTest::newRow("negative name in the positive table") << false << true << false << "sulfate" << -1;
        QTest::newRow("positive name in the negative table") << false << true << true << "zinc" << -1;
        QTest::newRow("unknown") << false << true << true << "unobtainium" << -1;
        // Without a translator, the American "sulfate" does not reach the British tables' entry
        // and gives -1, while "nitrate", spelled alike both ways, is found at 19 anyway.
        QTest::newRow("no translation installed") << true << false << true << "sulfate" << -1;
        QTest::newRow("spelling alike in both") << true << false << true << "nitrate" << 19;
    }

    void ionRowIn()
    {
        QFETCH(bool, britishTables);
        QFETCH(bool, translator);
        QFETCH(bool, negativeTable);
        QFETCH(QString, name);
        QFETCH(int, row);
        BlacksmithTestData::Setup setup(translator);
        loadIonTables(britishTables);
        // ionRowIn takes the table itself; the negativeTable column picks Globals::eNegIons or
        // Globals::ePosIons.
        QCOMPARE(blacksmith::ionRowIn(negativeTable ? Globals::eNegIons : Globals::ePosIons, name), row);
    }

    // The one-argument helpers search the nine charge items from "4+" down to "4-". A text that is
    // found gives the same index from both helpers; for example, "0" is item 4. A text that is not
    // found gives 9, the list's size, from listIndexOf, but -1 from chargeIndexToSelect. Matching
    // is on the whole text, so "2 +" and "+2" do not match "2+".
    void listIndexOf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("toSelect");

        QTest::newRow("4+") << "4+" << 0 << 0;
        QTest::newRow("3+") << "3+" << 1 << 1;
        QTest::newRow("2+") << "2+" << 2 << 2;
        QTest::newRow("0") << "0" << 4 << 4;
        QTest::newRow("1-") << "1-" << 5 << 5;
        QTest::newRow("4-") << "4-" << 8 << 8;
        QTest::newRow("5+ is no item") << "5+" << 9 << -1;
        QTest::newRow("empty") << "" << 9 << -1;
        QTest::newRow("blank inside") << "2 +" << 9 << -1;
        QTest::newRow("sign first") << "+2" << 9 << -1;
    }

    void listIndexOf()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(int, toSelect);
        QCOMPARE(blacksmith::listIndexOf(text), index);
        QCOMPARE(blacksmith::chargeIndexToSelect(text), toSelect);
    }

    // Case is ignored and the first match wins: "Beta" matches both "beta" and "BETA" and returns
    // 1. A miss returns the list size, here 3 for three items, which chargeIndexToSelect turns
    // into -1.
    void listIndexOfIgnoresCaseAndTakesTheFirst()
    {
        const QStringList items{"Alpha", "beta", "BETA"};
        QCOMPARE(blacksmith::listIndexOf("ALPHA", items), 0);
        QCOMPARE(blacksmith::listIndexOf("Beta", items), 1);
        QCOMPARE(blacksmith::listIndexOf("gamma", items), 3);
        QCOMPARE(blacksmith::chargeIndexToSelect("gamma", items), -1);
    }

    // The pop-up order runs from 4+ down to 4-, and ChargeZeroIndex must name the "0" item, which
    // is index 4 in this list.
    void chargeItemsInOrder()
    {
        QCOMPARE(blacksmith::chargeItems(),
                 (QStringList{"4+", "3+", "2+", "1+", "0", "1-", "2-", "3-", "4-"}));
        QCOMPARE(blacksmith::chargeItems().at(ChargeZeroIndex), QStringLiteral("0"));
    }

    // Rows whose correct value holds no slash are names: the answer must equal the name or the
    // traditional name, ignoring case, and the charge is not looked at. Rows with a slash hold a
    // formula and its charge: the answer must equal the text before the slash, ignoring case, and
    // the charge column must equal the text after it.
    void isCorrect_data()
    {
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("alternate");
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");

        // Names: the name and the traditional name both count, case aside.
        QTest::newRow("name") << "iron (III)" << "ferric" << "4+" << "iron (III)" << true;
        QTest::newRow("name capitalised") << "iron (III)" << "ferric" << "4+" << "Iron (III)" << true;
        QTest::newRow("name in capitals") << "iron (III)" << "ferric" << "4+" << "IRON (III)" << true;
        QTest::newRow("traditional name") << "iron (III)" << "ferric" << "4+" << "ferric" << true;
        QTest::newRow("traditional capitalised") << "iron (III)" << "ferric" << "0" << "Ferric" << true;
        QTest::newRow("blank missing") << "iron (III)" << "ferric" << "4+" << "iron(III)" << false;
        QTest::newRow("leading blank") << "iron (III)" << "ferric" << "4+" << " iron (III)" << false;
        QTest::newRow("trailing blank") << "iron (III)" << "ferric" << "4+" << "ferric " << false;
        QTest::newRow("other ion") << "iron (III)" << "ferric" << "4+" << "iron (II)" << false;
        QTest::newRow("empty answer") << "iron (III)" << "ferric" << "4+" << "" << false;
        QTest::newRow("empty answer, no traditional") << "lithium" << "" << "4+" << "" << false;
        // An empty answer is wrong even when both stored answers are empty, so an empty
        // traditional name never accepts an empty answer.
        QTest::newRow("nothing expected") << "" << "" << "0" << "" << false;
        QTest::newRow("name with pop-up text") << "lithium" << "" << "1+" << "lithium" << true;

        // Formula with the pop-up's charge.
        QTest::newRow("formula and charge") << "SO4/2-" << "" << "2-" << "SO4" << true;
        QTest::newRow("formula in small letters") << "SO4/2-" << "" << "2-" << "so4" << true;
        QTest::newRow("charge left at 0") << "SO4/2-" << "" << "0" << "SO4" << false;
        QTest::newRow("wrong sign") << "SO4/2-" << "" << "2+" << "SO4" << false;
        QTest::newRow("nothing selected") << "SO4/2-" << "" << "" << "SO4" << false;
        // Only the part before the slash is compared with the answer, so typing the whole stored
        // value, or the charge joined to the symbol, is wrong whatever the pop-up shows.
        QTest::newRow("charge typed with slash") << "SO4/2-" << "" << "2-" << "SO4/2-" << false;
        QTest::newRow("charge typed in the field") << "Fe/3+" << "" << "3+" << "Fe3+" << false;
        QTest::newRow("charge typed, pop-up 0") << "Fe/3+" << "" << "0" << "Fe3+" << false;
        QTest::newRow("blank after formula") << "SO4/2-" << "" << "2-" << "SO4 " << false;
        // No other way of writing a formula is accepted: "C2H3O2" is wrong for the stored
        // "CH3COO".
        QTest::newRow("stored form only") << "CH3COO/1-" << "" << "1-" << "C2H3O2" << false;
        QTest::newRow("acetate") << "CH3COO/1-" << "" << "1-" << "CH3COO" << true;
        QTest::newRow("ammonium lower case") << "NH4/1+" << "" << "1+" << "nh4" << true;
        QTest::newRow("ammonium at 0") << "NH4/1+" << "" << "0" << "NH4" << false;
        // Because case is ignored, "CO" passes for cobalt's "Co".
        QTest::newRow("cobalt in capitals") << "Co/2+" << "" << "2+" << "CO" << true;
        QTest::newRow("empty formula answer") << "Li/1+" << "" << "1+" << "" << false;
        // The charge compared is the text between the first and second slash, so "Fe/3+/x" still
        // expects "3+".
        QTest::newRow("charge up to a second slash") << "Fe/3+/x" << "" << "3+" << "Fe" << true;
    }

    // The helper takes the answer first, then the stored name, the traditional name and the
    // charge, which is not the order of the columns.
    void isCorrect()
    {
        QFETCH(QString, correct);
        QFETCH(QString, alternate);
        QFETCH(QString, charge);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        QCOMPARE(blacksmith::isCorrect(answer, correct, alternate, charge), right);
    }

    // The answer field shows subscript digits; the quiz judges them as plain
    // digits. A subscript judged as it stands is not the formula.
    void subscriptsInTheResponse_data()
    {
        QTest::addColumn<QString>("response");
        QTest::addColumn<QString>("charge");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("rightUnconverted");

        // The rows hold real subscript characters, four and two as the row names say; subscript
        // two reads as "SO2", which is wrong for sulfate under either check.
        const QString four = QString(QChar(0x2084));
        QTest::newRow("subscript four") << "SO" + four << "2-" << true << false;
        QTest::newRow("plain four") << "SO4" << "2-" << true << true;
        QTest::newRow("subscript, pop-up at 0") << "SO" + four << "0" << false << false;
        QTest::newRow("subscript two") << "SO" + QString(QChar(0x2082)) << "2-" << false << false;
    }

    void subscriptsInTheResponse()
    {
        QFETCH(QString, response);
        QFETCH(QString, charge);
        QFETCH(bool, right);
        QFETCH(bool, rightUnconverted);
        BlacksmithTestData::Setup setup;
        loadIonTables();
        // Format 2 asks formula questions, and sulfate is the only negative ion selected.
        Globals::c7Format = 2;
        Globals::c7NegIons = QStringLiteral("sulfate");
        // pick(80, 1, 100) sends the half draw to the negative half, and pick(1, 1, 1) takes its
        // only ion, so the question is about sulfate.
        script({pick(80, 1, 100), pick(1, 1, 1)});
        IonQuiz quiz;
        quiz.initializeQuiz();
        const IonQuestion q = quiz.askQuestion();
        QCOMPARE(q.correctAnswer, QStringLiteral("SO4/2-"));
        // isResponseCorrect turns subscript digits into plain ones before judging, while isCorrect
        // judges the response as typed, so only the plain "SO4" passes both.
        QCOMPARE(quiz.isResponseCorrect(response, charge), right);
        QCOMPARE(quiz.isCorrect(response, charge), rightUnconverted);
    }

    // With British spelling the British forms are the ones that count.
    void britishAnswers_data()
    {
        QTest::addColumn<int>("spelling");
        QTest::addColumn<QString>("positive");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");

        // Spelling 2 is British and 1 is American; under each, only that spelling's form of the
        // name counts, whatever spelling the selection list uses.
        QTest::newRow("aluminium") << 2 << "aluminum" << "" << "aluminium" << true;
        QTest::newRow("aluminum under british") << 2 << "aluminum" << "" << "aluminum" << false;
        QTest::newRow("aluminum under american") << 1 << "aluminum" << "" << "aluminum" << true;
        QTest::newRow("aluminium under american") << 1 << "aluminum" << "" << "aluminium" << false;
        QTest::newRow("sulphate") << 2 << "" << "sulfate" << "Sulphate" << true;
        QTest::newRow("sulfate under british") << 2 << "" << "sulfate" << "sulfate" << false;
        QTest::newRow("bisulphate") << 2 << "" << "hydrogen sulfate" << "bisulphate" << true;
        QTest::newRow("hydrogen sulphate") << 2 << "" << "hydrogen sulfate" << "hydrogen sulphate" << true;
    }

    void britishAnswers()
    {
        QFETCH(int, spelling);
        QFETCH(QString, positive);
        QFETCH(QString, negative);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        BlacksmithTestData::Setup setup;
        loadIonTables();
        Globals::prefspelling = spelling;
        // Format 1 asks name questions. The half draw goes to 10 when a positive ion is selected
        // and to 90 when only a negative one is, followed by the single ion's pick.
        Globals::c7Format = 1;
        Globals::c7PosIons = positive;
        Globals::c7NegIons = negative;
        script({pick(positive.isEmpty() ? 90 : 10, 1, 100), pick(1, 1, 1)});
        IonQuiz quiz;
        quiz.initializeQuiz();
        quiz.askQuestion();
        // A name question ignores the charge, so "0" is passed only to fill the argument.
        QCOMPARE(quiz.isCorrect(answer, QStringLiteral("0")), right);
    }

    // Selection lists are tab-separated: an empty list gives no names, but an empty field between
    // two tabs stays as an empty name.
    void selectionNames_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("empty holds none") << "" << QStringList{};
        QTest::newRow("one") << "zinc" << QStringList{"zinc"};
        QTest::newRow("two") << "iron (III)\tzinc" << QStringList{"iron (III)", "zinc"};
        QTest::newRow("empty field kept") << "zinc\t\tsilver" << QStringList{"zinc", "", "silver"};
    }

    void selectionNames()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, names);
        QCOMPARE(blacksmith::selectionNames(list), names);
    }

    // Every default name finds its own row, in either spelling of the tables.
    void defaultSelectionsFindTheirRows()
    {
        for (bool british : {false, true}) {
            BlacksmithTestData::Setup setup;
            loadIonTables(british);
            const QStringList pos = blacksmith::selectionNames(defaultPosIons());
            const QStringList neg = blacksmith::selectionNames(defaultNegIons());
            // Each default list holds 27 names.
            QCOMPARE(pos.size(), 27);
            QCOMPARE(neg.size(), 27);
            for (const QString &name : pos) {
                const int row = blacksmith::ionRowIn(Globals::ePosIons, name);
                QVERIFY2(row >= 0, qPrintable(name));
                // Under British tables, the stored name is the British form that fakeBritish gives
                // for the default name; under American tables, it is the name itself.
                QCOMPARE(Globals::ePosIons(row, 0), british ? BlacksmithTestData::fakeBritish(name) : name);
            }
            for (const QString &name : neg) {
                const int row = blacksmith::ionRowIn(Globals::eNegIons, name);
                QVERIFY2(row >= 0, qPrintable(name));
                QCOMPARE(Globals::eNegIons(row, 0), british ? BlacksmithTestData::fakeBritish(name) : name);
            }
        }
    }
};

// QTEST_APPLESS_MAIN supplies main without creating an application object.
QTEST_APPLESS_MAIN(TestBlacksmithLookup)
#include "tst_blacksmith_lookup.moc"
