/*
 * Reads each shipped question bank from the resources under :/datatexts/ and checks it against a
 * BankShape. The shape states how many records the bank has, how their wrong answers and hints are
 * spread, and which lines must read exactly so. checkBank decodes and splits the bytes, runs
 * checkLine on every line and checkRecord on every record, then compares the tallies and the fixed
 * and telling lines. Every fault goes into one Faults list, which the tests print with report. The
 * validator itself is tested on a small valid sample, with one fault planted in each data row.
 */
#include "TestSupport.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

// Validates the three built-in question banks of the periodic-table quiz.
// A bank is a CR-separated text of ten-line records:
//   1 question, 2 right answer, 3-7 wrong answers ("nul" when absent, always
//   after the present ones), 8 hint or "nul", 9 explanation, 10 picture name
//   ("nul" in every shipped record).
// The validator collects every fault it finds, so one run lists them all.

namespace {

// Only this lowercase spelling is accepted where a line is absent. isNulText matches any letter
// case, so other spellings are still treated as absent, and checkLine then flags them.
const QString Nul = QStringLiteral("nul");
constexpr int LinesPerRecord = 10;
// Applies to every line of a record, questions and explanations included.
constexpr int MaxLineLength = 315;
// A choice is shown on a one-line label 540 pixels wide at a 12-pixel font.
constexpr int MaxChoiceLength = 75;
// Looks like a degree sign but is a spacing accent; never allowed, whatever
// other characters a bank may hold.
constexpr QChar RingAbove = u'\u02DA';

// The expected shape of one bank. checkBank compares its tallies with these fields for equality,
// so a count that is off by one in either direction is a fault.
struct BankShape
{
    QString name;
    // The bank must have exactly questions × 10 lines.
    int questions = 0;
    // Records with 5, 4, 3 and 2 wrong answers.
    QList<int> byWrongAnswers;
    int withHint = 0;
    // Characters besides ASCII that the bank may hold.
    QString otherCharacters;
    // Lines that must read exactly so, by line number from 1.
    QMap<int, QString> fixedLines;
    // Records that must be present, each given by some of its lines (record
    // line number from 1 to text); line 1 finds the record.
    QList<QMap<int, QString>> tellingRecords;
};

bool isNulText(const QString &line)
{
    return line.compare(Nul, Qt::CaseInsensitive) == 0;
}

// Collects the fault messages for one bank in the order they are found, each prefixed with the
// bank's name.
class Faults
{
public:
    explicit Faults(QString bank) : m_bank(std::move(bank)) {}
    void add(const QString &text) { items.append(m_bank + QStringLiteral(": ") + text); }
    void at(int record, int line, const QString &text)
    {
        add(QStringLiteral("question %1, line %2 (%3 of the record): %4")
                .arg(record + 1)
                .arg(record * LinesPerRecord + line)
                .arg(line)
                .arg(text));
    }
    // Public so that checkBank can return the collected list as it stands.
    QStringList items;

private:
    QString m_bank;
};

// Checks one line on its own: emptiness, whitespace at either end, length, characters and the
// spelling of "nul".
void checkLine(Faults &faults, int record, int line, const QString &text, const QString &otherCharacters)
{
    // An empty line returns at once, because front() and back() below need at least one character.
    if (text.isEmpty()) {
        faults.at(record, line, QStringLiteral("empty line"));
        return;
    }
    if (text.front().isSpace())
        faults.at(record, line, QStringLiteral("begins with whitespace"));
    if (text.back().isSpace())
        faults.at(record, line, QStringLiteral("ends with whitespace"));
    if (text.size() > MaxLineLength)
        faults.at(record, line, QStringLiteral("%1 characters, more than %2").arg(text.size()).arg(MaxLineLength));
    // Each offending character gives its own fault, so a line with two tabs is reported twice.
    for (const QChar c : text) {
        // This covers tab and line feed as well. A carriage return never reaches this point,
        // because checkBank splits the text on it.
        if (c.unicode() < 32 || c.unicode() == 127) {
            faults.at(record, line, QStringLiteral("control character U+%1").arg(c.unicode(), 4, 16, QChar('0')));
        } else if (c == RingAbove) {
            faults.at(record, line, QStringLiteral("ring above (U+02DA) where the degree sign (U+00B0) is meant"));
        } else if (c.unicode() > 127 && !otherCharacters.contains(c)) {
            faults.at(record, line, QStringLiteral("unexpected character %1 (U+%2)").arg(c).arg(c.unicode(), 4, 16, QChar('0')));
        }
    }
    // "Nul" or "NUL" counts as absent everywhere else, but it must be written in lowercase.
    if (isNulText(text) && text != Nul)
        faults.at(record, line, QStringLiteral("\"%1\" should be written \"nul\"").arg(text));
}

void checkRecord(Faults &faults, int record, const QStringList &lines, QList<int> &wrongCounts, int &hints)
{
    const auto line = [&](int k) { return lines.at(record * LinesPerRecord + k - 1); };

    // A "nul" question is reported as such and is not also reported for its missing question mark.
    if (isNulText(line(1)))
        faults.at(record, 1, QStringLiteral("the question is \"nul\""));
    else if (!line(1).endsWith(QLatin1Char('?')))
        faults.at(record, 1, QStringLiteral("the question does not end with a question mark"));
    if (isNulText(line(2)))
        faults.at(record, 2, QStringLiteral("the right answer is \"nul\""));

    // The right answer is choice 0. A later choice matching index 0 is therefore reported as the
    // right answer repeated, not as a plain duplicate.
    QStringList choices{line(2)};
    QList<int> choiceLines{2};
    int wrong = 0;
    bool nulSeen = false;
    // Absent answers are skipped. An answer present after an absent one is flagged, but it is
    // still counted and checked as a choice.
    for (int k = 3; k <= 7; ++k) {
        if (isNulText(line(k))) {
            nulSeen = true;
            continue;
        }
        if (nulSeen)
            faults.at(record, k, QStringLiteral("a wrong answer after a \"nul\""));
        ++wrong;
        choices.append(line(k));
        choiceLines.append(k);
    }
    // A record with fewer than two wrong answers is left out of the tally, so the distribution
    // check fails for it too. Five wrong answers go to index 0 and two go to index 3.
    if (wrong < 2)
        faults.at(record, 3, QStringLiteral("%1 wrong answers, fewer than 2").arg(wrong));
    else
        ++wrongCounts[5 - wrong];

    // The quiz compares a taken choice with the right answer without regard
    // to letter case, so choices must differ in more than case.
    for (int i = 0; i < choices.size(); ++i) {
        const int k = choiceLines.at(i);
        if (choices.at(i).size() > MaxChoiceLength)
            faults.at(record, k, QStringLiteral("choice of %1 characters, more than %2").arg(choices.at(i).size()).arg(MaxChoiceLength));
        // Only present choices take part, so several "nul" lines in one record are not duplicates
        // of each other.
        for (int j = 0; j < i; ++j) {
            if (choices.at(i).compare(choices.at(j), Qt::CaseInsensitive) != 0)
                continue;
            faults.at(record, k, j == 0 ? QStringLiteral("the right answer is also a wrong answer")
                                        : QStringLiteral("a duplicate choice \"%1\"").arg(choices.at(i)));
        }
    }

    if (!isNulText(line(8)))
        ++hints;
    if (isNulText(line(9)))
        faults.at(record, 9, QStringLiteral("no explanation"));
    // This is an exact comparison, so "Nul" here gives this fault as well as checkLine's spelling
    // fault.
    if (line(10) != Nul)
        faults.at(record, 10, QStringLiteral("picture name \"%1\" instead of \"nul\"").arg(line(10)));
}

// Returns every fault in the bank, or an empty list when the bank matches the shape. A decoding
// fault does not stop the checks that follow it.
QStringList checkBank(const QByteArray &bytes, const BankShape &shape)
{
    Faults faults(shape.name);

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        faults.add(QStringLiteral("not valid UTF-8"));
    // Checked on the raw bytes, so the result does not depend on how the decoder treats a leading
    // mark.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        faults.add(QStringLiteral("begins with a byte order mark"));
    if (text.contains(QLatin1Char('\n')))
        faults.add(QStringLiteral("holds a line feed; lines are separated by CR alone"));
    // A trailing CR also leaves an empty last line after the split, so it shows up in the line
    // count too: the sample's 20 lines become 21.
    if (text.endsWith(QLatin1Char('\r')))
        faults.add(QStringLiteral("ends with a line break"));

    // Empty parts are kept, so an empty line stays in place for checkLine to report.
    const QStringList lines = text.split(QLatin1Char('\r'));
    if (lines.size() != shape.questions * LinesPerRecord)
        faults.add(QStringLiteral("%1 lines instead of %2").arg(lines.size()).arg(shape.questions * LinesPerRecord));
    if (lines.size() % LinesPerRecord != 0)
        faults.add(QStringLiteral("%1 lines, not a whole number of ten-line records").arg(lines.size()));

    // Rounds down. Lines past the last whole record are counted above but never checked line by
    // line; for example, 21 lines give 2 records.
    const int records = int(lines.size()) / LinesPerRecord;
    QList<int> wrongCounts(4, 0);
    int hints = 0;
    // Keyed by the lowercased question, so two questions that differ only in letter case count as
    // the same. The value is the first record that had the question.
    QHash<QString, int> questions;
    for (int r = 0; r < records; ++r) {
        for (int k = 1; k <= LinesPerRecord; ++k)
            checkLine(faults, r, k, lines.at(r * LinesPerRecord + k - 1), shape.otherCharacters);
        checkRecord(faults, r, lines, wrongCounts, hints);
        const QString question = lines.at(r * LinesPerRecord).toLower();
        if (questions.contains(question))
            faults.at(r, 1, QStringLiteral("the same question as question %1").arg(questions.value(question) + 1));
        else
            questions.insert(question, r);
    }

    // Compared element by element, from index 0 for five wrong answers through index 3 for two.
    if (wrongCounts != shape.byWrongAnswers) {
        const auto show = [](const QList<int> &c) {
            return QStringLiteral("%1, %2, %3, %4").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]);
        };
        faults.add(QStringLiteral("questions with 5, 4, 3, 2 wrong answers: %1 instead of %2")
                       .arg(show(wrongCounts), show(shape.byWrongAnswers)));
    }
    if (hints != shape.withHint)
        faults.add(QStringLiteral("%1 questions with a hint instead of %2").arg(hints).arg(shape.withHint));

    // Keys number the lines of the whole bank from 1. A key past the end reads as empty text, so
    // the fault shows "".
    for (auto it = shape.fixedLines.cbegin(); it != shape.fixedLines.cend(); ++it) {
        const QString found = it.key() <= lines.size() ? lines.at(it.key() - 1) : QString();
        if (found != it.value())
            faults.add(QStringLiteral("line %1 reads \"%2\" instead of \"%3\"").arg(it.key()).arg(found, it.value()));
    }
    for (const auto &telling : shape.tellingRecords) {
        int found = -1;
        for (int r = 0; r < records && found < 0; ++r) {
            if (lines.at(r * LinesPerRecord) == telling.value(1))
                found = r;
        }
        if (found < 0) {
            faults.add(QStringLiteral("no question \"%1\"").arg(telling.value(1)));
            continue;
        }
        for (auto it = telling.cbegin(); it != telling.cend(); ++it) {
            const QString actual = lines.at(found * LinesPerRecord + it.key() - 1);
            if (actual != it.value())
                faults.at(found, it.key(), QStringLiteral("reads \"%1\" instead of \"%2\"").arg(actual, it.value()));
        }
    }
    return faults.items;
}

