/*
 * Drives an ApprenticeChallenge through a QuizEngine with no window and checks what both report:
 * explanation texts, drawn formulas, the two word lists, scores and results. Each test first makes
 * a Setup, then sets Globals preferences and installs scripted random draws, all before
 * initializeQuiz. The first question is drawn at that call, and the settings are read there too.
 * Later Globals changes only reach the next quiz's prepareQuiz. The challenge holds the question,
 * its accepted names and the list choices. The engine owns the phase (Asking, Revealed, Stalled,
 * Ended), the entry text and the guess count.
 */
#include "ApprenticeTestData.h"
#include "app/Routines.h"
#include "quiz/QuizEngine.h"

#include <QSignalSpy>
#include <QtTest>

using namespace apprentice;
using namespace ApprenticeTestData;
using quiz::QuizEngine;
using Phase = QuizEngine::Phase;

namespace {

// Prefix of every explanation that shows the answer. For a name question it is followed by a
// newline and the names joined by " or ". For a formula question it stands alone, and the formula
// goes to explanationFormula instead.
const QString Lead = QStringLiteral("The correct answer was: ");

// Answers "wrong" until the engine leaves Asking, so it loses the question whatever number of
// guesses the preferences allow. It also works when that number was set just before the call.
void loseQuestion(QuizEngine &engine)
{
    while (engine.phase() == Phase::Asking) {
        engine.setEntryText(QStringLiteral("wrong"));
        engine.check();
    }
}

} // namespace

