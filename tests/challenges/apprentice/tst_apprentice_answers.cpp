/*
 * Qt Test cases for the apprentice challenge's answer checking and for the word lists it builds
 * from the compound tables. Most checks are data-driven: each `_data` slot adds rows, and the slot
 * of the same name fetches them and compares. Tests that touch shared state first create a
 * `Setup`, then set options and `Globals::c2format`. A question test then calls `prepareQuiz`,
 * scripts the random draws and calls `askQuestion`, in that order, before reading the question or
 * judging an answer. Word-list tests build their lists from `Settings::fromGlobals()` once the
 * options are set, and the pure helpers are called directly.
 */
#include "ApprenticeTestData.h"

#include <QtTest>

using namespace apprentice;
using namespace ApprenticeTestData;

namespace {

// A question of the challenge without an engine: the quiz prepared under the
// options, then the compound drawn and asked in the given form ("name" or
// "formula"); a formula question shows the compound's first name.
void askAbout(ApprenticeChallenge &challenge, const QString &options, const QString &compound,
              const QString &form)
{
    setOptions(options);
    // Format 1 gives name questions only and 2 formula questions only, so no draw is spent on
    // choosing the form. With 0, as in `questionForm`, the form itself is drawn.
    Globals::c2format = form == QLatin1String("name") ? 1 : 2;
    challenge.prepareQuiz();
    // The trailing 0.0 feeds the one extra draw a formula question takes to choose which name to
    // show. A name question takes no such draw, so there it is left over.
    script(drawsFor(compound) + QList<double>{0.0});
    challenge.askQuestion();
}

// Passes only when each word sorts strictly after the one before, ignoring letter case. An empty
// or one-word list passes.
bool sortedWithoutDuplicates(const QStringList &words)
{
    for (qsizetype i = 1; i < words.size(); ++i) {
        // `>= 0` rejects both words out of order and words equal apart from case, such as "Carbon"
        // after "carbon", so one comparison checks both order and duplicates.
        if (QString::compare(words.at(i - 1), words.at(i), Qt::CaseInsensitive) >= 0)
            return false;
    }
    return true;
}

} // namespace