// The shipped banks: counts and the lines that tell them apart.
BankShape shippedShape(const QString &name)
{
    BankShape shape;
    shape.name = name;
    if (name == QLatin1String("easyQuestDat")) {
        shape.questions = 50;
        shape.byWrongAnswers = {45, 4, 1, 0};
        shape.withHint = 24;
        shape.fixedLines = {{2, QStringLiteral("sulfur (S)")}};
        shape.tellingRecords = {{
            {1, QStringLiteral("What element is a dark brown liquid under ordinary conditions (room temperature, sea level pressure)?")},
            {2, QStringLiteral("bromine (Br)")},
            {8, QStringLiteral("The correct answer is a halogen.")},
        }, {
            // Every choice is an alkaline earth metal, as the question asks.
            {1, QStringLiteral("Which alkaline earth metal burns with a brilliant white light and is used in flares and fireworks?")},
            {2, QStringLiteral("magnesium (Mg)")},
            {3, QStringLiteral("calcium (Ca)")},
            {4, QStringLiteral("beryllium (Be)")},
            {5, QStringLiteral("radium (Ra)")},
            {6, QStringLiteral("barium (Ba)")},
            {7, QStringLiteral("strontium (Sr)")},
        }};
    } else if (name == QLatin1String("medQuestDat")) {
        shape.questions = 42;
        shape.byWrongAnswers = {31, 1, 9, 1};
        shape.withHint = 22;
        // The medium bank is the only one allowed a character outside ASCII, the degree sign.
        shape.otherCharacters = QStringLiteral("\u00B0");
        shape.tellingRecords = {{
            {1, QStringLiteral("Which of the following ions (all with 2+ charge) would have the largest radius: cadmium, zinc, or mercury?")},
            {2, QStringLiteral("mercury")},
            {3, QStringLiteral("cadmium")},
            {4, QStringLiteral("zinc")},
            {5, Nul},
            {6, Nul},
            {7, Nul},
            {8, Nul},
            {9, QStringLiteral("For a given charge, ionic radius generally increases with increasing number of electron shells.  In other words, it increases down a group.")},
            {10, Nul},
        }};
    } else if (name == QLatin1String("wizardQuestDat")) {
        shape.questions = 33;
        shape.byWrongAnswers = {31, 2, 0, 0};
        shape.withHint = 21;
        // "O2-" stands for the oxide ion in the other banks; here the choices
        // name the molecular ions.
        shape.tellingRecords = {{
            {1, QStringLiteral("According to molecular orbital theory, which of these species has a bond order of 2.5?")},
            {2, QStringLiteral("O2+ (dioxygenyl)")},
            {4, QStringLiteral("O2- (superoxide)")},
        }, {
            // Five of the six ions show, so the explanation names only the
            // right one, which always shows.
            {1, QStringLiteral("All of these ions have 18 electrons.  Which one has the smallest radius?")},
            {2, QStringLiteral("Sc3+")},
            {9, QStringLiteral("These ions all have the argon arrangement of 18 electrons.  The more protons a nucleus has, the tighter it holds them, so Sc3+, with 21 protons, is the smallest, and the fewer protons an ion has, the larger it is.")},
        }};
    }
    return shape;
}

