/*
 * Unit tests of ScribeChallenge: how it draws rows, what it keeps in its history, which kind and
 * language each question takes and how it judges answers, partly through a QuizEngine. There is no
 * QApplication. A ScriptedRandom hands out fractions in order, and each question consumes one for
 * its row, one more for its kind when the format is 0, and one more for its language when the
 * spelling is 0. The history starts with HistorySentinel and gains the row of each question asked.
 * A drawn row already in the history is drawn again, and the history starts over once it covers
 * the pool. The pool, format and spelling are read when a quiz begins.
 */
#include "TestSupport.h"
#include "app/PreferenceSchema.h"
#include "challenges/scribe/ScribeChallenge.h"
#include "data/DataLoader.h"
#include "quiz/QuizEngine.h"

#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

using quiz::QuizEngine;

namespace {

// Element rows as the loader would leave them: a few real ones, the rest
// made up, with a different name in each list so that a test sees which
// list a name came from.
void fillElements()
{
    using TestSupport::putElement;
    // With PerList prefixes the made-up names show their list: row 3 in list 1 is "e3", row 100 in
    // list 2 is "b100" and row 5's symbol is "X5". The real rows 0, 1, 12 and 109 carry one symbol
    // and five names each.
    TestSupport::fillMadeUpElements(TestSupport::NamePrefixes::PerList);
    putElement(0, {"H", "hydrogen", "hydrogen", "hydrogène", "väte", "väte"});
    putElement(1, {"He", "helium", "helium", "hélium", "helium", "helium"});
    putElement(12, {"Al", "aluminum", "aluminium", "aluminium", "aluminium", "aluminium"});
    putElement(109, {"Ds", "darmstadtium", "darmstadtium", "darmstadtium", "ununnilium",
                     "darmstadtium"});
}

using TestSupport::rowFraction;

void script(const QList<double> &fractions)
{
    // This replaces the global random source. Each later draw consumes the next fraction in order.
    Globals::globalRandom = std::make_unique<ScriptedRandom>(fractions);
}

// Sets up the next question: the spelling and the kind given, the row drawn
// from a pool of every element.
void setUpQuestion(int spelling, int format, int row)
{
    Globals::prefspelling = spelling;
    Globals::c1format = format;
    // The pool is all 118 rows, and format is expected to be 1 or 2 here, so asking a question
    // takes exactly the one scripted draw.
    Globals::c1includeElements = 118;
    script({rowFraction(row, 118)});
}

int drawsTaken()
{
    // This works only after script() has installed a ScriptedRandom, because the cast assumes one.
    return static_cast<ScriptedRandom &>(Globals::random()).drawsTaken();
}

int lastRow(const ScribeChallenge &scribe)
{
    // The last history entry is the row just asked.
    return scribe.previousQuestions().last();
}

} // namespace