// Each slot builds its own challenge and engine. Setup is made first in every test, and the
// preferences it leaves are changed only inside that test.
class TestApprenticeQuiz : public QObject
{
    Q_OBJECT

private slots:
    // What a lost question shows: the name (with the second name only where
    // it would have been judged right) or the lead and the drawn formula.
    void revealTexts_data()
    {
        // options goes to setOptions as a comma-separated list. compound names the scripted
        // question as kind and parts. nameQuestion picks a name or formula question. explanation
        // is the full expected text. formula is the expected drawing, empty for name questions.
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("compound");
        QTest::addColumn<bool>("nameQuestion");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("formula");

        // The same iron (III) oxide is used across several rows so that only the options change.
        // The rows show "ferric oxide" added under "old", "basic" and "iupac,basic", but not under
        // "iupac" alone.
        const QString rust = QStringLiteral("ionic:iron (III)/oxide");
        QTest::newRow("name without a second name")
            << "" << "ionic:aluminum/oxide" << true << Lead + "\naluminum oxide" << "";
        QTest::newRow("old name, everything off")
            << "" << rust << true << Lead + "\niron (III) oxide" << "";
        QTest::newRow("old name not accepted under IUPAC acid names")
            << "iupac" << rust << true << Lead + "\niron (III) oxide" << "";
        QTest::newRow("old names on")
            << "old" << rust << true << Lead + "\niron (III) oxide or ferric oxide" << "";
        QTest::newRow("IUPAC acid names and covalent on")
            << "iupac,basic" << rust << true << Lead + "\niron (III) oxide or ferric oxide" << "";
        QTest::newRow("old name accepted with covalent on")
            << "basic" << rust << true << Lead + "\niron (III) oxide or ferric oxide" << "";
        // Acids named the traditional way carry a second name, for example "hydrogen chloride"
        // after "hydrochloric acid", while H2SO4 has none.
        QTest::newRow("acid, traditional names")
            << "acids" << "acid:HCl" << true
            << Lead + "\nhydrochloric acid or hydrogen chloride" << "";
        QTest::newRow("hydrofluoric acid, traditional names")
            << "acids" << "acid:HF" << true
            << Lead + "\nhydrofluoric acid or hydrogen fluoride" << "";
        QTest::newRow("acid without a second name, traditional names")
            << "acids" << "acid:H2SO4" << true << Lead + "\nsulfuric acid" << "";
        // The same compound lists its names in a different order by source: built from ions it
        // starts with the ionic name, while from the difficult table it starts with the table's
        // name "bismuth trichloride".
        QTest::newRow("BiCl3 from the ions, covalent table in play")
            << "difficult" << "ionic:bismuth/chloride" << true
            << Lead + "\nbismuth chloride or bismuth (III) chloride or bismuth trichloride" << "";
        QTest::newRow("BiCl3 from the table")
            << "difficult" << "difficult:BiCl3" << true
            << Lead + "\nbismuth trichloride or bismuth chloride or bismuth (III) chloride" << "";
        QTest::newRow("SbF3 from the ions, covalent table not in play")
            << "old" << "ionic:antimony/fluoride" << true
            << Lead + "\nantimony fluoride or antimony (III) fluoride" << "";
        QTest::newRow("Sb(HCO3)3, old names on")
            << "old" << "ionic:antimony/hydrogen carbonate" << true
            << Lead
                   + "\nantimony hydrogen carbonate or antimony (III) hydrogen carbonate"
                     " or antimony bicarbonate or antimony (III) bicarbonate"
            << "";
        QTest::newRow("phosphorus")
            << "difficult" << "difficult:PCl5" << true << Lead + "\nphosphorus pentachloride" << "";
        QTest::newRow("acid, IUPAC names")
            << "acids,iupac" << "acid:HCl" << true
            << Lead + "\nhydrochloric acid or hydrogen chloride" << "";
        QTest::newRow("acid, both names")
            << "acids,both" << "acid:H2SO4" << true
            << Lead + "\nsulfuric acid or tetraoxosulfuric acid" << "";
        // Formula questions reveal only the lead as text, with the formula carried in the last
        // column.
        QTest::newRow("formula question")
            << "" << "ionic:ammonium/sulfate" << false << Lead << "(NH4)2SO4";
        QTest::newRow("covalent formula question")
            << "difficult" << "difficult:CH3CH2OH" << false << Lead << "CH3CH2OH";
    }
    void revealTexts()
    {
        QFETCH(QString, options);
        QFETCH(QString, compound);
        QFETCH(bool, nameQuestion);
        QFETCH(QString, explanation);
        QFETCH(QString, formula);
        Setup setup;
        setOptions(options);
        // Set before the engine starts. loseQuestion loops until the reveal, whatever number of
        // wrong answers this allows.
        Globals::prefincorrect = 1;
        // The script must be in place before initializeQuiz, since the first question is drawn
        // there.
        script(nameQuestion ? nameQuestionOn(compound) : formulaQuestionOn(compound));
        ApprenticeChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        QCOMPARE(challenge.form() == ApprenticeChallenge::Form::Name, nameQuestion);
        // Nothing is drawn until a question is lost.
        QCOMPARE(challenge.explanationFormula(), QString());

        loseQuestion(engine);
        QCOMPARE(engine.phase(), Phase::Revealed);
        QVERIFY(engine.isExplanationVisible());
        QCOMPARE(engine.explanationText(), explanation);
        QCOMPARE(challenge.explanationFormula(), formula);
        // The word lists stay disabled while the answer is revealed, and are enabled again by
        // Continue.
        QVERIFY(!challenge.areWordListsEnabled());
        // Every answer the reveal shows is one the judge takes.
        const QString shown = explanation.mid(Lead.size() + 1);
        for (const QString &answer : shown.split(QStringLiteral(" or ")))
            QVERIFY2(challenge.isAnswerRight(answer) || !nameQuestion, qPrintable(answer));

        // Continue takes the drawing away with the explanation.
        Globals::globalRandom = std::make_unique<SystemRandom>(1u);
        engine.pressAnswerButton();
        QCOMPARE(engine.phase(), Phase::Asking);
        QVERIFY(!engine.isExplanationVisible());
        QCOMPARE(challenge.explanationFormula(), QString());
        QVERIFY(challenge.areWordListsEnabled());
    }

    // With the answer withheld, a lost formula question shows a consolation
    // text and draws nothing.
    void withheldAnswerDrawsNothing()
    {
        Setup setup;
        // Answers are not shown on a loss. With the answer withheld, the explanation is some other
        // non-empty text, and explanationFormula stays empty.
        Globals::prefshowCorrectToggle = false;
        Globals::prefincorrect = 2;
        // The script carries one fraction beyond the question's own draws.
        script(formulaQuestionOn(QStringLiteral("ionic:ammonium/sulfate")) + QList<double>{0.5});
        ApprenticeChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        loseQuestion(engine);
        QCOMPARE(engine.phase(), Phase::Revealed);
        QVERIFY(!engine.explanationText().startsWith(Lead));
        QVERIFY(!engine.explanationText().isEmpty());
        QCOMPARE(challenge.explanationFormula(), QString());
    }