// Returns an empty array when the resource cannot be opened, which shippedBankIsValid reports as a
// missing text.
QByteArray shippedBank(const QString &name)
{
    QFile file(QStringLiteral(":/datatexts/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// noquote prints each fault as plain text, without the quotes and escapes that qWarning otherwise
// adds around strings.
void report(const QStringList &faults)
{
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
}

// A valid two-question bank for the validator's own tests.
QStringList sampleLines()
{
    return {
        QStringLiteral("Which element has the symbol Ne?"),
        QStringLiteral("neon"),
        QStringLiteral("nitrogen"),
        QStringLiteral("nickel"),
        QStringLiteral("sodium"),
        Nul,
        Nul,
        QStringLiteral("It is a noble gas."),
        QStringLiteral("Ne is neon.  Nitrogen is N, nickel Ni and sodium Na."),
        Nul,
        QStringLiteral("How many protons does a helium atom have?"),
        QStringLiteral("2"),
        QStringLiteral("4"),
        QStringLiteral("1"),
        Nul,
        Nul,
        Nul,
        Nul,
        QStringLiteral("Helium's atomic number is 2."),
        Nul,
    };
}

BankShape sampleShape()
{
    BankShape shape;
    shape.name = QStringLiteral("sample");
    shape.questions = 2;
    shape.byWrongAnswers = {0, 0, 1, 1};
    shape.withHint = 1;
    shape.fixedLines = {{2, QStringLiteral("neon")}};
    shape.tellingRecords = {{{1, QStringLiteral("How many protons does a helium atom have?")}, {2, QStringLiteral("2")}}};
    return shape;
}

// Joins the lines with no CR after the last one, which is the form the validator requires.
QByteArray joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\r')).toUtf8();
}

} // namespace

class TestQuestionBanks : public QObject
{
    Q_OBJECT

private slots:
    void shippedBankIsValid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("easy") << QStringLiteral("easyQuestDat");
        QTest::newRow("medium") << QStringLiteral("medQuestDat");
        QTest::newRow("wizard") << QStringLiteral("wizardQuestDat");
    }

    void shippedBankIsValid()
    {
        QFETCH(QString, name);
        const QByteArray bytes = shippedBank(name);
        QVERIFY2(!bytes.isEmpty(), qPrintable(name + QStringLiteral(" is not among the built-in texts")));
        const QStringList faults = checkBank(bytes, shippedShape(name));
        report(faults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in %2").arg(faults.size()).arg(name)));
    }

    void questionsDifferAcrossBanks()
    {
        QHash<QString, QString> seen;
        QStringList faults;
        for (const QString &name : {QStringLiteral("easyQuestDat"), QStringLiteral("medQuestDat"), QStringLiteral("wizardQuestDat")}) {
            // A missing resource gives a single empty line, which the size check below turns into
            // a failure.
            const QStringList lines = QString::fromUtf8(shippedBank(name)).split(QLatin1Char('\r'));
            QVERIFY(lines.size() >= LinesPerRecord);
            for (int i = 0; i + LinesPerRecord <= lines.size(); i += LinesPerRecord) {
                const QString question = lines.at(i).toLower();
                // Repeats inside one bank are skipped here, since checkBank already reports them.
                // The hash keeps the last bank a question was seen in.
                if (seen.contains(question) && seen.value(question) != name)
                    faults.append(QStringLiteral("\"%1\" is in %2 and in %3").arg(lines.at(i), seen.value(question), name));
                seen.insert(question, name);
            }
        }
        report(faults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 questions in two banks").arg(faults.size())));
    }

    // With British spelling chosen, every American spelling below is replaced
    // wherever it occurs, inside longer words too, so it may stand only in
    // words where the replacement gives the British word ("evaporate" would
    // become "evapourate").
    void banksSurviveBritishSpelling()
    {
        const QStringList american{
            QStringLiteral("sulfur"), QStringLiteral("cesium"), QStringLiteral("aluminum"), QStringLiteral("color"),
            QStringLiteral("center"), QStringLiteral("vapor"), QStringLiteral("sulfide"), QStringLiteral("sulfate"),
            QStringLiteral("theater"), QStringLiteral("favorite"), QStringLiteral("odor"), QStringLiteral("sulfite"),
        };
        const QSet<QString> safeWords{
            QStringLiteral("sulfur"), QStringLiteral("sulfuric"), QStringLiteral("sulfurous"),
            QStringLiteral("sulfide"), QStringLiteral("sulfides"), QStringLiteral("sulfate"), QStringLiteral("sulfates"),
            QStringLiteral("sulfite"), QStringLiteral("sulfites"), QStringLiteral("bisulfate"), QStringLiteral("thiosulfate"),
            QStringLiteral("cesium"), QStringLiteral("aluminum"),
            QStringLiteral("color"), QStringLiteral("colors"), QStringLiteral("colored"), QStringLiteral("colorless"),
            QStringLiteral("colorful"), QStringLiteral("vapor"), QStringLiteral("vapors"),
            QStringLiteral("odor"), QStringLiteral("odors"), QStringLiteral("odorless"),
            QStringLiteral("center"), QStringLiteral("centers"), QStringLiteral("theater"), QStringLiteral("favorite"),
        };
        // Matches ASCII letters only, so a word ends at an apostrophe, a digit or an accented
        // letter.
        static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
        QStringList faults;
        for (const QString &name : {QStringLiteral("easyQuestDat"), QStringLiteral("medQuestDat"), QStringLiteral("wizardQuestDat")}) {
            const QString text = QString::fromUtf8(shippedBank(name));
            QVERIFY(!text.isEmpty());
            for (auto it = word.globalMatch(text); it.hasNext();) {
                const QString w = it.next().captured();
                // Only the lowercase and capitalized forms are searched. A word holding several
                // American spellings gives one fault per spelling.
                for (const QString &a : american) {
                    QString title = a;
                    title[0] = title[0].toUpper();
                    // The whole word, lowercased, must be listed as safe; merely containing a safe
                    // word is not enough. So "vapors" passes but "evaporate" does not.
                    if ((w.contains(a) || w.contains(title)) && !safeWords.contains(w.toLower()))
                        faults.append(QStringLiteral("%1: \"%2\" would be damaged by the British spelling of \"%3\"").arg(name, w, a));
                }
            }
        }
        report(faults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 words would be damaged").arg(faults.size())));
    }

    void validatorPassesSample()
    {
        // The sample must pass untouched, so any fault found in the planted cases below comes from
        // the planted change.
        const QStringList faults = checkBank(joined(sampleLines()), sampleShape());
        report(faults);
        QVERIFY(faults.isEmpty());
    }

    // Each case breaks a valid sample bank in one way; the validator must
    // name the fault.
    void validatorFindsFault_data()
    {
        // Lines are numbered across the whole bank from 1. The expected text need only be part of
        // some fault, so a row can match one fault among several.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // line 0 leaves the lines alone and appends text to the whole bank.
        QTest::newRow("trailing blank") << 9 << QStringLiteral("Ne is neon. ") << QStringLiteral("line 9 (9 of the record): ends with whitespace");
        QTest::newRow("leading blank") << 13 << QStringLiteral(" 4") << QStringLiteral("line 13 (3 of the record): begins with whitespace");
        QTest::newRow("too long") << 19 << QString(316, QLatin1Char('x')) << QStringLiteral("316 characters, more than 315");
        QTest::newRow("long choice") << 4 << QString(76, QLatin1Char('x')) << QStringLiteral("choice of 76 characters");
        QTest::newRow("empty line") << 8 << QString() << QStringLiteral("line 8 (8 of the record): empty line");
        QTest::newRow("tab") << 9 << QStringLiteral("Ne\tis neon.") << QStringLiteral("control character U+0009");
        QTest::newRow("ring above for degrees") << 9 << QStringLiteral("Neon boils at -246\u02DAC.") << QStringLiteral("line 9 (9 of the record): ring above (U+02DA)");
        QTest::newRow("non-ASCII") << 9 << QStringLiteral("Ne is n\u00e9on.") << QStringLiteral("unexpected character");
        QTest::newRow("capital nul") << 6 << QStringLiteral("Nul") << QStringLiteral("\"Nul\" should be written \"nul\"");
        QTest::newRow("answer after nul") << 16 << QStringLiteral("3") << QStringLiteral("line 16 (6 of the record): a wrong answer after a \"nul\"");
        QTest::newRow("one wrong answer") << 14 << Nul << QStringLiteral("question 2, line 13 (3 of the record): 1 wrong answers, fewer than 2");
        QTest::newRow("right answer among wrong") << 5 << QStringLiteral("NEON") << QStringLiteral("line 5 (5 of the record): the right answer is also a wrong answer");
        QTest::newRow("duplicate choice") << 14 << QStringLiteral("4") << QStringLiteral("a duplicate choice \"4\"");
        QTest::newRow("picture name") << 20 << QStringLiteral("helium.png") << QStringLiteral("picture name \"helium.png\" instead of \"nul\"");
        QTest::newRow("no explanation") << 19 << Nul << QStringLiteral("line 19 (9 of the record): no explanation");
        QTest::newRow("no question mark") << 1 << QStringLiteral("Which element has the symbol Ne") << QStringLiteral("does not end with a question mark");
        QTest::newRow("duplicate question") << 11 << QStringLiteral("which element has the symbol NE?") << QStringLiteral("the same question as question 1");
        QTest::newRow("hint count") << 18 << QStringLiteral("Look at the table.") << QStringLiteral("2 questions with a hint instead of 1");
        QTest::newRow("distribution") << 5 << Nul << QStringLiteral("with 5, 4, 3, 2 wrong answers: 0, 0, 0, 2 instead of 0, 0, 1, 1");
        QTest::newRow("fixed line") << 2 << QStringLiteral("argon") << QStringLiteral("line 2 reads \"argon\" instead of \"neon\"");
        QTest::newRow("telling line") << 12 << QStringLiteral("two") << QStringLiteral("reads \"two\" instead of \"2\"");
        QTest::newRow("telling question") << 11 << QStringLiteral("How many protons has a helium atom?") << QStringLiteral("no question \"How many protons does a helium atom have?\"");
        QTest::newRow("final line break") << 0 << QStringLiteral("\r") << QStringLiteral("ends with a line break");
        QTest::newRow("line feed") << 0 << QStringLiteral("\n") << QStringLiteral("holds a line feed");
        QTest::newRow("extra line") << 0 << QStringLiteral("\rnul") << QStringLiteral("21 lines instead of 20");
    }

    void validatorFindsFault()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QStringList lines = sampleLines();
        QByteArray bytes;
        if (line > 0) {
            lines[line - 1] = text;
            bytes = joined(lines);
        } else {
            bytes = joined(lines) + text.toUtf8();
        }
        const QStringList faults = checkBank(bytes, sampleShape());
        // Faults are printed only when the expected one is missing, which keeps passing runs
        // quiet.
        const bool named = std::any_of(faults.cbegin(), faults.cend(), [&](const QString &f) { return f.contains(expected); });
        if (!named)
            report(faults);
        QVERIFY2(named, qPrintable(QStringLiteral("no fault names: ") + expected));
    }

    // A bank cannot allow the ring above among its other characters: degrees
    // are written with the degree sign.
    void ringAboveNeverAllowed()
    {
        QStringList lines = sampleLines();
        lines[8] = QStringLiteral("Neon boils at -246\u02DAC, not -246\u00B0F.");
        BankShape shape = sampleShape();
        // The shape lists both characters, yet the ring above must still be reported. Comparing
        // the whole list also proves that the degree sign passes.
        shape.otherCharacters = QStringLiteral("\u00B0\u02DA");
        const QStringList faults = checkBank(joined(lines), shape);
        report(faults);
        QCOMPARE(faults, QStringList{QStringLiteral("sample: question 1, line 9 (9 of the record): ring above (U+02DA) where the degree sign (U+00B0) is meant")});
    }

    void validatorReportsEveryFault()
    {
        QStringList lines = sampleLines();
        lines[3] = QStringLiteral("neon");           // right answer repeated
        lines[8] = QStringLiteral("Ne is neon. ");   // trailing blank
        lines[9] = QStringLiteral("neon.png");       // picture name
        lines[15] = QStringLiteral("5");             // answer after "nul"
        // The extra CR adds a 21st, empty line, which also brings a whole-record fault not listed
        // below. Other faults are allowed; only the listed ones must appear.
        const QStringList faults = checkBank(joined(lines) + "\r", sampleShape());
        const QStringList expected{
            QStringLiteral("line 4 (4 of the record): the right answer is also a wrong answer"),
            QStringLiteral("line 9 (9 of the record): ends with whitespace"),
            QStringLiteral("line 10 (10 of the record): picture name"),
            QStringLiteral("line 16 (6 of the record): a wrong answer after a \"nul\""),
            QStringLiteral("ends with a line break"),
            QStringLiteral("21 lines instead of 20"),
        };
        for (const QString &e : expected) {
            if (std::none_of(faults.cbegin(), faults.cend(), [&](const QString &f) { return f.contains(e); })) {
                report(faults);
                QFAIL(qPrintable(QStringLiteral("missing: ") + e));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestQuestionBanks)
#include "tst_questionbanks.moc"
