/*
 * Tests the orvantorquiz question logic: building answer choices from a record, laying out
 * question text, fallback hints, level draws, difficulty labels, drawing questions from banks
 * against the asked lists, and reading records from lines. Each test starts and ends with
 * `Globals::resetToInitialState()`. Most rows pin every random fraction with `script` and check
 * the exact count consumed with `drawsTaken`. Statistical tests instead install a seeded
 * `SystemRandom`, so every run gives the same results, and check properties over thousands of
 * draws.
 */
#include "OrvantorTestData.h"

#include <QtTest>
#include <algorithm>

using namespace orvantorquiz;
using namespace OrvantorTestData;
using Slots = std::array<QString, SlotCount>;

// Lets `Level` be used as a column type in the data tables and read back with `QFETCH`.
Q_DECLARE_METATYPE(Level)

namespace {

// Always fills all five wrong-answer slots, padding past the end of `wrong` with "nul", so a short
// list stands for a record with fewer wrong answers.
QuestionRecord makeRecord(const QString &right, const QStringList &wrong)
{
    QuestionRecord r;
    r.question = QStringLiteral("Which?");
    r.correctAnswer = right;
    for (int i = 0; i < 5; ++i)
        r.wrongAnswers[i] = i < wrong.size() ? wrong.at(i) : QStringLiteral("nul");
    r.hint = QStringLiteral("nul");
    r.explanation = QStringLiteral("Because.");
    r.pictureName = QStringLiteral("nul");
    return r;
}

// Keeps the slot texts that `isNul` rejects as empty, in slot order, so callers can count the
// shown answers and check that they come first.
QStringList filledSlots(const Slots &choices)
{
    QStringList out;
    for (const QString &c : choices) {
        if (!isNul(c))
            out << c;
    }
    return out;
}

// Compares every pair case-insensitively, so "w1" and "W1" count as a repeat; an empty or
// one-entry list gives false.
bool hasDuplicates(const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            if (texts.at(i).compare(texts.at(j), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestOrvantorQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Globals::resetToInitialState();
        // Gives each test a one-entry script of 0.0 by default; tests needing other fractions call
        // `script` again.
        script({0.0});
    }
    void cleanup() { Globals::resetToInitialState(); }

    // Which slots a record fills, for a scripted drop and shuffle.
    void choicesFromARecord_data()
    {
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("expected");
        const QStringList five{"w1", "w2", "w3", "w4", "w5"};
        // Five wrong answers: the drop takes entry 1 + round(4u).
        QTest::newRow("5 wrong, first dropped") << five << QList<double>{0.0, 0, 0, 0, 0, 0}
                                                << QStringList{"w2", "w3", "w4", "w5", "R"};
        QTest::newRow("5 wrong, second dropped") << five << QList<double>{0.125, 0, 0, 0, 0, 0}
                                                 << QStringList{"w1", "w3", "w4", "w5", "R"};
        QTest::newRow("5 wrong, fifth dropped") << five << QList<double>{0.875, 0, 0, 0, 0, 0}
                                                << QStringList{"w1", "w2", "w3", "w4", "R"};
        // The drop fraction 0.99 gives round(3.96) = 4, dropping w5; the pool is then w1 to w4 and
        // R, and 0.99 picks entry 1 + round(3.96) = 5, which is R.
        QTest::newRow("5 wrong, right answer first")
            << five << QList<double>{0.99, 0.99, 0, 0, 0, 0}
            << QStringList{"R", "w1", "w2", "w3", "w4"};
        // Shuffle: slot s takes entry 1 + round((n - 1)u) of the n left.
        QTest::newRow("4 wrong, reversed") << QStringList{"w1", "w2", "w3", "w4"}
                                           << QList<double>{0.99, 0.99, 0.99, 0.99, 0.0}
                                           << QStringList{"R", "w4", "w3", "w2", "w1"};
        // Pool w1,w2,w3,w4,R: 0.5 gives 1 + round(2) = 3, w3; of w1,w2,w4,R, 1 + round(1.5) = 3,
        // w4; of w1,w2,R, 1 + round(1) = 2, w2; then w1, then R.
        QTest::newRow("4 wrong, middle picks") << QStringList{"w1", "w2", "w3", "w4"}
                                               << QList<double>{0.5, 0.5, 0.5, 0.0, 0.0}
                                               << QStringList{"w3", "w4", "w2", "w1", "R"};
        QTest::newRow("3 wrong") << QStringList{"w1", "w2", "w3"} << QList<double>{0.99, 0, 0, 0}
                                 << QStringList{"R", "w1", "w2", "w3", "nul"};
        // With fewer than five wrong answers there is no drop draw: 0.5 picks w2 from w1,w2,R,
        // 0.99 picks R from w1,R, and the lone w1 still takes a draw.
        QTest::newRow("2 wrong") << QStringList{"w1", "w2"} << QList<double>{0.5, 0.99, 0}
                                 << QStringList{"w2", "R", "w1", "nul", "nul"};
        // "nul" in any letter case is no answer.
        QTest::newRow("capital NUL") << QStringList{"w1", "NUL", "Nul", "nul", "nul"}
                                     << QList<double>{0, 0} << QStringList{"w1", "R", "nul", "nul", "nul"};
        // Repeats never show twice, and one equal to the right answer is left out.
        QTest::newRow("repeated wrong answers") << QStringList{"w1", "W1", "r", "w2", "w3"}
                                                << QList<double>{0, 0, 0, 0}
                                                << QStringList{"w1", "w2", "w3", "R", "nul"};
    }
    void choicesFromARecord()
    {
        QFETCH(QStringList, wrong);
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, expected);
        script(draws);
        const Slots choices = buildChoices(makeRecord(QStringLiteral("R"), wrong));
        QCOMPARE(QStringList(choices.begin(), choices.end()), expected);
        // Every scripted fraction must be used up. In the repeated-answers row, only w1, w2 and w3
        // remain after filtering, so four draws and no drop are taken. The drop is therefore
        // decided on the answers left after filtering, not on the record's five.
        QCOMPARE(drawsTaken(), int(draws.size()));
        const QStringList shown = filledSlots(choices);
        QVERIFY(shown.contains(QStringLiteral("R")));
        QVERIFY(!hasDuplicates(shown));
    }

    // Over many draws: the right answer is always there, the rows hold no
    // repeat, the filled rows come first, and each of five wrong answers is
    // sometimes the one left out.
    void choicesOverManyDraws_data()
    {
        QTest::addColumn<int>("wrongCount");
        // Rows for 2 to 5 wrong answers; the seed below is the row's count, so each row repeats
        // exactly.
        for (int w = 2; w <= 5; ++w)
            QTest::addRow("%d wrong", w) << w;
    }
    void choicesOverManyDraws()
    {
        QFETCH(int, wrongCount);
        QStringList wrong;
        for (int i = 1; i <= wrongCount; ++i)
            wrong << QStringLiteral("w%1").arg(i);
        Globals::globalRandom = std::make_unique<SystemRandom>(unsigned(wrongCount));
        QHash<QString, int> left;
        QHash<int, int> rightInSlot;
        for (int i = 0; i < 2000; ++i) {
            const Slots choices = buildChoices(makeRecord(QStringLiteral("R"), wrong));
            const QStringList shown = filledSlots(choices);
            // At most four wrong answers are shown, plus the right one.
            QCOMPARE(shown.size(), qMin(wrongCount, 4) + 1);
            // Filled slots must form a prefix: slot s equals the s-th shown text, so no "nul" sits
            // between answers.
            for (int s = 0; s < shown.size(); ++s)
                QCOMPARE(choices[s], shown.at(s));
            QVERIFY(!hasDuplicates(shown));
            // `std::find` returns `end()` when R is missing, giving `SlotCount`, so the next check
            // fails if the right answer is absent.
            const int right = int(std::find(choices.begin(), choices.end(), QStringLiteral("R")) - choices.begin());
            QVERIFY(right < SlotCount);
            ++rightInSlot[right];
            for (const QString &w : wrong) {
                if (!shown.contains(w))
                    ++left[w];
            }
        }
        // Over 2000 draws the right answer must land in every filled slot at least once.
        QCOMPARE(rightInSlot.size(), qMin(wrongCount, 4) + 1);
        if (wrongCount == 5) {
            QCOMPARE(left.size(), 5);
            // The first and the last are left out half as often as the others.
            QVERIFY(left.value("w1") < left.value("w3"));
            // round(4u) gives 0 only for u below 0.125 and 4 only from 0.875, each a width of
            // 0.125, while 1 to 3 each span 0.25.
            QVERIFY(left.value("w5") < left.value("w3"));
        } else {
            QVERIFY(left.isEmpty());
        }
    }

    // Short questions move down; only the shortest are centred.
    void questionLineBreaks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("breaks");
        QTest::addColumn<bool>("centred");
        // Limits: under 70 characters gives three breaks and centring, 70 to 119 two, 120 to 169
        // one, and 170 or more none.
        QTest::newRow("10") << 10 << 3 << true;
        QTest::newRow("69") << 69 << 3 << true;
        QTest::newRow("70") << 70 << 2 << false;
        QTest::newRow("119") << 119 << 2 << false;
        QTest::newRow("120") << 120 << 1 << false;
        QTest::newRow("169") << 169 << 1 << false;
        QTest::newRow("170") << 170 << 0 << false;
        QTest::newRow("315") << 315 << 0 << false;
    }
    void questionLineBreaks()
    {
        QFETCH(int, length);
        QFETCH(int, breaks);
        QFETCH(bool, centred);
        // Builds a question of exactly `length` characters ending in '?'.
        const QString question = QString(length - 1, QLatin1Char('x')) + QLatin1Char('?');
        const QuestionLayout layout = layoutQuestion(question);
        QCOMPARE(layout.lineBreaks, breaks);
        QCOMPARE(layout.centred, centred);
        QCOMPARE(layout.text, QString(breaks, QLatin1Char('\n')) + question);

        // A character outside the basic plane counts once.
        const QString wide = QString(length - 2, QLatin1Char('x')) + QStringLiteral("\U0001F9EA?");
        // For length 69 this is 67 x's, the emoji and '?': 70 UTF-16 units but 69 characters, so
        // three breaks are still expected, showing that length is counted in code points.
        QCOMPARE(layoutQuestion(wide).lineBreaks, breaks);
    }