    // Composing the answer from the two lists replaces the entry; every
    // question clears both choices; a revealed question takes no choice.
    void composingFromTheLists()
    {
        Setup setup;
        // The format and old names are set before the quiz so that list A holds "ferric" beside
        // "iron (III)".
        Globals::c2format = 1;
        Globals::c2OldNames = true;
        // Two questions are scripted: the composed one, then sodium chloride, which line up after
        // the check.
        script(drawsFor(QStringLiteral("ionic:iron (III)/hydrogen carbonate"))
               + drawsFor(QStringLiteral("ionic:sodium/chloride")));
        ApprenticeChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        // A fresh question starts with no row chosen in either list, shown as -1.
        QCOMPARE(challenge.chosenIndexA(), -1);
        QCOMPARE(challenge.chosenIndexB(), -1);
        QVERIFY(challenge.areWordListsVisible());

        const QStringList &a = challenge.partListA();
        const QStringList &b = challenge.partListB();
        // Typed text is thrown away by the first choice from a list.
        engine.setEntryText(QStringLiteral("typed"));
        // chooseWordA returns the new entry. Part A is followed by a space, so with no B yet the
        // entry is "iron (III) ".
        QCOMPARE(challenge.chooseWordA(rowOfWord(a, "iron (III)")), QStringLiteral("iron (III) "));
        QCOMPARE(engine.entryText(), QStringLiteral("iron (III) "));
        QCOMPARE(challenge.chooseWordB(rowOfWord(b, "hydrogen carbonate")),
                 QStringLiteral("iron (III) hydrogen carbonate"));
        // Replacing A keeps the chosen B.
        QCOMPARE(challenge.chooseWordA(rowOfWord(a, "ferric")),
                 QStringLiteral("ferric hydrogen carbonate"));
        // Row -1 clears part A and leaves the space before B: " hydrogen carbonate".
        QCOMPARE(challenge.chooseWordA(-1), QStringLiteral(" hydrogen carbonate"));
        QCOMPARE(challenge.chooseWordB(rowOfWord(b, "bicarbonate")), QStringLiteral(" bicarbonate"));
        QCOMPARE(challenge.chooseWordA(rowOfWord(a, "ferric")), QStringLiteral("ferric bicarbonate"));
        QCOMPARE(challenge.chosenIndexA(), rowOfWord(a, "ferric"));

        // "ferric bicarbonate" is judged right with old names on. The score becomes 1, the NaCl
        // question follows, and both choices and the entry are cleared.
        engine.check();
        QCOMPARE(Globals::scoreC2, 1);
        QCOMPARE(challenge.builtFormula(), QStringLiteral("NaCl"));
        QCOMPARE(challenge.chosenIndexA(), -1);
        QCOMPARE(challenge.chosenIndexB(), -1);
        QCOMPARE(engine.entryText(), QString());

        // A lost question: the lists take no choice until Continue.
        Globals::prefincorrect = 1;
        loseQuestion(engine);
        QCOMPARE(engine.phase(), Phase::Revealed);
        // While revealed, a choice changes nothing: the entry stays "wrong", it is returned as is,
        // and the index stays -1.
        QCOMPARE(challenge.chooseWordA(rowOfWord(a, "sodium")), QStringLiteral("wrong"));
        QCOMPARE(challenge.chosenIndexA(), -1);
        QCOMPARE(engine.entryText(), QStringLiteral("wrong"));
    }

