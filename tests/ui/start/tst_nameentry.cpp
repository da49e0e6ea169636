/*
 * Checks how NameEntry cleans a typed player name against a table of cases: kept removes the
 * record separator, CR, LF, tab and other C0 and C1 control characters while keeping letters
 * beyond ASCII, and dropsAny says whether anything was removed. Any non-empty kept name must come
 * back unchanged from orvantor::recordName. init sets the separator before each case, and cleanup
 * restores the globals afterwards.
 */
#include "TestSupport.h"

#include "app/ScoreFile.h"
#include "ui/start/NameEntry.h"

#include <QtTest>

class TestNameEntry : public QObject
{
    Q_OBJECT

private slots:
    void init() { Globals::specialChar = QStringLiteral("\u25CA"); }
    void cleanup() { Globals::resetToInitialState(); }

    void keepsWhatARecordCanHold_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << "Mia Holt" << "Mia Holt";
        QTest::newRow("letters beyond ASCII") << "Zoë Öberg-Ñúñez" << "Zoë Öberg-Ñúñez";
        // Every separator is dropped, wherever it sits, so the four of them leave "Mia".
        QTest::newRow("separator") << "\u25CAMi\u25CA\u25CAa\u25CA" << "Mia";
        QTest::newRow("CR LF") << "Mia\r\nHolt" << "MiaHolt";
        QTest::newRow("lone LF and CR") << "Mia\nHolt\r" << "MiaHolt";
        QTest::newRow("tab") << "\tMia\tHolt" << "MiaHolt";
        QTest::newRow("bell, escape, delete") << "M\u0007i\u001Ba\u007F" << "Mia";
        QTest::newRow("C1 controls") << "Mia\u0085Holt\u009F" << "MiaHolt";
        QTest::newRow("nothing left") << "\r\n\t\u25CA" << "";
        QTest::newRow("empty") << "" << "";
    }
    void keepsWhatARecordCanHold()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(NameEntry::kept(typed), kept);
        // dropsAny is true exactly when cleaning changed the text. For example, "Mia\r\nHolt"
        // gives true and "Mia Holt" gives false.
        QCOMPARE(NameEntry::dropsAny(typed), typed != kept);
        // What the field keeps is what the record holds.
        if (!kept.isEmpty())
            QCOMPARE(orvantor::recordName(kept), kept);
    }
};

QTEST_APPLESS_MAIN(TestNameEntry)
#include "tst_nameentry.moc"
