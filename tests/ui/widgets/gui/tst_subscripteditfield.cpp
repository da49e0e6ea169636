#include "ui/widgets/gui/SubscriptEditField.h"

#include <QSignalSpy>
#include <QtTest>

// The formula field on its own: whatever brings digits in, they come out as
// subscript digits, and the field still serves Select All.
class TestSubscriptEditField : public QObject
{
    Q_OBJECT

private slots:
    void digitsSetByCodeTurnToo()
    {
        SubscriptEditField field;
        field.setText(QStringLiteral("Cr2O7"));
        QCOMPARE(field.text(), QStringLiteral("Cr\u2082O\u2087"));
        field.setText(QStringLiteral("Fe"));
        QCOMPARE(field.text(), QStringLiteral("Fe"));
    }

    // Listeners connected after the field see the converted text as their
    // last notice.
    void laterListenersEndWithTheConvertedText()
    {
        SubscriptEditField field;
        QStringList seen;
        connect(&field, &QLineEdit::textChanged, this, [&] { seen << field.text(); });
        field.insert(QStringLiteral("H2"));
        QCOMPARE(seen.last(), QStringLiteral("H\u2082"));
        QCOMPARE(field.cursorPosition(), 2);
    }

    void typedInTheMiddleKeepsTheCaret()
    {
        SubscriptEditField field;
        field.setText(QStringLiteral("SO"));
        field.setCursorPosition(2);
        QTest::keyClicks(&field, QStringLiteral("4"));
        field.setCursorPosition(1);
        QTest::keyClicks(&field, QStringLiteral("2"));
        QCOMPARE(field.text(), QStringLiteral("S\u2082O\u2084"));
        QCOMPARE(field.cursorPosition(), 2);
    }

    void servesSelectAll()
    {
        SubscriptEditField field;
        field.setText(QStringLiteral("NH4"));
        QVERIFY(field.menuAction(QStringLiteral("EditSelectAll")));
        QCOMPARE(field.selectedText(), QStringLiteral("NH\u2084"));
        QVERIFY(!field.menuAction(QStringLiteral("EditCopy")));
    }
};

QTEST_MAIN(TestSubscriptEditField)
#include "tst_subscripteditfield.moc"
