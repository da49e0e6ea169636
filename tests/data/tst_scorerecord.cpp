/*
 * Tests ScoreRecord, which reads and writes one score line of six fields joined by a separator:
 * index, name, challenge, date and time, score as "right/total", and elapsed milliseconds. parse
 * reads as much as it can from damaged lines, leaving zeros where a field is missing or not a
 * number. The pieces it rests on (field, leadingNumber and leadingIndex) are each checked on their
 * own. The shown texts, plainNumber and format are checked for what lists display and for lines
 * that parse back to the same record.
 */
#include "data/ScoreRecord.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The separator character the score lines use.
const QString Sep = QString(QChar(0x25CA));

// Joins fields into a record line the way a score file holds them.
QString line(const QStringList &fields)
{
    return fields.join(Sep);
}

} // namespace

class TestScoreRecord : public QObject
{
    Q_OBJECT

private slots:
    void wellFormedLine()
    {
        const ScoreRecord r = ScoreRecord::parse(
            line({"58", "Ann Lee", "7", "3/4/08 9:15 AM", "8/10", "95000"}), Sep);
        QCOMPARE(r.index, qint64(58));
        QCOMPARE(r.name, QStringLiteral("Ann Lee"));
        QCOMPARE(r.challenge, 7);
        QCOMPARE(r.dateTime, QStringLiteral("3/4/08 9:15 AM"));
        QCOMPARE(r.score, 8.0);
        QCOMPARE(r.questions, 10.0);
        QCOMPARE(r.elapsedMs, 95000.0);
        // fraction is score over questions: 8 / 10 = 0.8.
        QCOMPARE(r.fraction(), 0.8);
    }