// Each test that changes `Globals` or scripts draws begins with a local `Setup`, which lives until
// the test function returns.
class TestApprenticeAnswers : public QObject
{
    Q_OBJECT

private slots:
    void rearrangeFormula_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("second");
        // The rows show the rewrite goes one way only: "CH2CH2" becomes "C2H4", but "C2H4" comes
        // back unchanged. A formula outside the known pairs, or an empty string, is returned as
        // given.
        QTest::newRow("ethene") << "CH2CH2" << "C2H4";
        QTest::newRow("ethanol") << "CH3CH2OH" << "C2H5OH";
        QTest::newRow("dinitrogen monoxide") << "N2O" << "NNO";
        QTest::newRow("ethane") << "CH3CH3" << "H3CCH3";
        // Lower-case input still yields the second form in capitals: "ch3ch2oh" gives "C2H5OH".
        QTest::newRow("letter case ignored") << "ch3ch2oh" << "C2H5OH";
        QTest::newRow("one way only") << "C2H4" << "C2H4";
        QTest::newRow("other formulas pass") << "(NH4)2SO4" << "(NH4)2SO4";
        QTest::newRow("empty") << "" << "";
    }
    void rearrangeFormula()
    {
        QFETCH(QString, formula);
        QFETCH(QString, second);
        QCOMPARE(apprentice::rearrangeFormula(formula), second);
    }

    // Trimmed first, then the parentheses dropped: a blank next to a
    // parenthesis at either end stays.
    void removeParentheses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // Parentheses are dropped without closing up the words around them: "iron (III) oxide"
        // keeps both blanks and becomes "iron III oxide".
        QTest::newRow("formula") << "(NH4)2SO4" << "NH42SO4";
        QTest::newRow("name") << "iron (III) oxide" << "iron III oxide";
        QTest::newRow("outer blanks and tabs") << " \t(NH4)2SO4  " << "NH42SO4";
        // Trimming happens before removal, so the blank behind "(" becomes a leading blank: "(
        // NH4)2SO4" gives " NH42SO4".
        QTest::newRow("blank inside the front parenthesis") << "( NH4)2SO4" << " NH42SO4";
        QTest::newRow("blank inside the back parenthesis") << "lead (IV )" << "lead IV ";
        // " () " trims to "()", and dropping both parentheses leaves an empty string.
        QTest::newRow("only parentheses") << " () " << "";
    }
    void removeParentheses()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(apprentice::removeParentheses(text), result);
    }

    // What counts as right, by question: letter case, blanks, parentheses,
    // subscript digits, second answers under each setting, and the mended
    // cases (no blank before a parenthesis, "phosphorus", empty answers).
    void judging_data()
    {
        // `options` is a comma-separated list handed to `setOptions`. `compound` names what the
        // scripted draws pick, and `form` is "name" or "formula".
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("compound");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");

        const QString sulfate = QStringLiteral("ionic:ammonium/sulfate");
        QTest::newRow("formula as written") << "" << sulfate << "formula" << "(NH4)2SO4" << true;
        QTest::newRow("formula without parentheses") << "" << sulfate << "formula" << "NH42SO4" << true;
        QTest::newRow("formula in lower case") << "" << sulfate << "formula" << "nh42so4" << true;
        // Subscript digits are judged like plain digits, so "(NH₄)₂SO₄" matches "(NH4)2SO4".
        QTest::newRow("formula with subscript digits")
            << "" << sulfate << "formula" << QString::fromUtf8("(NH₄)₂SO₄") << true;
        QTest::newRow("outer blanks") << "" << sulfate << "formula" << "  (NH4)2SO4 " << true;
        // Blanks inside a parenthesis are not forgiven, unlike the outer blanks in the row before.
        QTest::newRow("blank after the opening parenthesis")
            << "" << sulfate << "formula" << "( NH4)2SO4" << false;
        QTest::newRow("wrong count") << "" << sulfate << "formula" << "(NH4)3SO4" << false;
        QTest::newRow("name for a formula") << "" << sulfate << "formula" << "ammonium sulfate" << false;
        QTest::newRow("empty formula answer") << "" << sulfate << "formula" << "" << false;
        // An answer that is blank, or that is only parentheses, is wrong even though removing them
        // would leave nothing to compare.
        QTest::newRow("blank formula answer") << "" << sulfate << "formula" << "   " << false;
        QTest::newRow("only parentheses") << "" << sulfate << "formula" << "()" << false;

        const QString rust = QStringLiteral("ionic:iron (III)/oxide");
        QTest::newRow("name as written") << "" << rust << "name" << "iron (III) oxide" << true;
        QTest::newRow("name capitalised without parentheses")
            << "" << rust << "name" << "Iron III Oxide" << true;
        QTest::newRow("name without parentheses") << "" << rust << "name" << "iron III oxide" << true;
        // Only a missing blank before the parenthesis is mended. The row "no blank after the
        // parenthesis" shows the same gap after it is still wrong.
        QTest::newRow("no blank before the parenthesis")
            << "" << rust << "name" << "iron(III) oxide" << true;
        QTest::newRow("no blank before the parenthesis, capitals")
            << "" << rust << "name" << "Iron(III) Oxide" << true;
        QTest::newRow("no blank after the parenthesis")
            << "" << rust << "name" << "iron (III)oxide" << false;
        QTest::newRow("words run together") << "" << rust << "name" << "ironIII oxide" << false;
        QTest::newRow("wrong charge") << "" << rust << "name" << "iron (II) oxide" << false;
        QTest::newRow("empty name answer") << "" << rust << "name" << "" << false;
        // The old ionic name is accepted under "old", "basic" or "difficult", but not with nothing
        // on or with only "iupac".
        QTest::newRow("old name with old names on") << "old" << rust << "name" << "ferric oxide" << true;
        QTest::newRow("old name with everything off") << "" << rust << "name" << "ferric oxide" << false;
        QTest::newRow("old name with IUPAC acid names only")
            << "iupac" << rust << "name" << "ferric oxide" << false;
        QTest::newRow("old name with basic covalent on")
            << "basic" << rust << "name" << "ferric oxide" << true;
        QTest::newRow("old name with difficult covalent on")
            << "difficult" << rust << "name" << "Ferric Oxide" << true;

        const QString hcl = QStringLiteral("acid:HCl");
        // An acid's second name, here "hydrogen chloride", is right under both the traditional and
        // the IUPAC setting.
        QTest::newRow("acid's second name, traditional")
            << "acids" << hcl << "name" << "hydrogen chloride" << true;
        QTest::newRow("acid's second name, IUPAC")
            << "acids,iupac" << hcl << "name" << "Hydrogen Chloride" << true;
        // The IUPAC acid name passes under "both" and fails under "acids" alone. The traditional
        // name fails under "iupac", so each setting narrows what is accepted.
        QTest::newRow("acid's IUPAC name under both")
            << "acids,both" << "acid:H2SO4" << "name" << "tetraoxosulfuric acid" << true;
        QTest::newRow("acid's IUPAC name under traditional")
            << "acids" << "acid:H2SO4" << "name" << "tetraoxosulfuric acid" << false;
        QTest::newRow("acid's traditional name under IUPAC")
            << "acids,iupac" << "acid:H2SO4" << "name" << "sulfuric acid" << false;

        QTest::newRow("covalent formula as written")
            << "difficult" << "difficult:CH3CH2OH" << "formula" << "CH3CH2OH" << true;
        QTest::newRow("covalent formula rearranged")
            << "difficult" << "difficult:CH3CH2OH" << "formula" << "C2H5OH" << true;
        QTest::newRow("ethene rearranged")
            << "difficult" << "difficult:CH2CH2" << "formula" << QString::fromUtf8("C₂H₄") << true;
        // Ethane and acetic acid as textbooks write them.
        QTest::newRow("ethane, molecular formula")
            << "difficult" << "difficult:CH3CH3" << "formula" << "C2H6" << true;
        // The table's other way of writing ethane is accepted. A formula with a different hydrogen
        // count, such as ethene's, is not.
        QTest::newRow("ethane, the table's other way")
            << "difficult" << "difficult:CH3CH3" << "formula" << "H3CCH3" << true;
        QTest::newRow("ethane, ethene's formula")
            << "difficult" << "difficult:CH3CH3" << "formula" << "C2H4" << false;
        QTest::newRow("acetic acid, carboxyl group condensed")
            << "acids" << "acid:CH3COOH" << "formula" << "CH3CO2H" << true;
        // Subscript digits are judged here too: "HC₂H₃O₂" is accepted as another writing of acetic
        // acid.
        QTest::newRow("acetic acid, acidic hydrogen first")
            << "acids" << "acid:CH3COOH" << "formula" << QString::fromUtf8("HC₂H₃O₂") << true;
        QTest::newRow("acetic acid, a hydrogen short")
            << "acids" << "acid:CH3COOH" << "formula" << "HC2H3O" << false;
        // A covalent compound's second name passes with old names off, unlike the ionic old name
        // in the row "old name with everything off".
        QTest::newRow("covalent second name, old names off")
            << "basic" << "basic:N2O" << "name" << "nitrous oxide" << true;

        const QString pcl3 = QStringLiteral("difficult:PCl3");
        QTest::newRow("phosphorus spelled right")
            << "difficult" << pcl3 << "name" << "phosphorus trichloride" << true;
        // The old spelling "phosphorous" is accepted in place of "phosphorus". The changed count
        // in the next-but-one row shows the rest of the name is still checked.
        QTest::newRow("phosphorus in the old spelling")
            << "difficult" << pcl3 << "name" << "phosphorous trichloride" << true;
        QTest::newRow("phosphorus in capitals")
            << "difficult" << pcl3 << "name" << "Phosphorus Trichloride" << true;
        QTest::newRow("phosphorus, wrong count")
            << "difficult" << pcl3 << "name" << "phosphorus tribromide" << false;

        // A formula that both the ions and the difficult covalent table
        // give: the student cannot tell which the draw took, so either name
        // is right while both are in play.
        const QString bismuth = QStringLiteral("ionic:bismuth/chloride");
        QTest::newRow("BiCl3 from the ions, its own name")
            << "difficult" << bismuth << "name" << "bismuth chloride" << true;
        QTest::newRow("BiCl3 from the ions, the covalent name")
            << "difficult" << bismuth << "name" << "Bismuth Trichloride" << true;
        QTest::newRow("BiCl3 from the table, its own name")
            << "difficult" << "difficult:BiCl3" << "name" << "bismuth trichloride" << true;
        QTest::newRow("BiCl3 from the table, the ionic name")
            << "difficult" << "difficult:BiCl3" << "name" << "bismuth chloride" << true;
        QTest::newRow("SbCl3 from the ions, the covalent name")
            << "difficult" << "ionic:antimony/chloride" << "name" << "antimony trichloride" << true;
        QTest::newRow("SbCl3 from the table, the ionic name")
            << "difficult" << "difficult:SbCl3" << "name" << "antimony chloride" << true;
        QTest::newRow("SbF3 from the ions, the covalent name")
            << "difficult" << "ionic:antimony/fluoride" << "name" << "antimony trifluoride" << true;
        QTest::newRow("SbF3 from the table, the ionic name")
            << "difficult" << "difficult:SbF3" << "name" << "antimony fluoride" << true;
        // Sharing rules stop at compounds with the same formula: another compound's covalent name
        // is still wrong.
        QTest::newRow("BiCl3, another compound's name")
            << "difficult" << bismuth << "name" << "antimony trichloride" << false;
        QTest::newRow("BiCl3, wrong count")
            << "difficult" << "difficult:BiCl3" << "name" << "bismuth trifluoride" << false;
        // Even with old names on, an old name that belongs to a different compound is rejected.
        QTest::newRow("BiCl3, a name of another question")
            << "difficult,old" << bismuth << "name" << "ferric chloride" << false;
        // Under "basic" alone the difficult covalent table is out of play, so the covalent name of
        // the ionic draw is not accepted.
        QTest::newRow("BiCl3, covalent table not in play")
            << "basic" << bismuth << "name" << "bismuth trichloride" << false;
        // Antimony and bismuth ions named with their charge, under every
        // setting that takes the plain name.
        QTest::newRow("SbCl3 with its charge, everything off")
            << "" << "ionic:antimony/chloride" << "name" << "antimony (III) chloride" << true;
        QTest::newRow("SbCl3 with its charge, no blank")
            << "" << "ionic:antimony/chloride" << "name" << "Antimony(III) chloride" << true;
        QTest::newRow("BiCl3 with its charge, from the table")
            << "difficult" << "difficult:BiCl3" << "name" << "bismuth (III) chloride" << true;
        QTest::newRow("Bi(NO3)3 with its charge, old names on")
            << "old" << "ionic:bismuth/nitrate" << "name" << "bismuth (III) nitrate" << true;
        QTest::newRow("Sb(HCO3)3, its charge and the anion's old name")
            << "old" << "ionic:antimony/hydrogen carbonate" << "name" << "antimony (III) bicarbonate"
            << true;
        // A charge is accepted only when it is the right one: (V) fails where (III) passes.
        QTest::newRow("SbCl3 with a wrong charge")
            << "" << "ionic:antimony/chloride" << "name" << "antimony (V) chloride" << false;
        QTest::newRow("BiCl3 with a wrong charge, covalent table in play")
            << "difficult" << bismuth << "name" << "bismuth (V) chloride" << false;
        QTest::newRow("SbF3 as a formula question")
            << "difficult" << "ionic:antimony/fluoride" << "formula" << "SbF3" << true;
    }
    // Judges one row: asks the question through `askAbout`, then converts the typed text with
    // `answerFromEntry` and compares only the `.right` part of the verdict.
    void judging()
    {
        QFETCH(QString, options);
        QFETCH(QString, compound);
        QFETCH(QString, form);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        Setup setup;
        ApprenticeChallenge challenge;
        askAbout(challenge, options, compound, form);
        // Confirms the question was really asked in the requested form, so a wrong verdict cannot
        // come from judging the other form.
        QCOMPARE(challenge.form() == ApprenticeChallenge::Form::Name, form == QLatin1String("name"));

        QCOMPARE(challenge.isTextCorrect(challenge.answerFromEntry(answer)).right, right);
    }

    // The accepted answers each question form sets up.
    void acceptedAnswers_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("compound");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("correctAnswer");
        QTest::addColumn<QString>("correctAnswerB");
        QTest::addColumn<QString>("questionText");
        QTest::addColumn<QString>("questionFormula");

        QTest::newRow("name question with an old name")
            << "" << "ionic:iron (III)/chloride" << "name" << "iron (III) chloride"
            << "ferric chloride" << "" << "FeCl3";
        // With no second name, `correctAnswerB` repeats `correctAnswer`, so it is never left empty
        // for a compound that has one name.
        QTest::newRow("name question without one")
            << "" << "ionic:aluminum/oxide" << "name" << "aluminum oxide" << "aluminum oxide" << ""
            << "Al2O3";
        // A formula question puts the name in `questionText` and leaves `questionFormula` empty. A
        // name question does the reverse, showing the formula and leaving the text empty.
        QTest::newRow("formula question, ethene")
            << "difficult" << "difficult:CH2CH2" << "formula" << "CH2CH2" << "C2H4" << "ethene" << "";
        QTest::newRow("formula question, acid")
            << "acids" << "acid:H2SO4" << "formula" << "H2SO4" << "H2SO4" << "sulfuric acid" << "";
    }
    void acceptedAnswers()
    {
        QFETCH(QString, options);
        QFETCH(QString, compound);
        QFETCH(QString, form);
        QFETCH(QString, correctAnswer);
        QFETCH(QString, correctAnswerB);
        QFETCH(QString, questionText);
        QFETCH(QString, questionFormula);
        Setup setup;
        ApprenticeChallenge challenge;
        askAbout(challenge, options, compound, form);
        QCOMPARE(challenge.correctAnswer(), correctAnswer);
        QCOMPARE(challenge.correctAnswerB(), correctAnswerB);
        QCOMPARE(challenge.questionText(), questionText);
        QCOMPARE(challenge.questionFormula(), questionFormula);
        // The header follows the form: `nameHeader` for a name question and `formulaHeader` for a
        // formula question.
        QCOMPARE(challenge.questionHeader(), form == QLatin1String("name")
                                                 ? ApprenticeChallenge::nameHeader()
                                                 : ApprenticeChallenge::formulaHeader());
    }

    // The two forms at random, the second name in formula questions, and
    // the word lists' visibility.
    void questionForm_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("options");
        // These draws come after the ones that pick iron (III) chloride. `drawsTaken` counts every
        // draw, those for the compound included.
        QTest::addColumn<QList<double>>("formDraws"); // after the compound's draws
        QTest::addColumn<bool>("nameQuestion");
        QTest::addColumn<QString>("questionText");
        QTest::addColumn<bool>("listsVisible");
        QTest::addColumn<int>("drawsTaken");

        // The row names call these draws 5 and 6 of 10. The last row's 1.0 stands as 10.
        const double five = pickOf(5, 10), six = pickOf(6, 10);
        // With both forms possible, 5 picks a formula question, which then spends the 0.0 on the
        // shown name: five draws in all, and the lists are hidden.
        QTest::newRow("both forms, 5 asks for the formula")
            << 0 << "" << QList<double>{five, 0.0} << false << "iron (III) chloride" << false << 5;
        // 6 picks a name question, which needs no name draw, so four draws are taken and the word
        // lists are shown.
        QTest::newRow("both forms, 6 asks for the name")
            << 0 << "" << QList<double>{six} << true << "" << true << 4;
        // Names only take no form draw, so only the compound's three draws are spent. "nospell"
        // keeps the lists hidden even for a name question.
        QTest::newRow("names only, lists off") << 1 << "nospell" << QList<double>{} << true << ""
                                               << false << 3;
        QTest::newRow("formulas, old names on, 6 shows the old name")
            << 2 << "old" << QList<double>{six} << false << "ferric chloride" << false << 4;
        QTest::newRow("formulas, old names on, 5 shows the name")
            << 2 << "old" << QList<double>{five} << false << "iron (III) chloride" << false << 4;
        // Even with no old name to choose, a formula question still takes its one name draw: four
        // in all.
        QTest::newRow("formulas, old names off, 10 shows the name")
            << 2 << "" << QList<double>{1.0} << false << "iron (III) chloride" << false << 4;
    }
    void questionForm()
    {
        QFETCH(int, format);
        QFETCH(QString, options);
        QFETCH(QList<double>, formDraws);
        QFETCH(bool, nameQuestion);
        QFETCH(QString, questionText);
        QFETCH(bool, listsVisible);
        QFETCH(int, drawsTaken);
        Setup setup;
        setOptions(options);
        Globals::c2format = format;
        ApprenticeChallenge challenge;
        // Options and format are set before `prepareQuiz`, and the draws are scripted before
        // `askQuestion`, which consumes them.
        challenge.prepareQuiz();
        ScriptedRandom *random =
            script(drawsFor(QStringLiteral("ionic:iron (III)/chloride")) + formDraws);
        challenge.askQuestion();
        QCOMPARE(challenge.form() == ApprenticeChallenge::Form::Name, nameQuestion);
        QCOMPARE(challenge.questionText(), questionText);
        // Only name questions show the formula. Formula questions leave it empty.
        QCOMPARE(challenge.questionFormula(), nameQuestion ? QStringLiteral("FeCl3") : QString());
        QCOMPARE(challenge.areWordListsVisible(), listsVisible);
        QCOMPARE(random->drawsTaken(), drawsTaken);
    }

    // The word lists: their sizes and the table counts by options, each
    // list sorted and free of duplicates.
    void wordLists_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("sizeA");
        QTest::addColumn<int>("sizeB");
        QTest::addColumn<QList<int>>("counts");

        // By default each list holds one word per ion row: 33 positive and 36 negative, with no
        // covalent or acid tables counted.
        QTest::newRow("defaults") << "" << 33 << 36 << QList<int>{33, 36, 0, 0, 0};
        QTest::newRow("everything on") << "old,acids,both,basic,difficult" << 113 << 59
                                       << QList<int>{33, 36, 13, 27, 15};
        // Old names add 18 words to list A and 3 to list B without changing any table count, so
        // the counts measure rows, not words.
        QTest::newRow("old names") << "old" << 33 + 18 << 36 + 3 << QList<int>{33, 36, 0, 0, 0};
    }
    void wordLists()
    {
        QFETCH(QString, options);
        QFETCH(int, sizeA);
        QFETCH(int, sizeB);
        QFETCH(QList<int>, counts);
        Setup setup;
        setOptions(options);
        // The settings are read from the globals only after `setOptions` has set them.
        const WordLists lists = buildWordLists(Settings::fromGlobals());
        QCOMPARE(lists.partListA.size(), sizeA);
        QCOMPARE(lists.partListB.size(), sizeB);
        const TableCounts &c = lists.counts;
        QCOMPARE((QList<int>{c.totalPosIons, c.totalNegIons, c.totalCommonCovalent,
                             c.totalAnyCovalent, c.totalAcids}),
                 counts);
        QVERIFY(sortedWithoutDuplicates(lists.partListA));
        QVERIFY(sortedWithoutDuplicates(lists.partListB));
        // Empty cells never reach a list, and the shipped tables each end before their last row.
        QVERIFY(!lists.partListA.contains(QString()));
        QVERIFY(!lists.partListB.contains(QString()));
        QVERIFY(!lists.tableWithoutEnd);
    }

    // Which words the sources give, and in which list.
    void wordSources_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("inA");
        QTest::addColumn<QStringList>("notInA");
        QTest::addColumn<QStringList>("inB");
        QTest::addColumn<QStringList>("notInB");

        // Ion names with a charge enter list A whole: "iron (III)" is a word, but "iron" alone is
        // not.
        QTest::newRow("defaults: whole ion names")
            << "" << QStringList{"aluminum", "iron (III)", "mercury (I)"}
            << QStringList{"ferric", "iron", "acid", "hydrogen"}
            << QStringList{"hydrogen carbonate", "chloride"}
            << QStringList{"bicarbonate", "hydrogen"};
        QTest::newRow("old ion names") << "old" << QStringList{"ferric", "cobaltic"} << QStringList{}
                                       << QStringList{"bicarbonate", "orthophosphate"} << QStringList{};
        // Traditional acids add their name words and their alternate "hydrogen" names to list A
        // even with old names off. "acid" goes to list B.
        QTest::newRow("traditional acids: alternate names without old names")
            << "acids" << QStringList{"hydrogen", "sulfuric", "hydrochloric"}
            << QStringList{"tetraoxosulfuric"} << QStringList{"acid", "chloride", "fluoride"}
            << QStringList{};
        QTest::newRow("IUPAC acids") << "acids,iupac" << QStringList{"tetraoxosulfuric", "hydrogen"}
                                     << QStringList{"sulfuric"} << QStringList{"acid"} << QStringList{};
        QTest::newRow("difficult, old names off")
            << "difficult" << QStringList{"ethanol", "phosphorus", "ethene"}
            << QStringList{"ethyl", "acetylene"} << QStringList{"trichloride"}
            << QStringList{"alcohol"};
        QTest::newRow("difficult, old names on")
            << "difficult,old" << QStringList{"ethyl", "acetylene", "cyclo-octasulfur"} << QStringList{}
            << QStringList{"alcohol"} << QStringList{};
        // A one-word name such as "ammonia" goes only to list A. For two-word names the second
        // word, such as "dioxide", goes to list B.
        QTest::newRow("one-word names") << "basic" << QStringList{"ammonia", "ozone", "carbon"}
                                        << QStringList{} << QStringList{"dioxide"}
                                        << QStringList{"ammonia"};
    }
    void wordSources()
    {
        QFETCH(QString, options);
        QFETCH(QStringList, inA);
        QFETCH(QStringList, notInA);
        QFETCH(QStringList, inB);
        QFETCH(QStringList, notInB);
        Setup setup;
        setOptions(options);
        const WordLists lists = buildWordLists(Settings::fromGlobals());
        for (const QString &w : inA)
            QVERIFY2(lists.partListA.count(w) == 1, qPrintable(w));
        for (const QString &w : notInA)
            QVERIFY2(!lists.partListA.contains(w), qPrintable(w));
        for (const QString &w : inB)
            QVERIFY2(lists.partListB.count(w) == 1, qPrintable(w));
        for (const QString &w : notInB)
            QVERIFY2(!lists.partListB.contains(w), qPrintable(w));
    }

    // The order of the default lists, in full at the ends and where a
    // traditional name meets the names with a charge.
    void wordOrder()
    {
        Setup setup;
        setOptions(QStringLiteral("old"));
        const WordLists lists = buildWordLists(Settings::fromGlobals());
        const QStringList &a = lists.partListA;
        QCOMPARE(a.first(), QStringLiteral("aluminum"));
        QCOMPARE(a.last(), QStringLiteral("zinc"));
        // Case-insensitive order puts a blank before letters, so "cobalt (II)" < "cobalt (III)" <
        // "cobaltic" < "cobaltous". Traditional names therefore follow all the charged names of
        // the same metal.
        QCOMPARE(a.mid(a.indexOf("cobalt (II)"), 4),
                 (QStringList{"cobalt (II)", "cobalt (III)", "cobaltic", "cobaltous"}));
        QCOMPARE(lists.partListB.first(), QStringLiteral("acetate"));
        QCOMPARE(lists.partListB.last(), QStringLiteral("thiosulfate"));
    }

    // A word met twice in different letter case is kept as first met.
    void buildPartListKeepsTheFirstSpelling()
    {
        QStringList list;
        // `buildPartList` adds a word only if it is not empty and not already present in any
        // letter case. "Carbon" and "CARBON" are dropped, and so is the second "oxide".
        for (const char *word : {"carbon", "", "Carbon", "oxide", "CARBON", "oxide"})
            buildPartList(list, QString::fromLatin1(word));
        QCOMPARE(list, (QStringList{"carbon", "oxide"}));
    }

    void nameWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("two words") << "carbon dioxide" << "carbon" << "dioxide";
        // `nameWord(name, n)` returns the nth word. Words after the second are ignored, and asking
        // past the last word gives an empty string.
        QTest::newRow("three words") << "hydrogen sulfate ion" << "hydrogen" << "sulfate";
        QTest::newRow("one word") << "ammonia" << "ammonia" << "";
        QTest::newRow("empty") << "" << "" << "";
        // The words are split at every single blank, so the empty field between two blanks is word
        // 2.
        QTest::newRow("two blanks") << "carbon  dioxide" << "carbon" << "";
    }
    void nameWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QCOMPARE(nameWord(name, 1), first);
        QCOMPARE(nameWord(name, 2), second);
    }

    // A table filled to its last row has no row to end its walk.
    void fullTableIsReported()
    {
        Setup setup;
        // Fills every row of the positive-ion table, with distinct names "ion0", "ion1", … and the
        // same values in columns 1 and 2.
        for (int row = 0; row < Globals::ePosIons.rowCount(); ++row) {
            Globals::ePosIons.set(row, 0, QStringLiteral("ion%1").arg(row));
            Globals::ePosIons.set(row, 1, QStringLiteral("1+"));
            Globals::ePosIons.set(row, 2, QStringLiteral("X"));
        }
        // Default `Settings()` rather than `fromGlobals`, so only the positive-ion table feeds
        // list A. The distinct names then give exactly one word per row.
        const WordLists lists = buildWordLists(Settings());
        QVERIFY(lists.tableWithoutEnd);
        QCOMPARE(lists.counts.totalPosIons, Globals::ePosIons.rowCount());
        QCOMPARE(lists.partListA.size(), Globals::ePosIons.rowCount());
    }
};

// `QTEST_GUILESS_MAIN` runs the tests under a `QCoreApplication`. The moc include is needed
// because the `Q_OBJECT` class is declared in this `.cpp`.
QTEST_GUILESS_MAIN(TestApprenticeAnswers)
#include "tst_apprentice_answers.moc"
