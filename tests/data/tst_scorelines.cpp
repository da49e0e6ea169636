/*
 * Tests ScoreLines, which keeps a score file's bytes cut into lines and decodes a line only when
 * it is asked for. The file reader's splitLines and QString serve as the yardstick throughout.
 * Each check builds lines with fromFile or from texts, then compares what bytesAt, at,
 * toStringList and iteration give. The byte-level helpers (compare, textStart keys and
 * CaseBlindText) are checked over all 256 byte values, so that work on undecoded bytes gives what
 * QString gives on the decoded text. Field reading through ScoreRecord is checked the same way,
 * bytes against text.
 */
#include "data/LineEnds.h"
#include "data/ScoreLines.h"
#include "data/ScoreRecord.h"

#include <QtTest>

namespace {

// The field separator of a record line; separatorBytes turns it into a single byte.
const QString Lozenge = QStringLiteral("\u25CA");

// Brings a comparison result down to -1, 0 or 1, so results of any size from ScoreLines::compare
// and QString::compare can be checked for equality.
int sign(int value)
{
    // Each comparison gives 0 or 1: for 5 it is 1 - 0 = 1, for -3 it is 0 - 1 = -1.
    return (value > 0) - (value < 0);
}

// How the start keys of two texts order: -1, 0 or 1.
int keyOrder(QByteArrayView a, QByteArrayView b)
{
    const ScoreLines::TextStart x = ScoreLines::textStart(a);
    const ScoreLines::TextStart y = ScoreLines::textStart(b);
    // Only operator< of TextStart is used: when neither is below the other, the keys count as
    // equal.
    return x < y ? -1 : y < x ? 1 : 0;
}

// Collects each line's undecoded bytes as owned arrays, a list QCOMPARE can compare and print.
QList<QByteArray> bytesOf(const ScoreLines &lines)
{
    QList<QByteArray> out;
    for (qsizetype i = 0; i < lines.size(); ++i)
        out << lines.bytesAt(i).toByteArray();
    return out;
}

} // namespace

