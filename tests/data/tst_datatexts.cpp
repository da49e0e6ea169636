/*
 * Tests the built-in data texts that DataTextStore::text returns by label. It checks each table's
 * line and field layout, that non-ASCII characters come back intact, that unknown or empty labels
 * read as empty, that an override hides the built-in text until it is cleared, and that any read
 * opens the store until close is called. QtTest calls cleanup after every test function, so an
 * override set in one test cannot reach the next.
 */
#include "TestSupport.h"
#include "data/DataTextStore.h"

#include <QFile>
#include <QtTest>

// The built-in texts as stored, before any loading.
class TestDataTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DataTextStore::clearTextOverrides(); }

    void lineBreaks_data()
    {
        // Each row names a stored text, how many data lines it holds, and whether its last line is
        // also ended by a break.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("dataLines");
        QTest::addColumn<bool>("endsWithBreak");
        QTest::newRow("element table") << "GeneralDat" << 118 << true;
        QTest::newRow("configuration table") << "eConfigDat" << 118 << false;
        QTest::newRow("British names") << "BritishDat" << 118 << true;
        QTest::newRow("French names") << "FrancaisDat" << 118 << true;
        QTest::newRow("Swedish names") << "SvenskDat" << 118 << true;
        QTest::newRow("German-named list") << "DeutschDat" << 118 << true;
        QTest::newRow("basic covalent") << "commonCovalentDat" << 13 << false;
        QTest::newRow("difficult covalent") << "anyCovalentDat" << 27 << false;
        QTest::newRow("positive ions") << "positiveIonDat" << 33 << true;
        QTest::newRow("negative ions") << "negativeIonDat" << 36 << true;
        QTest::newRow("acids") << "acidsDat" << 15 << false;
        QTest::newRow("journeyman ions") << "journeymanIonDat" << 29 << false;
    }
    void lineBreaks()
    {
        QFETCH(QString, label);
        QFETCH(int, dataLines);
        QFETCH(bool, endsWithBreak);
        const QString text = DataTextStore::text(label);
        QVERIFY(!text.isEmpty());
        QVERIFY2(!text.contains(u'\n'), "a line feed in the text");
        QCOMPARE(text.endsWith(u'\r'), endsWithBreak);
        // Only CR breaks lines. With a final break, 118 lines carry 118 CRs; without one, as in
        // eConfigDat, the last line has none, which gives 117.
        QCOMPARE(int(text.count(u'\r')), endsWithBreak ? dataLines : dataLines - 1);
        // No empty line and no blank at either end of a line or field.
        QStringList lines = text.split(u'\r');
        // A final CR leaves an empty last piece after split. It is dropped so that only a true
        // empty line fails the check below.
        if (endsWithBreak)
            lines.removeLast();
        for (const QString &line : std::as_const(lines)) {
            QVERIFY2(!line.isEmpty(), qPrintable(label));
            // Fields are separated by tabs, and each field must already equal its trimmed form.
            for (const QString &field : line.split(u'\t'))
                QVERIFY2(field == field.trimmed(), qPrintable(line));
        }
    }

    void storedAsUtf8()
    {
        QVERIFY(DataTextStore::text(QStringLiteral("eConfigDat")).contains(u"±4,2"));
        QVERIFY(DataTextStore::text(QStringLiteral("FrancaisDat")).startsWith(u"hydrogène\rhélium\r"));
        QVERIFY(DataTextStore::text(QStringLiteral("SvenskDat")).startsWith(u"väte\r"));
    }

    void missingLabelReadsEmpty()
    {
        QVERIFY(DataTextStore::text(QStringLiteral("noSuchDat")).isEmpty());
        QVERIFY(DataTextStore::text(QString()).isEmpty());
    }

    void overrideReplacesAndClears()
    {
        const QString builtIn = DataTextStore::text(QStringLiteral("acidsDat"));
        DataTextStore::setTextOverride(QStringLiteral("acidsDat"), QStringLiteral("HX\tx acid"));
        QCOMPARE(DataTextStore::text(QStringLiteral("acidsDat")), QStringLiteral("HX\tx acid"));
        // Closing the store keeps the override. Only clearTextOverrides brings the built-in text
        // back.
        DataTextStore::close();
        QCOMPARE(DataTextStore::text(QStringLiteral("acidsDat")), QStringLiteral("HX\tx acid"));
        DataTextStore::clearTextOverrides();
        QCOMPARE(DataTextStore::text(QStringLiteral("acidsDat")), builtIn);
    }

    void openUntilClosed()
    {
        DataTextStore::close();
        QVERIFY(!DataTextStore::isOpen());
        // The result is ignored; the call is made only because any read opens the store.
        DataTextStore::text(QStringLiteral("GeneralDat"));
        QVERIFY(DataTextStore::isOpen());
        DataTextStore::close();
        QVERIFY(!DataTextStore::isOpen());
    }

    // Runs last: takes the compiled-in texts away, as when a static library's
    // resource initialiser never ran, and expects the store to register them.
    void registersResourcesWhenMissing()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/datatexts/GeneralDat")));
        const QString before = DataTextStore::text(QStringLiteral("GeneralDat"));
        // After this the resource path must be gone, and the next read must return the same text
        // and make the path exist again.
        Q_CLEANUP_RESOURCE(datatexts);
        QVERIFY(!QFile::exists(QStringLiteral(":/datatexts/GeneralDat")));
        QCOMPARE(DataTextStore::text(QStringLiteral("GeneralDat")), before);
        QVERIFY(QFile::exists(QStringLiteral(":/datatexts/GeneralDat")));
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestDataTexts)
#include "tst_datatexts.moc"