class TestScribe : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Globals::resetToInitialState();
        fillElements();
        // The settings are fifteen questions, with the name shown and list 1 answered from a pool
        // of 54, and with no blocking or announcement and three guesses. The single 0.0 draw picks
        // row 0.
        Globals::c1number = 15;
        Globals::c1format = 2;
        Globals::c1includeElements = 54;
        Globals::prefspelling = 1;
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 3});
        script({0.0});
    }
    void cleanup() { Globals::resetToInitialState(); }

    void wholePoolAskedOnceThenScored()
    {
        Globals::c1number = 10;
        Globals::c1includeElements = 10;
        // The rows drawn are 7, 7, 3, 0, 9, 3, 1, 2, 2, 4, 5, 6, 9, 8. The repeats of 7, 3, 2 and
        // 9 are rejected and drawn again, so 14 draws yield 10 distinct questions.
        QList<double> fractions;
        for (int row : {7, 7, 3, 0, 9, 3, 1, 2, 2, 4, 5, 6, 9, 8})
            fractions << rowFraction(row, 10);
        script(fractions);
        ScribeChallenge scribe;
        QuizEngine engine(scribe);
        QSignalSpy results(&engine, &QuizEngine::resultsRequested);
        engine.initializeQuiz();
        QList<int> asked;
        // The loop runs until the last right answer ends the quiz and takes the engine out of the
        // Asking phase.
        while (engine.phase() == QuizEngine::Phase::Asking) {
            asked << lastRow(scribe);
            engine.setEntryText(scribe.correctAnswer());
            engine.check();
        }
        QCOMPARE(asked, QList<int>({7, 3, 0, 9, 1, 2, 4, 5, 6, 8}));
        QCOMPARE(results.count(), 1);
        QCOMPARE(Globals::scoreC1, 10);
    }

    void historyStartsOverAfterThePool()
    {
        Globals::c1includeElements = 10;
        QList<double> fractions;
        // The first ten fractions cover the whole pool of 10. The eleventh picks row 6 again, the
        // same as the tenth.
        for (int row : {4, 1, 0, 9, 2, 3, 5, 8, 7, 6, 6})
            fractions << rowFraction(row, 10);
        script(fractions);
        ScribeChallenge scribe;
        scribe.prepareQuiz();
        QCOMPARE(scribe.previousQuestions(), QList<int>{ScribeChallenge::HistorySentinel});
        QList<int> asked;
        for (int i = 0; i < 10; ++i) {
            scribe.askQuestion();
            asked << lastRow(scribe);
        }
        // The sentinel plus ten rows make a history of 11.
        QCOMPARE(scribe.previousQuestions().size(), 11);
        // The 11th question starts a fresh history and may repeat the 10th.
        scribe.askQuestion();
        // Since the history already covers the pool, it restarts with just the sentinel and the
        // repeated 6 is accepted without a redraw, which is why only 11 draws were taken.
        QCOMPARE(scribe.previousQuestions(), QList<int>({ScribeChallenge::HistorySentinel, 6}));
        QCOMPARE(asked.last(), 6);
        QCOMPARE(drawsTaken(), 11);

        // A new quiz starts with the sentinel alone.
        scribe.prepareQuiz();
        QCOMPARE(scribe.previousQuestions(), QList<int>{ScribeChallenge::HistorySentinel});
    }

    // Preferences saved while a quiz runs wait for the next quiz: the pool,
    // the format and the spelling stay those of its start.
    void preferencesChangedDuringAQuizWaitForTheNext()
    {
        Globals::c1includeElements = 10;
        // The first two fractions are meant for a pool of 10 and the third for 118, which matches
        // the pool each quiz is expected to use.
        script({rowFraction(3, 10), rowFraction(4, 10), rowFraction(100, 118)});
        ScribeChallenge scribe;
        {
            QuizEngine engine(scribe);
            engine.initializeQuiz();
            QCOMPARE(scribe.questionText(), QStringLiteral("e3"));

            Globals::c1includeElements = 118;
            Globals::c1format = 1;
            Globals::prefspelling = 2;
            engine.setEntryText(scribe.correctAnswer());
            engine.check();
            // Row 4 comes from a pool of 10 with list 1's "e4" and the name shown, so none of the
            // changes above has taken effect yet.
            QCOMPARE(lastRow(scribe), 4);
            QCOMPARE(scribe.questionHeader(), ScribeChallenge::nameToSymbolHeader());
            QCOMPARE(scribe.questionText(), QStringLiteral("e4"));
            engine.stopQuizNow();
        }

        QuizEngine next(scribe);
        next.initializeQuiz();
        // The new quiz takes the saved settings. The pool of 118 gives row 100, format 1 shows the
        // symbol and spelling 2 makes the answer "b100".
        QCOMPARE(lastRow(scribe), 100);
        QCOMPARE(scribe.questionHeader(), ScribeChallenge::symbolToNameHeader());
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("b100"));
    }

    void askedElementIsDrawnAgain()
    {
        script({rowFraction(3, 54), rowFraction(3, 54), rowFraction(3, 54), rowFraction(5, 54)});
        ScribeChallenge scribe;
        scribe.askQuestion();
        scribe.askQuestion();
        // The second question draws row 3 twice, rejects it both times and settles on row 5, which
        // makes four draws in total.
        QCOMPARE(scribe.previousQuestions(), QList<int>({ScribeChallenge::HistorySentinel, 3, 5}));
        QCOMPARE(drawsTaken(), 4);
        QCOMPARE(scribe.questionText(), QStringLiteral("e5"));
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("X5"));
    }

    void endRowsOfThePool_data()
    {
        QTest::addColumn<int>("preference");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("row");
        // With a pool of 54 the boundary between rows 0 and 1 lies at a fraction of 0.5/53, which
        // is consistent with a row of round(fraction × 53). The highest fraction, 0.9999999, gives
        // row 53. Pool sizes of 0 or below are raised to 1, and 500 is cut down to the table's 118
        // rows, making row 117 the highest.
        QTest::newRow("default pool, lowest") << 54 << 0.0 << 0;
        QTest::newRow("default pool, just below half step") << 54 << 0.5 / 53 - 1e-9 << 0;
        QTest::newRow("default pool, half step") << 54 << 0.5 / 53 + 1e-9 << 1;
        QTest::newRow("default pool, highest") << 54 << 0.9999999 << 53;
        QTest::newRow("any elements") << 111 << 0.9999999 << 110;
        QTest::newRow("pool of one") << 1 << 0.9999999 << 0;
        QTest::newRow("zero kept to one") << 0 << 0.9999999 << 0;
        QTest::newRow("negative kept to one") << -7 << 0.9999999 << 0;
        QTest::newRow("too large kept to the table") << 500 << 0.9999999 << 117;
    }
    void endRowsOfThePool()
    {
        QFETCH(int, preference);
        QFETCH(double, fraction);
        QFETCH(int, row);
        Globals::c1includeElements = preference;
        script({fraction});
        ScribeChallenge scribe;
        scribe.askQuestion();
        QCOMPARE(lastRow(scribe), row);
        // In format 2 the answer is the symbol, and it is compared here with column 1 of
        // Globals::eGeneral.
        QCOMPARE(scribe.correctAnswer(), Globals::eGeneral(row, 1));
    }

    void poolOfOneAsksHydrogenEveryTime()
    {
        Globals::c1includeElements = 1;
        Globals::c1number = 4;
        // Both fractions land on row 0 in a pool of one. Each question finds the history full,
        // starts it over and asks hydrogen again.
        script({0.7, 0.2});
        ScribeChallenge scribe;
        QuizEngine engine(scribe);
        engine.initializeQuiz();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(scribe.questionText(), QStringLiteral("hydrogen"));
            QCOMPARE(scribe.previousQuestions(), QList<int>({ScribeChallenge::HistorySentinel, 0}));
            engine.setEntryText(QStringLiteral("h"));
            engine.check();
        }
        QCOMPARE(engine.phase(), QuizEngine::Phase::Ended);
        // Four right answers end the quiz with a score of 4.
        QCOMPARE(Globals::scoreC1, 4);
    }

    void shrunkPoolNeverHangs_data()
    {
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<int>("shrinkTo");
        QTest::addColumn<int>("historyAfter");
        const QList<int> outside{10, 20, 30, 40, 50};
        const QList<int> covering{0, 1, 2, 3, 4};
        // Five rows are asked first. The history starts over whenever its five entries are at
        // least the new pool size, whether or not they lie inside the pool: shrinking to 3 or 5
        // restarts it, while 6 keeps all five and adds the sixth.
        QTest::newRow("history covers the pool") << covering << 3 << 1;
        QTest::newRow("below the history") << outside << 3 << 1;
        QTest::newRow("to the history's size") << outside << 5 << 1;
        QTest::newRow("just above the history") << outside << 6 << 6;
    }
    void shrunkPoolNeverHangs()
    {
        QFETCH(QList<int>, asked);
        QFETCH(int, shrinkTo);
        QFETCH(int, historyAfter);
        QList<double> fractions;
        for (int row : asked)
            fractions << rowFraction(row, 54);
        // Then a run of fractions that covers every row of any small pool.
        for (int i = 0; i < 20; ++i)
            fractions << double(i) / 20.0;
        script(fractions);
        ScribeChallenge scribe;
        for (int i = 0; i < 5; ++i)
            scribe.askQuestion();
        Globals::c1includeElements = shrinkTo;
        scribe.askQuestion();
        // The +1 is the sentinel.
        QCOMPARE(scribe.previousQuestions().size(), historyAfter + 1);
        QVERIFY(lastRow(scribe) >= 0 && lastRow(scribe) < shrinkTo);
        // The shrunk pool can be asked to its end and over again.
        for (int i = 0; i < 2 * shrinkTo; ++i) {
            scribe.askQuestion();
            QVERIFY(lastRow(scribe) < shrinkTo);
        }
    }

    // A quiz asks every question by the settings it began with: the pool,
    // the kind and the spelling saved during the quiz apply from the next
    // quiz on.
    void settingsTakenWhenTheQuizBegins()
    {
        Globals::c1includeElements = 10;
        Globals::c1format = 2;
        Globals::prefspelling = 3;
        // The third fraction is consumed by the question asked after the second check. The fourth
        // is sized for 118, for the next quiz.
        script({rowFraction(0, 10), rowFraction(1, 10), rowFraction(2, 10), rowFraction(1, 118)});
        ScribeChallenge scribe;
        QuizEngine engine(scribe);
        engine.initializeQuiz();
        QCOMPARE(scribe.questionText(), QStringLiteral("hydrogène"));
        Globals::c1includeElements = 118;
        Globals::c1format = 1;
        Globals::prefspelling = 1;

        engine.setEntryText(scribe.correctAnswer());
        engine.check();
        QCOMPARE(lastRow(scribe), 1);
        QCOMPARE(scribe.questionHeader(), ScribeChallenge::nameToSymbolHeader());
        // The French spelling (3) and the name-shown format from the start of the quiz still
        // apply.
        QCOMPARE(scribe.questionText(), QStringLiteral("hélium"));
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("He"));
        engine.setEntryText(scribe.correctAnswer());
        engine.check();
        QCOMPARE(lastRow(scribe), 2);

        ScribeChallenge nextScribe;
        QuizEngine next(nextScribe);
        next.initializeQuiz();
        // A new scribe and engine pick up the saved pool of 118, format 1 and spelling 1.
        QCOMPARE(lastRow(nextScribe), 1);
        QCOMPARE(nextScribe.questionHeader(), ScribeChallenge::symbolToNameHeader());
        QCOMPARE(nextScribe.correctAnswer(), QStringLiteral("helium"));
    }

    void questionKinds_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("kindFraction");
        QTest::addColumn<bool>("nameShown");
        QTest::addColumn<int>("draws");
        // For format 0 the second draw picks the kind, consistent with round(fraction × 10) ≤ 5
        // showing the name. So 0.5 gives 5 and shows the name, while 0.55 gives 5.5, rounds to 6
        // and shows the symbol. Formats 1 and 2 fix the kind and take no draw, and an unknown
        // format acts like 0.
        QTest::newRow("both, 0") << 0 << 0.0 << true << 2;
        QTest::newRow("both, 5 of 10") << 0 << 0.5 << true << 2;
        QTest::newRow("both, 5.5 rounds to 6") << 0 << 0.55 << false << 2;
        QTest::newRow("both, 10") << 0 << 0.9999 << false << 2;
        QTest::newRow("symbol shown") << 1 << 0.0 << false << 1;
        QTest::newRow("name shown") << 2 << 0.9999 << true << 1;
        QTest::newRow("unknown format asks both kinds") << 7 << 0.9999 << false << 2;
    }
    void questionKinds()
    {
        QFETCH(int, format);
        QFETCH(double, kindFraction);
        QFETCH(bool, nameShown);
        QFETCH(int, draws);
        Globals::c1format = format;
        script({rowFraction(1, 54), kindFraction});
        ScribeChallenge scribe;
        scribe.askQuestion();
        QCOMPARE(drawsTaken(), draws);
        if (nameShown) {
            QCOMPARE(scribe.questionHeader(),
                     QStringLiteral("What is the symbol for the following element?"));
            QCOMPARE(scribe.questionText(), QStringLiteral("helium"));
            QCOMPARE(scribe.correctAnswer(), QStringLiteral("He"));
        } else {
            QCOMPARE(scribe.questionHeader(), QStringLiteral("What element has the following symbol?"));
            QCOMPARE(scribe.questionText(), QStringLiteral("He"));
            QCOMPARE(scribe.correctAnswer(), QStringLiteral("helium"));
        }
    }

    void bothKindsInOneQuiz()
    {
        Globals::c1format = 0;
        QList<double> fractions;
        for (int i = 0; i < 10; ++i)
            fractions << rowFraction(i, 54) << (i % 2 ? 0.9 : 0.1);
        script(fractions);
        ScribeChallenge scribe;
        QSet<QString> headers;
        for (int i = 0; i < 10; ++i) {
            scribe.askQuestion();
            headers.insert(scribe.questionHeader());
        }
        QCOMPARE(headers.size(), 2);
    }

    void languages_data()
    {
        QTest::addColumn<int>("spelling");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // Spellings 1 to 5 choose lists 1 to 5; 9 and -1 fall back to list 1. Row 12 and row 109
        // are the rows whose names differ between lists.
        QTest::newRow("French name shown") << 3 << 2 << 0 << "hydrogène" << "H";
        QTest::newRow("French name asked") << 3 << 1 << 0 << "H" << "hydrogène";
        QTest::newRow("American") << 1 << 1 << 12 << "Al" << "aluminum";
        QTest::newRow("British") << 2 << 1 << 12 << "Al" << "aluminium";
        QTest::newRow("Swedish, German list") << 4 << 1 << 109 << "Ds" << "ununnilium";
        QTest::newRow("Swedish") << 5 << 1 << 109 << "Ds" << "darmstadtium";
        QTest::newRow("Swedish name shown") << 5 << 2 << 0 << "väte" << "H";
        QTest::newRow("unknown spelling uses list 1") << 9 << 1 << 12 << "Al" << "aluminum";
        QTest::newRow("negative spelling uses list 1") << -1 << 2 << 12 << "aluminum" << "Al";
    }
    void languages()
    {
        QFETCH(int, spelling);
        QFETCH(int, format);
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        setUpQuestion(spelling, format, row);
        ScribeChallenge scribe;
        scribe.askQuestion();
        QCOMPARE(lastRow(scribe), row);
        QCOMPARE(scribe.questionText(), shown);
        QCOMPARE(scribe.correctAnswer(), expected);
        QCOMPARE(drawsTaken(), 1);
    }

    void anyListDrawnPerQuestion()
    {
        Globals::prefspelling = 0;
        Globals::c1format = 0;
        // Each question draws its row, then its kind, then its language.
        script({rowFraction(0, 54), 0.9999, 0.5,   // hydrogen, symbol shown, French
                rowFraction(7, 54), 0.0, 0.9999,   // row 7, name shown, Swedish
                rowFraction(8, 54), 0.9999, 0.0,   // row 8, symbol shown, list 1
                rowFraction(9, 54), 0.9999, 0.25}); // row 9, symbol shown, British
        ScribeChallenge scribe;
        scribe.askQuestion();
        QCOMPARE(scribe.questionText(), QStringLiteral("H"));
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("hydrogène"));
        scribe.askQuestion();
        QCOMPARE(scribe.questionText(), QStringLiteral("s7"));
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("X7"));
        scribe.askQuestion();
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("e8"));
        scribe.askQuestion();
        QCOMPARE(scribe.questionText(), QStringLiteral("X9"));
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("b9"));
        // Four questions at three draws each make 12.
        QCOMPARE(drawsTaken(), 12);
    }

    void chooseByLanguageAndRow()
    {
        ScribeChallenge scribe;
        // These set a question directly from a list number and a row, with no draw. The name
        // variant shows list 3's name and asks for the symbol; the symbol variant shows the symbol
        // and asks for list 4's name.
        scribe.chooseNameLanguage(3, 1);
        QCOMPARE(scribe.questionText(), QStringLiteral("hélium"));
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("He"));
        scribe.chooseSymbolLanguage(4, 0);
        QCOMPARE(scribe.questionText(), QStringLiteral("H"));
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("väte"));
    }

    void judging_data()
    {
        QTest::addColumn<int>("spelling");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // Judging ignores letter case, including accented capitals, but it does not trim blanks,
        // remove hyphens or drop accents. It also accepts only the name from the chosen list, so
        // "aluminium" is wrong when list 1 is chosen.
        QTest::newRow("he") << 1 << 2 << 1 << "he" << true;
        QTest::newRow("HE") << 1 << 2 << 1 << "HE" << true;
        QTest::newRow("He") << 1 << 2 << 1 << "He" << true;
        QTest::newRow("blank before") << 1 << 2 << 1 << " He" << false;
        QTest::newRow("blank after") << 1 << 2 << 1 << "He " << false;
        QTest::newRow("empty") << 1 << 2 << 1 << "" << false;
        QTest::newRow("other symbol") << 1 << 2 << 1 << "H" << false;
        QTest::newRow("name in its list") << 1 << 1 << 12 << "Aluminum" << true;
        QTest::newRow("name of another list") << 1 << 1 << 12 << "aluminium" << false;
        QTest::newRow("hyphen not removed") << 1 << 1 << 12 << "alu-minum" << false;
        QTest::newRow("British list") << 2 << 1 << 12 << "ALUMINIUM" << true;
        QTest::newRow("accented capitals") << 3 << 1 << 0 << "HYDROGÈNE" << true;
        QTest::newRow("accent missing") << 3 << 1 << 0 << "hydrogene" << false;
    }
    void judging()
    {
        QFETCH(int, spelling);
        QFETCH(int, format);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        setUpQuestion(spelling, format, row);
        ScribeChallenge scribe;
        scribe.askQuestion();
        const quiz::Verdict verdict = scribe.isTextCorrect(typed);
        QCOMPARE(verdict.right, right);
        // Every verdict here asks for an announcement and gives no hint.
        QVERIFY(verdict.announce);
        QVERIFY(!verdict.hint);
    }

    // The names as the program ships them, with "Include any elements":
    // element 111 in each spelling a student may choose.
    void shippedNamesOfTheLastElement_data()
    {
        QTest::addColumn<int>("spelling");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("American") << 1 << "roentgenium" << true;
        QTest::newRow("British") << 2 << "Roentgenium" << true;
        QTest::newRow("British, the retired placeholder") << 2 << "unununium" << false;
    }
    void shippedNamesOfTheLastElement()
    {
        QFETCH(int, spelling);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // These are the real data sets, with a pool of every element. Row 110 has the symbol "Rg".
        orvantor::loadDataSets();
        Globals::prefspelling = spelling;
        Globals::c1format = 1;
        Globals::c1includeElements = orvantor::AnyElements;
        // With one guess, the single wrong "?" reveals the answer at once.
        Globals::prefincorrect = 1;
        script({rowFraction(110, orvantor::AnyElements)});
        ScribeChallenge scribe;
        QuizEngine engine(scribe);
        engine.initializeQuiz();
        QCOMPARE(scribe.questionText(), QStringLiteral("Rg"));
        QCOMPARE(scribe.isTextCorrect(typed).right, right);
        // The reveal teaches the name the judging takes.
        engine.setEntryText(QStringLiteral("?"));
        engine.pressAnswerButton();
        QCOMPARE(engine.explanationText(), QStringLiteral("The correct answer was: \nroentgenium"));
    }

    void revealShowsTheListsName()
    {
        Globals::prefspelling = 3;
        Globals::c1format = 1;
        Globals::prefincorrect = 1;
        script({0.0});
        ScribeChallenge scribe;
        QuizEngine engine(scribe);
        engine.initializeQuiz();
        QCOMPARE(engine.windowTitle(), QStringLiteral("Scribe's Challenge"));
        engine.setEntryText(QStringLiteral("hydrogen"));
        // An English name is wrong in the French list. With one guess the phase becomes Revealed,
        // the French name is shown and the typed text stays in the entry.
        engine.pressAnswerButton();
        QCOMPARE(engine.phase(), QuizEngine::Phase::Revealed);
        QCOMPARE(engine.explanationText(), QStringLiteral("The correct answer was: \nhydrogène"));
        QCOMPARE(engine.entryText(), QStringLiteral("hydrogen"));
    }

    void timeOutAcceptsATypedRightAnswer()
    {
        Globals::prefTimeLimit = 5;
        script({rowFraction(1, 54), rowFraction(2, 54)});
        ScribeChallenge scribe;
        QuizEngine engine(scribe);
        engine.initializeQuiz();
        QCOMPARE(scribe.correctAnswer(), QStringLiteral("He"));
        // Letter case is ignored, so "hE" is right when the fifth tick of the five-second limit
        // judges it.
        engine.setEntryText(QStringLiteral("hE"));
        for (int i = 0; i < 5; ++i)
            engine.questionTick();
        QCOMPARE(Globals::scoreC1, 1);
        // The time-out scores the answer and asks the next question: 14 of the 15 remain, and the
        // entry is cleared.
        QCOMPARE(engine.remainingQuestions(), 14);
        QCOMPARE(engine.phase(), QuizEngine::Phase::Asking);
        QCOMPARE(engine.entryText(), QString());
    }
};

// No QApplication is created, since these tests build no widgets.
QTEST_APPLESS_MAIN(TestScribe)
#include "tst_scribe.moc"
