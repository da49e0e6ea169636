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
        QTest::newRow("ASCII and CR") << QByteArray("Ann 8/10\r") << QStringLiteral("Ann 8/10\r");
        QTest::newRow("lozenge") << QByteArray("\xD7") << QStringLiteral("\u25CA");
        QTest::newRow("letters") << QByteArray("Ren\x8E Zo\x91 \x80") << QStringLiteral("Ren\u00E9 Zo\u00EB \u00C4");
        QTest::newRow("o slash of the creator code") << QByteArray("\xBFntz") << QStringLiteral("\u00F8ntz");
        QTest::newRow("micro of the companion's code") << QByteArray("\xB5qkw") << QStringLiteral("\u00B5qkw");
    }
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
        QCOMPARE(text.size(), 256);
        QCOMPARE(MacRoman::encode(text), all);
        const QString viaIconv = MacRoman::detail::iconvDecode(all);
        QCOMPARE(viaIconv.size(), 256);
        QCOMPARE(MacRoman::detail::iconvEncode(viaIconv), all);
        // The two codecs read two bytes differently: 0xC6 as the increment
        // sign or the Greek delta, 0xF0 as one of two private-use characters.
        for (int i = 0; i < 256; ++i) {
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
        QTest::newRow("beyond the BMP") << QStringLiteral("x\U0001D11Ey") << QByteArray("x?y");
    }
    void unmappableBecomesQuestionMark()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(MacRoman::encode(text), bytes);
        QCOMPARE(MacRoman::detail::iconvEncode(text), bytes);
    }

    void typeAndCreatorAsAttributes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        QVERIFY(!FileTypes::setTypeAndCreator(path, FileTypes::Preferences));
        QVERIFY(!FileTypes::typeAndCreator(path));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("content");
        }
        if (!FileTypes::setTypeAndCreator(path, FileTypes::Preferences)) {
            QCOMPARE(errno, ENOTSUP);
            QSKIP("no user extended attributes on this file system");
        }
        QCOMPARE(FileTypes::typeAndCreator(path), std::optional(FileTypes::Preferences));
        char raw[8];
        const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), "user.orvantor.creator", raw, sizeof raw);
        QCOMPARE(QByteArray(raw, int(n)), QByteArray("\xBFntz"));
        QVERIFY(FileTypes::setTypeAndCreator(path, FileTypes::QuorvelantrixaApp));
        QCOMPARE(FileTypes::typeAndCreator(path), std::optional(FileTypes::QuorvelantrixaApp));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("content"));
    }
};

QTEST_APPLESS_MAIN(TestMacRoman)
#include "tst_macroman.moc"