    // A short quiz: a name put together from the lists, a lost question and
    // Continue, a formula typed with subscript digits; then the results.
    void quizPlayedToTheResults()
    {
        Setup setup;
        // Three questions; the three scripted draws supply them in order.
        Globals::c2number = 3;
        script(nameQuestionOn(QStringLiteral("ionic:sodium/chloride"))
               + formulaQuestionOn(QStringLiteral("ionic:calcium/phosphate"))
               + formulaQuestionOn(QStringLiteral("ionic:aluminum/oxide")));
        ApprenticeChallenge challenge;
        QuizEngine engine(challenge);
        // The spy is attached before the quiz starts, so it catches resultsRequested when the last
        // answer ends the quiz.
        QSignalSpy results(&engine, &QuizEngine::resultsRequested);
        engine.initializeQuiz();
        QCOMPARE(engine.windowTitle(), QStringLiteral("Apprentice's Challenge"));
        QCOMPARE(engine.remainingQuestions(), 3);

        QCOMPARE(challenge.questionHeader(), ApprenticeChallenge::nameHeader());
        QCOMPARE(challenge.questionFormula(), QStringLiteral("NaCl"));
        // The name is put together from the lists only; pressing the answer button then judges it
        // like a check.
        challenge.chooseWordA(rowOfWord(challenge.partListA(), "sodium"));
        challenge.chooseWordB(rowOfWord(challenge.partListB(), "chloride"));
        engine.pressAnswerButton();
        QCOMPARE(Globals::scoreC2, 1);

        // The second question asks for a formula from a name, so the word lists are hidden.
        QCOMPARE(challenge.questionHeader(), ApprenticeChallenge::formulaHeader());
        QCOMPARE(challenge.questionText(), QStringLiteral("calcium phosphate"));
        QVERIFY(!challenge.areWordListsVisible());
        loseQuestion(engine);
        // Three wrong answers were needed here, with the guesses left at what Setup gives.
        QCOMPARE(engine.incorrectGuesses(), 3);
        QCOMPARE(challenge.explanationFormula(), QStringLiteral("Ca3(PO4)2"));
        // While revealed, the button reads Continue and pressing it moves to the next question.
        QCOMPARE(engine.answerButtonCaption(), QStringLiteral("Continue"));
        engine.pressAnswerButton();

        QCOMPARE(challenge.questionText(), QStringLiteral("aluminum oxide"));
        // The entry holds subscript digits, yet "Al2O3" is judged right.
        engine.setEntryText(Globals::subscript(QStringLiteral("Al2O3")));
        QCOMPARE(engine.entryText(), QString::fromUtf8("Al₂O₃"));
        engine.pressAnswerButton();

        QCOMPARE(engine.phase(), Phase::Ended);
        QCOMPARE(results.count(), 1);
        // The signal's first argument carries a QuizOutcome. Here it reports challenge 2, with 2
        // right out of 3, as the sum of one lost question and two won.
        const auto outcome = results.first().first().value<quiz::QuizOutcome>();
        QCOMPARE(outcome.challengeNumber, 2);
        QCOMPARE(outcome.score, 2);
        QCOMPARE(outcome.questions, 3);
        QCOMPARE(Globals::scoreC2, 2);
        QCOMPARE(engine.numberOfQuestions(), 3);
        // Holds one first entry ahead of the formulas of the three questions asked, in asking
        // order.
        QCOMPARE(challenge.previousQuestions(),
                 (QStringList{"999999", "NaCl", "Ca3(PO4)2", "Al2O3"}));
    }

    // Each name question is judged and revealed by its own names alone:
    // nothing the question before accepted carries over.
    void nextNameQuestionHasOnlyItsOwnNames()
    {
        Setup setup;
        setOptions(QStringLiteral("old"));
        Globals::prefincorrect = 1;
        script(nameQuestionOn(QStringLiteral("ionic:iron (III)/oxide"))
               + nameQuestionOn(QStringLiteral("ionic:aluminum/oxide")));
        ApprenticeChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        // With old names on, both names are accepted for iron (III) oxide.
        QCOMPARE(challenge.acceptedNames(), (QStringList{"iron (III) oxide", "ferric oxide"}));
        engine.setEntryText(QStringLiteral("ferric oxide"));
        engine.pressAnswerButton();
        QCOMPARE(Globals::scoreC2, 1);

        // The second question's accepted list holds only its own name. Neither of the first
        // question's names is accepted, and neither appears in its reveal.
        QCOMPARE(challenge.questionFormula(), QStringLiteral("Al2O3"));
        QCOMPARE(challenge.acceptedNames(), QStringList{"aluminum oxide"});
        QVERIFY(!challenge.isAnswerRight(QStringLiteral("ferric oxide")));
        QVERIFY(!challenge.isAnswerRight(QStringLiteral("iron (III) oxide")));
        loseQuestion(engine);
        QCOMPARE(engine.explanationText(), Lead + "\naluminum oxide");
        QCOMPARE(Globals::scoreC2, 1);
    }

