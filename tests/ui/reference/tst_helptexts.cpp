#include "TestSupport.h"

#include "app/ScoreFile.h"
#include "ui/reference/HelpTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    // The "Use" answer quotes the large-file warning word for word, as the
    // program shows it when the score file holds more than 9000 records.
    void useQuotesTheLargeFileWarning()
    {
        TestSupport::GlobalsGuard globals;
        Globals::specialChar = QStringLiteral("\u25CA");
        const QString path = orvantor::scoreFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QByteArray bytes = orvantor::ScoreFileHeader.toLatin1() + '\r';
        for (int i = 1; i <= orvantor::LargeScoreFileRecords + 1; ++i)
            bytes += QByteArray::number(i) + "\xD7" "Ann\xD7" "1\xD7" "1/2/06 9:00 AM\xD7" "8/10\xD7" "95000\r";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        TestSupport::MessageRecorder messages;
        orvantor::loadScores();
        QVERIFY(QFile::remove(path));
        QCOMPARE(messages.texts.size(), 1);
        // The answer quotes the warning's first paragraph.
        const QString warning = messages.texts.first().section(QStringLiteral("\n\n"), 0, 0);
        QVERIFY(warning.startsWith(QStringLiteral("The score file is getting")));
        QVERIFY2(help::use().contains(u'"' + warning + u'"'), qPrintable(warning));
    }
};

QTEST_APPLESS_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