    void fallbackHints_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        const QString sorry = QStringLiteral("Sorry, no hints on this one!");
        const QString cannot = QStringLiteral("I can't help you with this one!");
        const QString without = QStringLiteral("You'll have to answer this one without a hint!");
        const QString believe = QStringLiteral("I believe you can figure this one out without any help!");
        const QString think = QStringLiteral("Think carefully and you'll get the right answer!");
        // r = round(10u): 0 and 10 come up half as often as 1 to 9.
        QTest::newRow("r 0") << 0.0 << sorry;
        QTest::newRow("r 2") << 0.249 << sorry;
        // 0.25 gives exactly 2.5, which rounds up to 3, so "sorry" covers fractions from 0 to just
        // under 0.25. The other rows sit just either side of each .5 boundary.
        QTest::newRow("r 3") << 0.25 << cannot;
        QTest::newRow("r 4") << 0.449 << cannot;
        QTest::newRow("r 5") << 0.451 << without;
        QTest::newRow("r 6") << 0.649 << without;
        QTest::newRow("r 7") << 0.651 << believe;
        QTest::newRow("r 8") << 0.849 << believe;
        QTest::newRow("r 9") << 0.851 << think;
        QTest::newRow("r 10") << 0.99 << think;
    }
    void fallbackHints()
    {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        script({fraction});
        QCOMPARE(drawFallbackHint(), text);
        QCOMPARE(drawsTaken(), 1);
    }

    void levelDraw_data()
    {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<bool>("medium");
        QTest::addColumn<bool>("wizard");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("taken");
        // With all levels on, r = round(100u): 0.4049 gives 40, still easy; 0.4051 gives 41,
        // medium. Easy covers 0 to 40, medium 41 to 80, and wizard 81 and up.
        QTest::newRow("40 easy") << true << true << true << QList<double>{0.4049} << Level::Easy << 1;
        QTest::newRow("41 medium") << true << true << true << QList<double>{0.4051} << Level::Medium << 1;
        QTest::newRow("80 medium") << true << true << true << QList<double>{0.8049} << Level::Medium << 1;
        QTest::newRow("81 wizard") << true << true << true << QList<double>{0.8051} << Level::Wizard << 1;
        // 0.9 and 0.99 both land on wizard, which is off, so each is drawn again; 0.5 gives 50,
        // medium, after three draws.
        QTest::newRow("wizard off, drawn again") << true << true << false << QList<double>{0.9, 0.99, 0.5}
                                                 << Level::Medium << 3;
        // 0.0 lands on easy and 0.6 on medium, both off, so the third draw, 0.9, is needed to
        // reach wizard.
        QTest::newRow("only wizard") << false << false << true << QList<double>{0.0, 0.6, 0.9}
                                     << Level::Wizard << 3;
        // With every switch off, 0.99 and 0.6 are drawn again, and the third draw, landing on
        // easy, is accepted.
        QTest::newRow("all off: easy") << false << false << false << QList<double>{0.99, 0.6, 0.1}
                                       << Level::Easy << 3;
    }
    void levelDraw()
    {
        QFETCH(bool, easy);
        QFETCH(bool, medium);
        QFETCH(bool, wizard);
        QFETCH(QList<double>, draws);
        QFETCH(Level, level);
        QFETCH(int, taken);
        script(draws);
        QCOMPARE(drawLevel(LevelSwitches{easy, medium, wizard}), level);
        QCOMPARE(drawsTaken(), taken);
    }

    void levelSharesWithTheDefaults()
    {
        // Easy and medium on, wizard off: never a wizard question, easy and
        // medium about equally often (40.5 to 40).
        setLevels(true, true, false);
        // Reads the switches just stored by `setLevels`, so this checks the preference path rather
        // than a literal `LevelSwitches`.
        const LevelSwitches defaults = LevelSwitches::fromPreferences();
        Globals::globalRandom = std::make_unique<SystemRandom>(7u);
        int counts[3] = {0, 0, 0};
        for (int i = 0; i < 20000; ++i)
            ++counts[int(drawLevel(defaults))];
        QCOMPARE(counts[2], 0);
        // Easy has 40.5 and medium 40 of the 80.5 accepted units, about 10062 and 9938 of 20000, a
        // gap near 124; 800 leaves room for sampling noise.
        QVERIFY(qAbs(counts[0] - counts[1]) < 800);
    }

    void difficultyLabels_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("easy") << Level::Easy << "Easy Question" << 0 << 155 << 0;
        QTest::newRow("medium") << Level::Medium << "Medium Question" << 0 << 125 << 255;
        QTest::newRow("wizard") << Level::Wizard << "Wizard Question" << 255 << 0 << 0;
    }
    void difficultyLabels()
    {
        QFETCH(Level, level);
        QFETCH(QString, text);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(difficultyText(level), text);
        // The extra parentheses keep the braced initialiser's commas from splitting the macro
        // arguments.
        QCOMPARE(difficultyColour(level), (Rgb{red, green, blue}));
    }

    // The asked list of a bank of 4: after three different questions it is
    // emptied before the next draw, so that any question may come, the one
    // asked just before included; a question already asked is drawn again,
    // level first.
    void askedListEmptiedAtOneLessThanTheBank()
    {
        // Records sit 10 lines apart, so row r has offset 10r; the medium bank is set only to show
        // that its asked list stays untouched.
        setBank(Level::Easy, numberedRecords("e", 4));
        setBank(Level::Medium, numberedRecords("m", 4));
        const LevelSwitches easyOnly{true, false, false};
        QList<double> draws;
        draws << questionDraws(Level::Easy, 2, 4);
        // Row 2 is already listed, so the draw is repeated from the level onward, which takes a
        // new level fraction as well as a row fraction.
        draws << levelFraction(Level::Easy) << TestSupport::rowFraction(2, 4); // a repeat
        draws << questionDraws(Level::Easy, 0, 4);
        draws << questionDraws(Level::Easy, 3, 4);
        draws << questionDraws(Level::Easy, 3, 4); // list emptied first: 3 again
        script(draws);

        QList<int> offsets;
        for (int i = 0; i < 4; ++i) {
            const std::optional<DrawnQuestion> q = drawQuestion(easyOnly);
            QVERIFY(q);
            QCOMPARE(q->level, Level::Easy);
            offsets << q->recordOffset;
            // Choices are drawn by the caller; take their draws here.
            buildChoices(q->record);
            // The leading 0 is not counted as an asked offset: offset 0 was drawn and listed at
            // the third draw although the list already began with 0.
            if (i == 2)
                QCOMPARE(Globals::previousQEasy, QList<int>({0, 20, 0, 30}));
        }
        // The fourth draw again picks row 3, allowed only because the list was emptied back to its
        // leading 0 first.
        QCOMPARE(offsets, QList<int>({20, 0, 30, 30}));
        QCOMPARE(Globals::previousQEasy, QList<int>({0, 30}));
        QCOMPARE(Globals::previousQMedium, QList<int>{0});
        QCOMPARE(drawsTaken(), int(draws.size()));
    }

    void drawnRecordIsTheBanksLines()
    {
        QList<Record> records = numberedRecords("e", 3);
        records[1].hint = QStringLiteral("a hint");
        setBank(Level::Easy, records);
        script(questionDraws(Level::Easy, 1, 3));
        const std::optional<DrawnQuestion> q = drawQuestion(LevelSwitches{true, false, false});
        QVERIFY(q);
        // Row 1 of the bank starts at line offset 10.
        QCOMPARE(q->recordOffset, 10);
        QCOMPARE(q->record.question, QStringLiteral("e question 1?"));
        QCOMPARE(q->record.correctAnswer, QStringLiteral("e right 1"));
        QCOMPARE(q->record.wrongAnswers[0], QStringLiteral("e wrong a1"));
        QCOMPARE(q->record.wrongAnswers[3], QStringLiteral("nul"));
        QCOMPARE(q->record.hint, QStringLiteral("a hint"));
        QCOMPARE(q->record.explanation, QStringLiteral("e explanation 1"));
        QCOMPARE(q->record.pictureName, QStringLiteral("nul"));
        // The hint label puts two spaces after "Hint:".
        QCOMPARE(hintFieldText(q->record.hint), QStringLiteral("Hint:  a hint"));
    }

    // A bank whose count promises more records than its lines hold.
    void recordOutsideItsBank_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("promised");
        QTest::addColumn<QString>("message");
        QTest::newRow("easy, one record short")
            << Level::Easy << 3 << "Error-Orvantor: Tried to access line 20 of question type 0 which doesn't exist.";
        QTest::newRow("wizard, empty bank")
            << Level::Wizard << 1 << "Error-Orvantor: Tried to access line 0 of question type 2 which doesn't exist.";
    }
    void recordOutsideItsBank()
    {
        QFETCH(Level, level);
        QFETCH(int, promised);
        QFETCH(QString, message);
        // The wizard row gets an empty bank; the easy row gets two records while three are
        // promised below.
        setBank(level, promised == 1 ? QList<Record>{} : numberedRecords("x", 2));
        (level == Level::Easy ? Globals::totalEasyOrvantor : Globals::totalWizardOrvantor) = promised;
        // A list already holding one asked entry: for the one-record wizard bank it is emptied
        // before the draw, while the easy bank of three keeps it.
        askedList(level) = QList<int>{0, 0};
        TestSupport::MessageRecorder messages;
        // For easy, 0.99 picks the last promised row, 2, at offset 20, past the two real records;
        // for wizard, row 0 at offset 0 is already past the empty bank.
        script({levelFraction(level), promised == 1 ? 0.0 : 0.99});
        const LevelSwitches only{level == Level::Easy, false, level == Level::Wizard};
        QVERIFY(!drawQuestion(only));
        // A failed read gives no question and exactly one error message naming the offset and the
        // level number.
        QCOMPARE(messages.texts, QStringList{message});
        // The offset is not listed.
        QCOMPARE(askedList(level), promised == 1 ? QList<int>{0} : QList<int>({0, 0}));
    }

    void readRecordBounds()
    {
        // A blank line is put ahead of one record's lines.
        const QStringList lines = QStringList{QString()} + recordLines(numberedRecords("e", 1).first());
        QVERIFY(readRecord(lines, 0));
        // Offset 10 is past the single record, and a negative offset is also refused.
        QVERIFY(!readRecord(lines, 10));
        QVERIFY(!readRecord(lines, -10));
        // Cutting the list to its first ten lines makes the read at offset 0 fail, so the record
        // needs all of its lines present.
        QVERIFY(!readRecord(lines.mid(0, 10), 0));
    }
};

// Runs the tests without creating a `QApplication`, since none of them needs one.
QTEST_APPLESS_MAIN(TestOrvantorQuestions)
#include "tst_orvantor_questions.moc"