    // The time running out judges the entry as it stands.
    void timeOutJudgesTheEntry()
    {
        Setup setup;
        // Time limit set so that the single questionTick below runs the question out.
        Globals::prefTimeLimit = 1;
        script(formulaQuestionOn(QStringLiteral("ionic:aluminum/oxide"))
               + formulaQuestionOn(QStringLiteral("ionic:sodium/chloride")));
        ApprenticeChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        // Lower case, subscript digits and a trailing space are still judged right when time runs
        // out, which scores 1.
        engine.setEntryText(QString::fromUtf8("al₂o₃ "));
        engine.questionTick();
        QCOMPARE(Globals::scoreC2, 1);
        // After the time-out, the next scripted question has been drawn.
        QCOMPARE(challenge.builtFormula(), QStringLiteral("NaCl"));
    }

    // The preferences are read when the quiz starts: a change between two
    // questions waits for the next quiz.
    void preferencesKeptForTheQuiz()
    {
        Setup setup;
        Globals::c2format = 1;
        // The first question is iron (III) chloride. The next two scripted draws aim at the acid
        // and difficult-covalent tables, but the quiz keeps its starting settings and turns both
        // into ionic compounds.
        script(drawsFor(QStringLiteral("ionic:iron (III)/chloride"))
               + QList<double>{pickOf(AcidDraw, 12), 0.0, 0.0}
               + QList<double>{pickOf(DifficultDraw, 12), 1.0, 1.0});
        ApprenticeChallenge challenge;
        QuizEngine engine(challenge);
        engine.initializeQuiz();
        // A copy, compared with the list after the settings change.
        const QStringList wordsA = challenge.partListA();

        // Everything switched on, over empty tables, between two questions.
        Globals::c2format = 2;
        Globals::c2easySpell = false;
        Globals::c2OldNames = true;
        Globals::c2Acids = true;
        Globals::c2AnyCovalent = true;
        Globals::c2AcidNames = 1;
        Globals::c2number = 40;
        // The tables these new settings would read are emptied. A draw that used them would have
        // nothing to pick from.
        Globals::eAcids.clear();
        Globals::eAnyCovalent.clear();

        engine.setEntryText(QStringLiteral("ferric chloride"));
        engine.check();
        // "ferric chloride" is rejected, since old names were off at the start.
        QCOMPARE(engine.incorrectGuesses(), 1); // old names were off when the quiz began
        engine.setEntryText(QStringLiteral("iron(III) chloride"));
        engine.check();
        // The question count stays at the 15 the quiz began with, though c2number is now 40.
        QCOMPARE(engine.remainingQuestions(), 14);
        QCOMPARE(engine.scoreReadoutText(), QStringLiteral("Current score: 0/15"));
        QCOMPARE(engine.numberOfQuestions(), 15);

        // The acid draw gives an ionic compound, asked by name with the lists.
        QCOMPARE(challenge.kind(), Kind::Ionic);
        QCOMPARE(challenge.builtFormula(), QStringLiteral("Al(CH3COO)3"));
        QCOMPARE(challenge.form(), ApprenticeChallenge::Form::Name);
        QVERIFY(challenge.areWordListsVisible());
        QCOMPARE(challenge.partListA(), wordsA);
        QVERIFY(!challenge.settings().acids);
        QVERIFY(!challenge.settings().oldNames);
        QCOMPARE(challenge.settings().format, 1);
        QCOMPARE(challenge.counts().totalAcids, 0);

        // So does the difficult-covalent draw, without reading row -1.
        engine.setEntryText(challenge.correctAnswer());
        engine.check();
        QCOMPARE(challenge.kind(), Kind::Ionic);
        QCOMPARE(challenge.builtFormula(), QStringLiteral("ZnS2O3"));

        // The next quiz reads them.
        ApprenticeChallenge next;
        // A new challenge's prepareQuiz does read the changed globals: acids on, format 2, and a
        // longer list A.
        next.prepareQuiz();
        QVERIFY(next.settings().acids);
        QCOMPARE(next.settings().format, 2);
        QCOMPARE(next.partListA().size(), 33 + 18);
    }