// The loaded score lines: the file's Mac Roman bytes kept as they are, cut
// into lines at CR, LF and CR LF, decoded when a line is asked for.
class TestScoreLines : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a file with the records after its first line; the first line, "H" here, is
    // the header.
    void linesOfAFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("records");
        const QList<QByteArray> ab{"a", "b"};
        QTest::newRow("CR") << QByteArray("H\ra\rb\r") << ab;
        QTest::newRow("LF") << QByteArray("H\na\nb\n") << ab;
        QTest::newRow("CR LF") << QByteArray("H\r\na\r\nb\r\n") << ab;
        QTest::newRow("mixed") << QByteArray("H\r\na\nb\r") << ab;
        QTest::newRow("no last line end") << QByteArray("H\ra\rb") << ab;
        // LF followed by CR is not one line end but two, giving an empty line between "a" and "b";
        // only CR then LF joins.
        QTest::newRow("LF then CR: two line ends") << QByteArray("H\ra\n\rb") << QList<QByteArray>{"a", "", "b"};
        // Three CRs close the header and two empty lines; the last CR opens no further line.
        QTest::newRow("empty lines") << QByteArray("H\r\r\r") << QList<QByteArray>{"", ""};
        QTest::newRow("header only") << QByteArray("H\r") << QList<QByteArray>{};
        QTest::newRow("header only, CR LF") << QByteArray("H\r\n") << QList<QByteArray>{};
        QTest::newRow("header without line end") << QByteArray("H") << QList<QByteArray>{};
        QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
        // A lone CR is an empty header with no records after it.
        QTest::newRow("line end alone") << QByteArray("\r") << QList<QByteArray>{};
    }
    void linesOfAFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, records);
        // As the score file's own reader cuts them.
        const QList<QByteArrayView> split = orvantor::splitLines(file);
        // splitLines keeps the header as its first piece, so the records are every piece but that
        // one; max keeps the count at 0 should split give no pieces at all.
        QCOMPARE(records.size(), std::max<qsizetype>(split.size() - 1, 0));
        for (qsizetype i = 0; i < records.size(); ++i)
            QCOMPARE(split.at(i + 1).toByteArray(), records.at(i));

        // Dropped leaves the header out, so line i is record i.
        const ScoreLines dropped = ScoreLines::fromFile(file, ScoreLines::FirstLine::Dropped);
        QCOMPARE(bytesOf(dropped), records);
        // EmptyPlace keeps an empty line at index 0 where the header was, so record i is at i + 1;
        // the header's own bytes are not kept.
        const ScoreLines kept = ScoreLines::fromFile(file, ScoreLines::FirstLine::EmptyPlace);
        QCOMPARE(bytesOf(kept), QList<QByteArray>{QByteArray()} + records);
        QCOMPARE(kept.first(), QString());
    }

    void linesAreDecodedFromMacRoman()
    {
        // Bytes above 127 are Mac Roman and are decoded only when a line is read; the expected
        // texts below give the characters. The last line has no line end.
        const ScoreLines lines = ScoreLines::fromFile("H\r1\xD7Ren\x8E\xD7\r\xA5\xA5", ScoreLines::FirstLine::EmptyPlace);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1), QStringLiteral("1") + Lozenge + QStringLiteral("Ren\u00E9") + Lozenge);
        QCOMPARE(lines[2], QStringLiteral("\u2022\u2022"));
        QCOMPARE(lines.last(), lines.at(2));
        // toStringList decodes every line, with the empty header place first.
        QCOMPARE(lines.toStringList(), (QStringList{QString(), lines.at(1), lines.at(2)}));
        QStringList walked;
        // A range-for over ScoreLines yields the decoded lines in index order.
        for (const QString &line : lines)
            walked << line;
        QCOMPARE(walked, lines.toStringList());
        // One text used again for every line.
        QString text = QStringLiteral("something longer than a line");
        // decodeLine replaces the whole content of the given text, so nothing of a longer leftover
        // may remain.
        lines.decodeLine(1, text);
        QCOMPARE(text, lines.at(1));
        // Decoding the empty header place leaves the reused text empty, not unchanged.
        lines.decodeLine(0, text);
        QVERIFY(text.isEmpty());
    }

    // A line added after a file's lines is one line of its own, whatever
    // line end the file's last line has or lacks.
    void appendAfterAFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("closed by CR") << QByteArray("H\ra\r") << QStringList{"", "a", "new"};
        QTest::newRow("closed by CR LF") << QByteArray("H\ra\r\n") << QStringList{"", "a", "new"};
        QTest::newRow("open last line") << QByteArray("H\ra") << QStringList{"", "a", "new"};
        // Nothing follows the header, so the new line comes straight after the empty place.
        QTest::newRow("header only") << QByteArray("H\r") << QStringList{"", "new"};
        QTest::newRow("header without line end") << QByteArray("H") << QStringList{"", "new"};
        QTest::newRow("empty file") << QByteArray() << QStringList{"", "new"};
    }
    void appendAfterAFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        ScoreLines lines = ScoreLines::fromFile(file, ScoreLines::FirstLine::EmptyPlace);
        // Were the text joined to an open last line, "a" would read "anew"; append always starts a
        // line of its own.
        lines.append(QStringLiteral("new"));
        QCOMPARE(lines.toStringList(), expected);
        // appendBytes adds bytes already in Mac Roman as a line, read back decoded like the
        // others.
        lines.appendBytes("more");
        QCOMPARE(lines.toStringList(), expected + QStringList{"more"});
    }

    void builtFromTexts()
    {
        ScoreLines lines{QString(), QStringLiteral("Zo\u00EB"), QStringLiteral("\u0141ukasz")};
        // What Mac Roman cannot hold is "?", as in the file.
        QCOMPARE(lines.toStringList(), (QStringList{"", "Zo\u00EB", "?ukasz"}));
        // bytesAt gives the encoded bytes, one byte for each of the three characters.
        QCOMPARE(lines.bytesAt(1).toByteArray(), QByteArray("Zo\x91"));
        QCOMPARE(ScoreLines(QStringList{"a", "b"}).toStringList(), (QStringList{"a", "b"}));
        // A text that ends with a line end of its own keeps it.
        lines.append(QStringLiteral("cut\r"));
        lines.append(QStringLiteral("cut\n"));
        // An empty text still adds a line.
        lines.append(QString());
        QCOMPARE(lines.toStringList().mid(3), (QStringList{"cut\r", "cut\n", ""}));

        // clear leaves no lines at all, not even an empty place, and lines can be added again
        // afterwards.
        lines.clear();
        QVERIFY(lines.isEmpty());
        QCOMPARE(lines.size(), 0);
        lines.append(QStringLiteral("x"));
        QCOMPARE(lines.toStringList(), QStringList{"x"});
        QVERIFY(ScoreLines().isEmpty());
        // One empty text is one line, so isEmpty is about the count of lines, not their content.
        QVERIFY(ScoreLines{QString()}.size() == 1);
    }

    void equalLinesCompareEqual()
    {
        const ScoreLines cr = ScoreLines::fromFile("H\ra\rb\r", ScoreLines::FirstLine::EmptyPlace);
        // Other line ends, another header: the same lines.
        QVERIFY(cr == ScoreLines::fromFile("Other\r\na\nb", ScoreLines::FirstLine::EmptyPlace));
        // Equality goes line by line on content, whether the lines come from a file or from texts.
        QVERIFY(cr == (ScoreLines{QString(), QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(cr != (ScoreLines{QString(), QStringLiteral("a")}));
        QVERIFY(cr != (ScoreLines{QString(), QStringLiteral("a"), QStringLiteral("c")}));
        ScoreLines copy = cr;
        copy.append(QStringLiteral("c"));
        QCOMPARE(cr.size(), 3); // the copy changes alone
        QVERIFY(copy != cr);
    }

    // Copies share a generation; lines changed or made anew get another.
    void generations()
    {
        const ScoreLines lines{QStringLiteral("a"), QStringLiteral("b")};
        ScoreLines copy = lines;
        QCOMPARE(copy.generation(), lines.generation());
        copy.append(QStringLiteral("c"));
        QVERIFY(copy.generation() != lines.generation());
        // Kept to show that clear moves to a generation new again, not back to the original's.
        const quint64 appended = copy.generation();
        copy.clear();
        QVERIFY(copy.generation() != appended && copy.generation() != lines.generation());
        // Equal contents made apart still get distinct generations, so a generation marks one set
        // of lines and its copies, not a content.
        const ScoreLines same{QStringLiteral("a"), QStringLiteral("b")};
        QVERIFY(same.generation() != lines.generation());
        // Each fromFile call, even of the same bytes, starts a generation of its own.
        QVERIFY(ScoreLines::fromFile("h\ra\r", ScoreLines::FirstLine::EmptyPlace).generation()
                != ScoreLines::fromFile("h\ra\r", ScoreLines::FirstLine::EmptyPlace).generation());
    }

    void separatorBytes()
    {
        // A separator becomes the bytes it has in Mac Roman; ", " stays two ASCII bytes.
        QCOMPARE(ScoreLines::separatorBytes(Lozenge), QByteArray("\xD7"));
        QCOMPARE(ScoreLines::separatorBytes(u", "), QByteArray(", "));
        // An empty separator gives empty bytes.
        QVERIFY(ScoreLines::separatorBytes(QString()).isEmpty());
        // No line can hold it.
        QVERIFY(ScoreLines::separatorBytes(u"\u0141").isEmpty());
        // One character Mac Roman lacks empties the whole separator, even with "x" before it,
        // unlike line text, where such a character becomes "?".
        QVERIFY(ScoreLines::separatorBytes(u"x\u0141").isEmpty());
    }

    // A field read from a line's bytes is the field of the decoded line.
    void fieldsFromBytesMatchTheText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("separator");
        // Six fields, as a record line holds them.
        const QString record = QStringLiteral("12") + Lozenge + QStringLiteral("Ren\u00E9") + Lozenge
                               + QStringLiteral("3") + Lozenge + QStringLiteral("1/2/26 9:00 AM") + Lozenge
                               + QStringLiteral("8/10") + Lozenge + QStringLiteral("95000");
        QTest::newRow("record") << record << Lozenge;
        QTest::newRow("fields missing") << QStringLiteral("7") + Lozenge + QStringLiteral("Ann") << Lozenge;
        QTest::newRow("empty line") << QString() << Lozenge;
        QTest::newRow("no separator") << record << QString();
        // No line can hold this separator, so the text never contains it, and the empty byte
        // separator must give the same fields.
        QTest::newRow("separator Mac Roman cannot hold") << record << QStringLiteral("1\u0141");
        // A two-byte separator; the first field keeps its leading blank, as " 5".
        QTest::newRow("two-character separator") << QStringLiteral(" 5, Ann, 3, x, 1/2, 9") << QStringLiteral(", ");
        // leadingIndex must clamp a number past 64 bits alike from bytes and from text.
        QTest::newRow("index beyond 64 bits") << QStringLiteral("-99999999999999999999") + Lozenge << Lozenge;
        // Leading blanks and a plus sign are skipped alike, and reading stops at "x".
        QTest::newRow("blanks and a sign") << QStringLiteral(" \t+42x") + Lozenge << Lozenge;
    }
    void fieldsFromBytesMatchTheText()
    {
        QFETCH(QString, line);
        QFETCH(QString, separator);
        const ScoreLines lines{line};
        const QByteArray separatorBytes = ScoreLines::separatorBytes(separator);
        // n runs from 0, which names no field, through 7, past the six a record has, so numbers
        // out of range are checked too.
        for (int n = 0; n <= 7; ++n) {
            QString decoded;
            // The byte field is decoded so it can be set against the text field of the same
            // number.
            ScoreLines::decode(ScoreRecord::field(lines.bytesAt(0), separatorBytes, n), decoded);
            QCOMPARE(decoded, ScoreRecord::field(line, separator, n).toString());
        }
        // All six in one pass, the same.
        const std::array<QStringView, 6> fields = ScoreRecord::fields(line, separator);
        const std::array<QByteArrayView, 6> fieldBytes = ScoreRecord::fields(lines.bytesAt(0), separatorBytes);
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(fields[size_t(n - 1)].toString(), ScoreRecord::field(line, separator, n).toString());
            QCOMPARE(fieldBytes[size_t(n - 1)], ScoreRecord::field(lines.bytesAt(0), separatorBytes, n));
        }
        // The index read from the first field of the bytes equals the one read from the text.
        QCOMPARE(ScoreRecord::leadingIndex(ScoreRecord::field(lines.bytesAt(0), separatorBytes, 1)),
                 ScoreRecord::leadingIndex(ScoreRecord::field(line, separator, 1)));
    }

    // Looked for in the bytes, letter case ignored, a text is found exactly
    // where QString finds it in the decoded bytes: every character Mac Roman
    // holds against every other, and longer texts.
    void caseBlindTextFindsWhatQStringFinds()
    {
        // Every byte value once, in order, so decoded position n is the character of byte n.
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QString decoded;
        ScoreLines::decode(all, decoded);
        // Each byte decodes to exactly one UTF-16 unit, which the slicing below relies on.
        QCOMPARE(decoded.size(), 256);
        int found = 0;
        for (int n = 0; n < 256; ++n) {
            // A one-character text for byte n, looked for in each one-byte haystack; QString's own
            // case-insensitive contains gives the expected answer.
            const ScoreLines::CaseBlindText text(QStringView(decoded).sliced(n, 1));
            for (int h = 0; h < 256; ++h) {
                const bool expected = QStringView(decoded).sliced(h, 1).contains(
                    QStringView(decoded).sliced(n, 1), Qt::CaseInsensitive);
                // A failure message names the text's byte and the haystack's byte.
                QVERIFY2(text.isIn(all.mid(h, 1)) == expected, qPrintable(QStringLiteral("%1 in %2").arg(n).arg(h)));
                found += expected ? 1 : 0;
            }
        }
        // Each byte finding itself gives exactly 256, so more shows that some pairs of distinct
        // bytes match across letter case.
        QVERIFY(found > 256); // letters of two cases find each other
    }

    // Compared in the bytes, texts come in the order QString gives the
    // texts they decode to, letter case ignored and as written: every
    // character Mac Roman holds against every other. A character's start
    // key orders as letter case ignored first, then as written.
    void bytesCompareAsTheirTexts()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QString decoded;
        ScoreLines::decode(all, decoded);
        int foldedTogether = 0;
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                const QStringView x = QStringView(decoded).sliced(a, 1);
                const QStringView y = QStringView(decoded).sliced(b, 1);
                // folded and written are QString's orders without and with letter case, which
                // compare and the keys must give back.
                const int folded = sign(x.compare(y, Qt::CaseInsensitive));
                const int written = sign(x.compare(y, Qt::CaseSensitive));
                const QByteArray pair = QByteArray::number(a) + " " + QByteArray::number(b);
                QVERIFY2(sign(ScoreLines::compare(all.mid(a, 1), all.mid(b, 1), Qt::CaseInsensitive)) == folded,
                         pair.constData());
                QVERIFY2(sign(ScoreLines::compare(all.mid(a, 1), all.mid(b, 1), Qt::CaseSensitive)) == written,
                         pair.constData());
                // Start keys sort without letter case first and fall back on the written order, so
                // letters that differ only in case still get distinct, ordered keys.
                QVERIFY2(keyOrder(all.mid(a, 1), all.mid(b, 1)) == (folded != 0 ? folded : written), pair.constData());
                foldedTogether += a != b && folded == 0 ? 1 : 0;
            }
        }
        // At least one pair of distinct bytes is equal without case, so the fallback on the
        // written order is exercised.
        QVERIFY(foldedTogether > 0); // letters of two cases
    }

    void longerBytesCompareAsTheirTexts_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("a start of the other") << "Ann" << "Anna";
        QTest::newRow("letter case only") << "ann" << "Ann";
        // "aB" and "Ab" are equal without case; as written, "a" against "A" decides at the first
        // character.
        QTest::newRow("letter case first, then a letter") << "aB" << "Ab";
        QTest::newRow("beyond ASCII") << "\u00C9mile" << "\u00E9mile";
        QTest::newRow("beyond ASCII, then ASCII") << "\u00C9milE" << "\u00E9mile";
        QTest::newRow("equal") << "Zo\u00EB" << "Zo\u00EB";
        QTest::newRow("empty") << "" << "a";
        // Texts compare character by character, not as numbers: "1" comes before "8".
        QTest::newRow("digits") << "10/10" << "8/10";
        // The lowest character still comes after the end of a text.
        QTest::newRow("a NUL after the end") << "ab" << QStringLiteral("ab") + QChar(0);
        // Keys hold fifteen characters.
        QTest::newRow("the fifteenth character") << "abcdefghijklmno" << "abcdefghijklmnp";
        QTest::newRow("letter case in the fifteenth") << "abcdefghijklmnO" << "abcdefghijklmno";
        QTest::newRow("fifteen and more") << "abcdefghijklmno" << "abcdefghijklmno ";
        QTest::newRow("beyond the fifteenth") << "abcdefghijklmnoX" << "ABCDEFGHIJKLMNOy";
        // The first fifteen characters differ only in case, so without case the order is decided
        // past the key, by "b" against "a".
        QTest::newRow("letter case before, a letter beyond") << "Aaaaaaaaaaaaaaab" << "aaaaaaaaaaaaaaaa";
        QTest::newRow("equal and long") << "abcdefghijklmnopq" << "abcdefghijklmnopq";
    }
    void longerBytesCompareAsTheirTexts()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        // Both texts are encoded, so the bytes compared are those a file would hold.
        const ScoreLines lines{a, b};
        // Each pair is checked in both orders, so a result and its reverse are both seen.
        for (const bool swapped : {false, true}) {
            const QByteArrayView x = lines.bytesAt(swapped ? 1 : 0);
            const QByteArrayView y = lines.bytesAt(swapped ? 0 : 1);
            const QString textX = lines.at(swapped ? 1 : 0);
            const QString textY = lines.at(swapped ? 0 : 1);
            const int folded = sign(textX.compare(textY, Qt::CaseInsensitive));
            const int written = sign(textX.compare(textY, Qt::CaseSensitive));
            QCOMPARE(sign(ScoreLines::compare(x, y, Qt::CaseInsensitive)), folded);
            QCOMPARE(sign(ScoreLines::compare(x, y, Qt::CaseSensitive)), written);
            // Keys never order the other way; they are equal for the same
            // short text, and for long ones that start alike.
            const int keys = keyOrder(x, y);
            // Equal keys leave the order undecided; only unequal keys must agree with QString.
            if (keys != 0)
                QCOMPARE(keys, folded != 0 ? folded : written);
            // The number of characters a key holds, fifteen by the rows above.
            const qsizetype n = ScoreLines::StartLength;
            const bool longX = textX.size() > n;
            const bool longY = textY.size() > n;
            const bool startAlike = textX.left(n).compare(textY.left(n), Qt::CaseInsensitive) == 0;
            // Keys are equal when both texts are longer than a key and their first n characters
            // match without case, never when only one is longer, and for two short texts only when
            // they are equal as written. For example, "abcdefghijklmno" is 15 long and its copy
            // with a blank is 16, so their keys differ.
            QCOMPARE(keys == 0, longX || longY ? longX && longY && startAlike : textX == textY);
        }
    }

    void caseBlindTextInLongerBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("haystack");
        QTest::newRow("other case") << "RED" << "Team red";
        QTest::newRow("beyond ASCII") << "ZO\u00CB" << "Zo\u00EB";
        QTest::newRow("at the very end") << "tail" << "xxxxxxxxTAIL";
        // The text runs past the end of the bytes, so it is not found.
        QTest::newRow("cut off at the end") << "tails" << "xxxxxxxxTAIL";
        // A partial match "aa" at the start must not hide the match that begins later.
        QTest::newRow("a false start first") << "aab" << "aaaab";
        // The first "A" is followed by "x"; only the later "aB" matches.
        QTest::newRow("both cases, the second one matching") << "ab" << "xAxaB";
        QTest::newRow("a digit") << "7" << "Student 17";
        QTest::newRow("not there") << "bob" << "Bo b";
        QTest::newRow("empty text") << "" << "Ann";
        QTest::newRow("empty bytes") << "a" << "";
        // Encoded, this text would turn into "?", yet it must not be found in the "?" of the
        // bytes, since the decoded line does not contain it.
        QTest::newRow("a character Mac Roman cannot hold") << "\u0141" << "?ukasz";
        QTest::newRow("the unheld character's stand-in") << "?u" << "?ukasz";
    }
    void caseBlindTextInLongerBytes()
    {
        QFETCH(QString, text);
        QFETCH(QString, haystack);
        const ScoreLines lines{haystack};
        // QString's contains on the decoded line is the expected answer.
        QCOMPARE(ScoreLines::CaseBlindText(text).isIn(lines.bytesAt(0)),
                 lines.at(0).contains(text, Qt::CaseInsensitive));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestScoreLines)
#include "tst_scorelines.moc"
