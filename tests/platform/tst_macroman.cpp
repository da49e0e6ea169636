/*
 * Tests the program's Mac Roman codec and its file type and creator attributes. Two encoders are
 * held to the same results: `MacRoman::decode`/`encode` and the
 * `detail::iconvDecode`/`iconvEncode` pair. Both must give the same sample strings, round-trip all
 * 256 bytes and turn characters with no byte into "?". The program's own codec alone is also
 * checked against a full byte-to-character table. The last test stores type and creator on a
 * temporary file, reads them back, checks the raw attribute and checks that the file's contents
 * are untouched.
 */
#include "platform/FileTypes.h"
#include "platform/MacRoman.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/xattr.h>

class TestMacRoman : public QObject
{
    Q_OBJECT

private:
    // Byte i sits at index i, so later loops can address a byte by its position in the decoded
    // string.
    static QByteArray everyByte()
    {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        return all;
    }

private slots:
    void samples_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The carriage return comes through as itself: the ASCII range is passed through with no
        // line-ending translation.
        QTest::newRow("ASCII and CR") << QByteArray("Ann 8/10\r") << QStringLiteral("Ann 8/10\r");
        QTest::newRow("lozenge") << QByteArray("\xD7") << QStringLiteral("\u25CA");
        QTest::newRow("letters") << QByteArray("Ren\x8E Zo\x91 \x80") << QStringLiteral("Ren\u00E9 Zo\u00EB \u00C4");
        QTest::newRow("o slash of the creator code") << QByteArray("\xBFntz") << QStringLiteral("\u00F8ntz");
        QTest::newRow("micro of the companion's code") << QByteArray("\xB5qkw") << QStringLiteral("\u00B5qkw");
    }
    // Each row is checked in both directions and with both codecs, so every row must be a pair
    // that round-trips exactly.
    void samples()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(MacRoman::decode(bytes), text);
        QCOMPARE(MacRoman::encode(text), bytes);
        QCOMPARE(MacRoman::detail::iconvDecode(bytes), text);
        QCOMPARE(MacRoman::detail::iconvEncode(text), bytes);
    }

    void everyByteRoundTrips()
    {
        const QByteArray all = everyByte();
        const QString text = MacRoman::decode(all);
        // A length of 256 means each byte decodes to exactly one UTF-16 unit, never to a surrogate
        // pair or to nothing.
        QCOMPARE(text.size(), 256);
        QCOMPARE(MacRoman::encode(text), all);
        const QString viaIconv = MacRoman::detail::iconvDecode(all);
        QCOMPARE(viaIconv.size(), 256);
        QCOMPARE(MacRoman::detail::iconvEncode(viaIconv), all);
        // The two codecs read two bytes differently: 0xC6 as the increment
        // sign or the Greek delta, 0xF0 as one of two private-use characters.
        for (int i = 0; i < 256; ++i) {
            // Only these two bytes are excluded; every other character must match between the
            // codecs.
            if (i != 0xC6 && i != 0xF0)
                QCOMPARE(viaIconv.at(i), text.at(i));
        }
    }

    void unmappableBecomesQuestionMark_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CJK") << QStringLiteral("a\u4E2Db") << QByteArray("a?b");
        QTest::newRow("narrow no-break space") << QStringLiteral("2:06\u202FPM") << QByteArray("2:06?PM");
        // U+1D11E takes two UTF-16 units yet gives a single "?", so the encoders replace whole
        // code points rather than code units.
        QTest::newRow("beyond the BMP") << QStringLiteral("x\U0001D11Ey") << QByteArray("x?y");
    }
    void unmappableBecomesQuestionMark()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(MacRoman::encode(text), bytes);
        QCOMPARE(MacRoman::detail::iconvEncode(text), bytes);
    }

    // The program's mapping, pinned: the character of every byte (ASCII and
    // its control bytes as themselves, then the 128 above), each read and
    // written back. Mac Roman tables differ at some of these bytes (0xDB
    // the currency sign or the euro, 0xBD omega or the ohm sign, 0xC6, 0xF0):
    // another codec is the same only if it gives exactly this.
    void everyBytePinned()
    {
        QString expected;
        // The low half maps to itself, control bytes included.
        for (int i = 0; i < 128; ++i)
            expected.append(QChar(i));
        expected += QStringLiteral(
            "\u00C4\u00C5\u00C7\u00C9\u00D1\u00D6\u00DC\u00E1"
            "\u00E0\u00E2\u00E4\u00E3\u00E5\u00E7\u00E9\u00E8"
            "\u00EA\u00EB\u00ED\u00EC\u00EE\u00EF\u00F1\u00F3"
            "\u00F2\u00F4\u00F6\u00F5\u00FA\u00F9\u00FB\u00FC"
            "\u2020\u00B0\u00A2\u00A3\u00A7\u2022\u00B6\u00DF"
            "\u00AE\u00A9\u2122\u00B4\u00A8\u2260\u00C6\u00D8"
            "\u221E\u00B1\u2264\u2265\u00A5\u00B5\u2202\u2211"
            "\u220F\u03C0\u222B\u00AA\u00BA\u03A9\u00E6\u00F8"
            "\u00BF\u00A1\u00AC\u221A\u0192\u2248\u2206\u00AB"
            "\u00BB\u2026\u00A0\u00C0\u00C3\u00D5\u0152\u0153"
            "\u2013\u2014\u201C\u201D\u2018\u2019\u00F7\u25CA"
            "\u00FF\u0178\u2044\u20AC\u2039\u203A\uFB01\uFB02"
            "\u2021\u00B7\u201A\u201E\u2030\u00C2\u00CA\u00C1"
            "\u00CB\u00C8\u00CD\u00CE\u00CF\u00CC\u00D3\u00D4"
            "\uF8FF\u00D2\u00DA\u00DB\u00D9\u0131\u02C6\u02DC"
            "\u00AF\u02D8\u02D9\u02DA\u00B8\u02DD\u02DB\u02C7");
        // A dropped or extra escape in the literal fails here, instead of shifting every later
        // byte and showing up as many mismatches.
        QCOMPARE(expected.size(), 256);
        QCOMPARE(MacRoman::decode(everyByte()), expected);
        // Encoding each character on its own checks the reverse mapping byte by byte. For example,
        // `expected[0xD7]`, U+25CA, must give the single byte 0xD7.
        for (int i = 0; i < 256; ++i)
            QCOMPARE(MacRoman::encode(expected.mid(i, 1)), QByteArray(1, char(i)));
    }

    // What the score file gets for characters that Mac Roman has no byte
    // for: "?", except a few invisible ones, which are left out.
    void withoutAByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Putting the character between "a" and "b" makes the result show whether it was replaced
        // ("a?b") or dropped ("ab").
        const auto between = [](char16_t c) { return QStringLiteral("a") + QChar(c) + QStringLiteral("b"); };
        QTest::newRow("currency sign") << between(u'\u00A4') << QByteArray("a?b");
        QTest::newRow("Greek capital delta") << between(u'\u0394') << QByteArray("a?b");
        QTest::newRow("ohm sign") << between(u'\u2126') << QByteArray("a?b");
        QTest::newRow("Greek small mu") << between(u'\u03BC') << QByteArray("a?b");
        QTest::newRow("another table's private use") << between(u'\uE01E') << QByteArray("a?b");
        QTest::newRow("C1 control") << between(u'\u0080') << QByteArray("a?b");
        QTest::newRow("replacement character") << between(u'\uFFFD') << QByteArray("a?b");
        QTest::newRow("lone surrogate") << between(u'\xDC00') << QByteArray("a?b");
        QTest::newRow("soft hyphen, left out") << between(u'\u00AD') << QByteArray("ab");
        QTest::newRow("zero width no-break space, left out") << between(u'\uFEFF') << QByteArray("ab");
    }
    // Only the program's own encoder is checked here; these rows are not required of the iconv
    // pair.
    void withoutAByte()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(MacRoman::encode(text), bytes);
    }

    void typeAndCreatorAsAttributes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        // While the file does not exist yet, setting fails with false and reading gives an empty
        // optional.
        QVERIFY(!FileTypes::setTypeAndCreator(path, FileTypes::Preferences));
        QVERIFY(!FileTypes::typeAndCreator(path));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("content");
        }
        // A failure on the existing file is accepted only when errno is ENOTSUP, and then the test
        // is skipped; any other errno fails the comparison.
        if (!FileTypes::setTypeAndCreator(path, FileTypes::Preferences)) {
            QCOMPARE(errno, ENOTSUP);
            QSKIP("no user extended attributes on this file system");
        }
        QCOMPARE(FileTypes::typeAndCreator(path), std::optional(FileTypes::Preferences));
        char raw[8];
        // The attribute is read by its name with `getxattr`, not through `FileTypes`, so the bytes
        // on disk are checked independently of the program's reader.
        const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), "user.orvantor.creator", raw, sizeof raw);
        QCOMPARE(QByteArray(raw, int(n)), QByteArray("\xBFntz"));
        // A second call with another value must replace the stored attributes, as the read that
        // follows shows.
        QVERIFY(FileTypes::setTypeAndCreator(path, FileTypes::QuorvelantrixaApp));
        QCOMPARE(FileTypes::typeAndCreator(path), std::optional(FileTypes::QuorvelantrixaApp));
        // Setting the attributes must leave the file's data as it was written.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("content"));
    }
};

// No application object is created, since none of these tests uses widgets or an event loop.
QTEST_APPLESS_MAIN(TestMacRoman)
#include "tst_macroman.moc"