    // Tables that cannot serve a quiz: no question is set up, the quiz holds
    // with the message (shown by the window once it is up, not from inside
    // the quiz's start) and only Stop Quiz Now ends it.
    void arrayError_data()
    {
        // tables chooses how the ion tables are spoiled: left built in, every positive row
        // rewritten, or the negative table emptied. failure says whether the quiz must stall.
        QTest::addColumn<QString>("tables");
        QTest::addColumn<bool>("failure");
        QTest::newRow("built-in tables") << "" << false;
        QTest::newRow("positive ions fill their table") << "full" << true;
        QTest::newRow("no negative ions") << "empty" << true;
    }
    void arrayError()
    {
        QFETCH(QString, tables);
        QFETCH(bool, failure);
        Setup setup;
        // Records any message shown. It must stay empty, because the failure reaches the test only
        // through questionFailed.
        TestSupport::MessageRecorder messages;
        if (tables == QLatin1String("full")) {
            for (int row = 0; row < Globals::ePosIons.rowCount(); ++row) {
                Globals::ePosIons.set(row, 0, QStringLiteral("ion%1").arg(row));
                Globals::ePosIons.set(row, 1, QStringLiteral("2+"));
                Globals::ePosIons.set(row, 2, QStringLiteral("X%1").arg(row));
            }
        } else if (tables == QLatin1String("empty")) {
            Globals::eNegIons.clear();
        }
        // A seeded generator rather than a script, so the number of draws taken is not fixed.
        Globals::globalRandom = std::make_unique<SystemRandom>(5u);
        ApprenticeChallenge challenge;
        QuizEngine engine(challenge);
        // Both spies are attached before initializeQuiz, since the failure is emitted from inside
        // the quiz's start.
        QSignalSpy failures(&engine, &QuizEngine::questionFailed);
        QSignalSpy results(&engine, &QuizEngine::resultsRequested);
        engine.initializeQuiz();

        QVERIFY(messages.texts.isEmpty());
        if (!failure) {
            QCOMPARE(engine.phase(), Phase::Asking);
            QCOMPARE(failures.count(), 0);
            QVERIFY(challenge.form() != ApprenticeChallenge::Form::None);
            QVERIFY(challenge.questionFailure().isEmpty());
            return;
        }
        QCOMPARE(failures.count(), 1);
        const QString message = failures.first().first().toString();
        // The message is checked both against the challenge's own constant and against its literal
        // text.
        QCOMPARE(message, ApprenticeChallenge::arrayErrorMessage());
        QCOMPARE(message, QStringLiteral("Array error.  This shouldn't happen.  Please report "
                                         "this to support@vantorel.example"));
        QCOMPARE(challenge.questionFailure(), message);
        // The quiz stalls: no form, empty question fields, no lists, no answer button and no
        // question timer.
        QCOMPARE(engine.phase(), Phase::Stalled);
        QCOMPARE(challenge.form(), ApprenticeChallenge::Form::None);
        QVERIFY(challenge.questionHeader().isEmpty());
        QVERIFY(challenge.questionText().isEmpty());
        QVERIFY(challenge.questionFormula().isEmpty());
        QVERIFY(!challenge.areWordListsVisible());
        QVERIFY(!challenge.areWordListsEnabled());
        QVERIFY(!engine.isAnswerButtonVisible());
        QVERIFY(!engine.isQuestionTimerRunning());

        // Nothing judges, times out or moves on; Stop Quiz Now ends it.
        for (int i = 0; i < 100; ++i)
            engine.questionTick();
        engine.setEntryText(QStringLiteral("wrong"));
        engine.pressAnswerButton();
        engine.check();
        QCOMPARE(engine.phase(), Phase::Stalled);
        QCOMPARE(engine.incorrectGuesses(), 0);
        QCOMPARE(results.count(), 0);
        // stopQuizNow returns true and emits the results once, with score 0, and does not raise a
        // second failure.
        QVERIFY(engine.stopQuizNow());
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().first().value<quiz::QuizOutcome>().score, 0);
        QCOMPARE(failures.count(), 1);
    }
};

// Runs the tests under a Qt application with no GUI, since no widget is made here.
QTEST_GUILESS_MAIN(TestApprenticeQuiz)
#include "tst_apprentice_quiz.moc"
