/*
 * Checks how returnOSversion turns an optional raw version reply into a version number, that the
 * running system passes checkOSversion without any message, and the exact wording of the
 * old-system message. The table test passes replies directly to the one-argument overload.
 * thisSystemPasses calls the no-argument forms, which depend on the host.
 */
#include "TestSupport.h"

#include "app/VantorelBasics.h"

#include <QtTest>
#include <optional>

// Lets std::optional<qint32> serve as a data column, with an empty optional standing for a failed
// query.
Q_DECLARE_METATYPE(std::optional<qint32>)

class TestVantorelBasics : public QObject
{
    Q_OBJECT

private slots:
    void returnOSversion_data()
    {
        QTest::addColumn<std::optional<qint32>>("reply");
        QTest::addColumn<double>("expected");
        // The rows pin the boundaries. A failed, zero or negative reply, and anything below
        // 0x0800, gives 7.0. Above that the result follows the reply's hex digits, so 0x091F stays
        // 9.0 while 0x0920 gives 9.2. Every reply from 0x1040 up to the largest qint32 gives 10.4.
        QTest::newRow("query failed") << std::optional<qint32>() << 7.0;
        QTest::newRow("0") << std::optional<qint32>(0) << 7.0;
        QTest::newRow("negative") << std::optional<qint32>(-1) << 7.0;
        QTest::newRow("0x0755") << std::optional<qint32>(0x0755) << 7.0;
        QTest::newRow("0x07FF") << std::optional<qint32>(0x07FF) << 7.0;
        QTest::newRow("0x0800") << std::optional<qint32>(0x0800) << 8.0;
        QTest::newRow("0x0850") << std::optional<qint32>(0x0850) << 8.5;
        QTest::newRow("0x0900") << std::optional<qint32>(0x0900) << 9.0;
        QTest::newRow("0x091F") << std::optional<qint32>(0x091F) << 9.0;
        QTest::newRow("0x0920") << std::optional<qint32>(0x0920) << 9.2;
        QTest::newRow("0x0922") << std::optional<qint32>(0x0922) << 9.2;
        QTest::newRow("0x1000") << std::optional<qint32>(0x1000) << 10.0;
        QTest::newRow("0x1010") << std::optional<qint32>(0x1010) << 10.1;
        QTest::newRow("0x1020") << std::optional<qint32>(0x1020) << 10.2;
        QTest::newRow("0x1028") << std::optional<qint32>(0x1028) << 10.2;
        QTest::newRow("0x1030") << std::optional<qint32>(0x1030) << 10.3;
        QTest::newRow("0x1039") << std::optional<qint32>(0x1039) << 10.3;
        QTest::newRow("0x1040") << std::optional<qint32>(0x1040) << 10.4;
        QTest::newRow("0x1070") << std::optional<qint32>(0x1070) << 10.4;
        QTest::newRow("largest") << std::optional<qint32>(0x7FFFFFFF) << 10.4;
    }
    void returnOSversion()
    {
        QFETCH(std::optional<qint32>, reply);
        QFETCH(double, expected);
        // The very doubles of the table, not merely near them.
        QVERIFY(VantorelBasics::returnOSversion(reply) == expected);
    }

    void thisSystemPasses()
    {
        TestSupport::MessageRecorder messages;
        // The host must report at least 10.3. A false result from checkOSversion goes with no
        // message being shown.
        QVERIFY(VantorelBasics::returnOSversion() >= 10.3);
        QVERIFY(!VantorelBasics::checkOSversion());
        QVERIFY(messages.texts.isEmpty());
    }

    void messageText()
    {
        // Compared whole, so any change to the wording fails this test.
        QCOMPARE(VantorelBasics::oldSystemMessage(),
                 QStringLiteral("This version of Orvantor's Challengerequires Linux with Qt 6.4 or "
                                "later, and will not run on earlier versions of Linux.\n\nPlease visit "
                                "https://www.vantorel.example to download a version for your system."));
    }
};

QTEST_APPLESS_MAIN(TestVantorelBasics)
#include "tst_vantorelbasics.moc"