    // Lines that are no well-formed record read as far as they go.
    void damagedLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("challenge");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("questions");
        QTest::addColumn<double>("elapsed");
        // An empty line gives zeros and an empty name.
        QTest::newRow("empty") << QString() << qint64(0) << QString() << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("index only") << QStringLiteral("17") << qint64(17) << QString() << 0 << 0.0 << 0.0 << 0.0;
        // With no separator the whole text is field 1; its leading number gives index 3, and the
        // other fields are empty.
        QTest::newRow("no separator") << QStringLiteral("3 garbled") << qint64(3) << QString() << 0 << 0.0 << 0.0 << 0.0;
        // Fields that start with no number read as 0, while the name is taken as it is.
        QTest::newRow("letters for numbers")
            << line({"x", "Cy", "y", "d", "a/b", "c"}) << qint64(0) << QStringLiteral("Cy") << 0 << 0.0 << 0.0 << 0.0;
        // A score without "/" gives its number as the score and 0 questions.
        QTest::newRow("no slash") << line({"2", "Bo", "1", "d", "8", "1000"})
                                  << qint64(2) << QStringLiteral("Bo") << 1 << 8.0 << 0.0 << 1000.0;
        // Index and challenge lose the fraction, 4.9 to 4 and 2.7 to 2, while score, questions and
        // elapsed keep it, and 1e1 reads as 10.
        QTest::newRow("fractions and exponents") << line({"4.9", "Di", "2.7", "d", "8.5/1e1", "1.5e3"})
                                                 << qint64(4) << QStringLiteral("Di") << 2 << 8.5 << 10.0 << 1500.0;
        // A challenge beyond int range reads as 0, not clamped.
        QTest::newRow("huge challenge") << line({"5", "Ed", "1e300", "d", "1/2", "0"})
                                        << qint64(5) << QStringLiteral("Ed") << 0 << 1.0 << 2.0 << 0.0;
        // A seventh field is ignored.
        QTest::newRow("seven fields") << line({"6", "Fa", "3", "d", "2/4", "9000", "extra"})
                                      << qint64(6) << QStringLiteral("Fa") << 3 << 2.0 << 4.0 << 9000.0;
    }
    void damagedLines()
    {
        QFETCH(QString, text);
        QFETCH(qint64, index);
        QFETCH(QString, name);
        QFETCH(int, challenge);
        QFETCH(double, score);
        QFETCH(double, questions);
        QFETCH(double, elapsed);
        const ScoreRecord r = ScoreRecord::parse(text, Sep);
        QCOMPARE(r.index, index);
        QCOMPARE(r.name, name);
        QCOMPARE(r.challenge, challenge);
        QCOMPARE(r.score, score);
        QCOMPARE(r.questions, questions);
        QCOMPARE(r.elapsedMs, elapsed);
    }

    void fieldsAreCutAtTheSeparator()
    {
        // Fields are numbered from 1. An empty field between separators reads empty, as do field 0
        // and any past the last, and with an empty separator the whole text is field 1.
        const QString text = line({"1", "", "3"});
        QCOMPARE(ScoreRecord::field(text, Sep, 1), QStringView(u"1"));
        QVERIFY(ScoreRecord::field(text, Sep, 2).isEmpty());
        QCOMPARE(ScoreRecord::field(text, Sep, 3), QStringView(u"3"));
        QVERIFY(ScoreRecord::field(text, Sep, 4).isEmpty());
        QVERIFY(ScoreRecord::field(text, Sep, 0).isEmpty());
        QCOMPARE(ScoreRecord::field(text, QStringView(), 1), QStringView(text));
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << QStringLiteral("12") << 12.0;
        // The number at the start is read and the text after it is left.
        QTest::newRow("trailing text") << QStringLiteral("8 right") << 8.0;
        QTest::newRow("decimal") << QStringLiteral("2.5x") << 2.5;
        QTest::newRow("leading blanks") << QStringLiteral("  7") << 7.0;
        QTest::newRow("negative") << QStringLiteral("-3") << -3.0;
        QTest::newRow("exponent") << QStringLiteral("1e2") << 100.0;
        // A number not at the start is not found.
        QTest::newRow("no number") << QStringLiteral("x7") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        // A sign with no digits is no number.
        QTest::newRow("a sign alone") << QStringLiteral("-") << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ScoreRecord::leadingNumber(text), value);
    }

    // Indexes are 64-bit: beyond that range they stay at its nearer end.
    void leadingIndex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        constexpr qint64 top = std::numeric_limits<qint64>::max();
        constexpr qint64 bottom = std::numeric_limits<qint64>::min();
        QTest::newRow("plain") << QStringLiteral("58") << qint64(58);
        QTest::newRow("leading zeros") << QStringLiteral("000012") << qint64(12);
        QTest::newRow("blanks and text") << QStringLiteral(" \t12x") << qint64(12);
        QTest::newRow("beyond 32 bits") << QStringLiteral("2147483648") << qint64(2147483648LL);
        QTest::newRow("top of 64 bits") << QStringLiteral("9223372036854775807") << top;
        // One past the top stays at the top instead of wrapping.
        QTest::newRow("one beyond") << QStringLiteral("9223372036854775808") << top;
        QTest::newRow("far beyond") << QStringLiteral("99999999999999999999999") << top;
        QTest::newRow("negative") << QStringLiteral("-4") << qint64(-4);
        QTest::newRow("bottom of 64 bits") << QStringLiteral("-9223372036854775808") << bottom;
        QTest::newRow("below") << QStringLiteral("-9223372036854775809") << bottom;
        QTest::newRow("no number") << QStringLiteral("abc") << qint64(0);
        // A line end is not skipped as blanks and tabs are, so no digits are read.
        QTest::newRow("line end before") << QStringLiteral("\n12") << qint64(0);
    }
    void leadingIndex()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(ScoreRecord::leadingIndex(text), value);
    }

    void fractionComesFromTheScoreField()
    {
        const auto rec = [](const char *score) {
            return line({"1", "a", "1", "3/4/08 8:00 AM", QString::fromLatin1(score), "60000"});
        };
        // scoreFraction reads the fifth field straight from the line.
        QCOMPARE(ScoreRecord::scoreFraction(rec("8/10"), Sep), 0.8);
        // 12/15 and 8/10 are the same fraction, 0.8.
        QCOMPARE(ScoreRecord::scoreFraction(rec("12/15"), Sep), ScoreRecord::scoreFraction(rec("8/10"), Sep));
        QCOMPARE(ScoreRecord::scoreFraction(rec("10/10"), Sep), 1.0);
        // A line with no score field gives 0/0, which is NaN; isnan is needed because NaN compares
        // equal to nothing.
        QVERIFY(std::isnan(ScoreRecord::scoreFraction(QStringLiteral("0.0"), Sep)));
        // 5/0 divides by zero into infinity.
        QVERIFY(std::isinf(ScoreRecord::scoreFraction(rec("5/0"), Sep)));
    }

    // What the lists show of a record.
    void shownTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("seconds");
        // indexText pads to six digits, 12 to "000012"; a longer index such as 1234567 is not cut.
        QTest::newRow("twelve") << line({"12", "A", "1", "d", "8/10", "45000"})
                                << "000012" << "8/10" << "80%" << "45 sec";
        // The percent is rounded: 2/3 is 66.67%, shown as 67%; 45500 ms is 45.5 sec.
        QTest::newRow("half seconds") << line({"3", "A", "1", "d", "2/3", "45500"})
                                      << "000003" << "2/3" << "67%" << "45.5 sec";
        QTest::newRow("all right") << line({"1234567", "A", "1", "d", "10/10", "120000"})
                                   << "1234567" << "10/10" << "100%" << "120 sec";
        // With a total of 0 there is no percent, only an empty text.
        QTest::newRow("no total") << line({"0", "A", "1", "d", "5/0", "0"})
                                  << "000000" << "5/0" << "" << "0 sec";
        // Unreadable numbers show as zeros: score 0/0, no percent, 0 sec.
        QTest::newRow("nothing") << line({"x", "A", "1", "d", "x", "x"})
                                 << "000000" << "0/0" << "" << "0 sec";
    }
    void shownTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, index);
        QFETCH(QString, score);
        QFETCH(QString, percent);
        QFETCH(QString, seconds);
        const ScoreRecord r = ScoreRecord::parse(text, Sep);
        QCOMPARE(r.indexText(), index);
        QCOMPARE(r.scoreText(), score);
        QCOMPARE(r.percentText(), percent);
        QCOMPARE(r.secondsText(), seconds);
    }

    void plainNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Whole values show with neither decimals nor exponent, even as large as 12345000.
        QTest::newRow("whole") << 95000.0 << "95000";
        QTest::newRow("long quiz") << 12345000.0 << "12345000";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -3.0 << "-3";
        // Fractions keep their digits.
        QTest::newRow("half") << 45.5 << "45.5";
        QTest::newRow("fraction") << 0.8 << "0.8";
    }
    void plainNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ScoreRecord::plainNumber(value), text);
    }

    // A record's line reads back as the same record.
    void formatThenParse_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("challenge");
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("questions");
        QTest::addColumn<double>("elapsed");
        QTest::newRow("example") << qint64(58) << "Ann" << 1 << "3/4/08 9:15 AM" << 8.0 << 10.0 << 95000.0;
        // A name of blanks only, and a date holding blanks and dots, come back as written.
        QTest::newRow("blanks in the date") << qint64(1) << "  " << 7 << "2026. 12. 12. 17:00" << 0.0 << 5.0 << 1000.0;
        // An index past 32 bits and a long elapsed time both read back whole.
        QTest::newRow("beyond 32 bits") << qint64(4294967296LL) << "Bo" << 3 << "d t" << 20.0 << 20.0
                                        << 12345000.0;
    }
    void formatThenParse()
    {
        ScoreRecord r;
        QFETCH(qint64, index);
        QFETCH(QString, name);
        QFETCH(int, challenge);
        QFETCH(QString, dateTime);
        QFETCH(double, score);
        QFETCH(double, questions);
        QFETCH(double, elapsed);
        r.index = index;
        r.name = name;
        r.challenge = challenge;
        r.dateTime = dateTime;
        r.score = score;
        r.questions = questions;
        r.elapsedMs = elapsed;
        // Six fields need five separators.
        const QString text = r.format(Sep);
        QCOMPARE(text.count(Sep), 5);
        // The index is written as QString::number gives it, with no padding, unlike indexText.
        QVERIFY(text.startsWith(QString::number(index) + Sep + name + Sep));
        const ScoreRecord back = ScoreRecord::parse(text, Sep);
        QCOMPARE(back.index, index);
        QCOMPARE(back.name, name);
        QCOMPARE(back.challenge, challenge);
        QCOMPARE(back.dateTime, dateTime);
        QCOMPARE(back.score, score);
        QCOMPARE(back.questions, questions);
        QCOMPARE(back.elapsedMs, elapsed);
        // Formatting the parsed record again gives the same text.
        QCOMPARE(back.format(Sep), text);
    }

    // A cell shows at most a thousand characters of a field, then "…".
    void shownField_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("shownLength");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("short") << 9 << 9;
        QTest::newRow("as long as a cell shows") << 1000 << 1000;
        // 1001 characters become 1000 kept and the ellipsis, so the length stays while the last
        // character is replaced.
        QTest::newRow("one more") << 1001 << 1001;
        // A field a megabyte long is cut to 1000 characters plus the ellipsis, 1001 in all.
        QTest::newRow("a megabyte") << 1024 * 1024 << 1001;
    }
    void shownField()
    {
        QFETCH(int, length);
        QFETCH(int, shownLength);
        QString field;
        for (int i = 0; i < length; ++i)
            field += QChar(u'a' + i % 26);
        const QString shown = ScoreRecord::shown(field);
        QCOMPARE(shown.size(), shownLength);
        if (length <= 1000) {
            QCOMPARE(shown, field);
        } else {
            QCOMPARE(shown.first(1000), field.first(1000));
            // U+2026 is the horizontal ellipsis.
            QCOMPARE(shown.back(), QChar(0x2026));
        }
        // Showing what a cell shows changes nothing more.
        QCOMPARE(ScoreRecord::shown(shown), shown);
    }
};

// QTEST_APPLESS_MAIN makes no application object; these tests need none.
QTEST_APPLESS_MAIN(TestScoreRecord)
#include "tst_scorerecord.moc"
