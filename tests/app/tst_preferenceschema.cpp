/*
 * Checks the preference schema: the rows that tie each file key to a global and carry its default,
 * optional range and earlier-file line. Rows are found by key in any letter case or by the
 * global's address, and both lookups must return the same row object. Ranges clamp a value with
 * nearest, which is tested on its own and on the window's number fields. Slots call the schema
 * directly, and cleanup resets the globals after each one, because assigning defaults overwrites
 * them.
 */
#include "TestSupport.h"

#include "app/PreferenceSchema.h"
#include "data/DefaultIons.h"
#include "data/Globals.h"

#include <QSet>
#include <QtTest>

using namespace orvantor;

// Lets QTest data columns hold pointers to the int globals.
Q_DECLARE_METATYPE(const int *)

class TestPreferenceSchema : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every slot, undoing the writes made by defaultsAreAssigned.
    void cleanup() { Globals::resetToInitialState(); }

    // Every row is found by its key in any letter case and by its property,
    // and no two rows share a key or a property.
    void everyRowIsReachable()
    {
        const auto rows = preferenceRows();
        QCOMPARE(rows.size(), std::size_t(44));
        QSet<QString> keys;
        QSet<const void *> members;
        for (const PreferenceRow &row : rows) {
            const QString key = QString(row.key);
            keys.insert(key.toLower());
            // The lookup returns a pointer into the row list itself, so pointer identity is
            // compared.
            QCOMPARE(preferenceRowForKey(key), &row);
            QCOMPARE(preferenceRowForKey(key.toUpper()), &row);
            // member is a std::variant of pointers to globals of different types; visit calls the
            // preferenceRowFor overload for the held type.
            const PreferenceRow *byMember =
                std::visit([](auto *member) { return preferenceRowFor(*member); }, row.member);
            QCOMPARE(byMember, &row);
            // Addresses are stored as const void * so globals of different types can be counted
            // together.
            members.insert(std::visit([](auto *member) -> const void * { return member; }, row.member));
        }
        QCOMPARE(keys.size(), 44);
        QCOMPARE(members.size(), 44);
        // Unknown and empty keys give null, as do globals that have no row.
        QVERIFY(!preferenceRowForKey(u"colourScheme"));
        QVERIFY(!preferenceRowForKey(u""));
        QVERIFY(!preferenceRowFor(Globals::userName));
        QVERIFY(!preferenceRowFor(Globals::scoreC1));
        QVERIFY(!preferenceRowFor(Globals::storedScore));
    }

    // The earlier file's lines 3 to 35 each hold one preference; its first
    // two lines and eleven preferences have none.
    void earlierFileLines()
    {
        QList<int> lines;
        int without = 0;
        for (const PreferenceRow &row : preferenceRows()) {
            // A legacyLine of 0 means the preference had no line in the earlier file.
            if (row.legacyLine == 0)
                ++without;
            else
                lines << row.legacyLine;
        }
        // Sorting removes any dependence on row order: 33 distinct lines from 3 to 35, plus 11
        // rows without a line, make 44.
        std::sort(lines.begin(), lines.end());
        QList<int> expected;
        for (int line = 3; line <= 35; ++line)
            expected << line;
        QCOMPARE(lines, expected);
        QCOMPARE(without, 11);
        QCOMPARE(preferenceRowFor(Globals::prefPrefPass)->legacyLine, 3);
        QCOMPARE(preferenceRowFor(Globals::prefspelling)->legacyLine, 6);
        QCOMPARE(preferenceRowFor(Globals::c2AcidNames)->legacyLine, 30);
        QCOMPARE(preferenceRowFor(Globals::prefshowCurrentScore)->legacyLine, 35);
    }

    // The ranges the preferences window keeps its ten number fields in.
    void windowRanges_data()
    {
        QTest::addColumn<const int *>("member");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("anyElements");
        using namespace Globals;
        // Takes the global by reference and stores its address, so each row can name the global
        // directly.
        const auto row = [](const char *name, const int &member) -> QTestData & {
            return QTest::newRow(name) << &member;
        };
        row("Scribe elements per round", c1number) << 5 << 100 << false;
        row("Scribe include first", c1includeElements) << 10 << 110 << true;
        row("Apprentice formulas per round", c2number) << 5 << 500 << false;
        row("Journeyman elements per round", c5number) << 5 << 100 << false;
        row("Journeyman include first", c5includeElements) << 15 << 109 << true;
        row("Orvantor questions per round", c3number) << 4 << 20 << false;
        row("guess limit", prefincorrect) << 1 << 50 << false;
        row("time limit", prefTimeLimit) << 5 << 1000 << false;
        row("Apothecary equations per round", c6number) << 4 << 15 << false;
        row("Blacksmith ions per round", c7number) << 5 << 25 << false;
    }
    void windowRanges()
    {
        QFETCH(const int *, member);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, anyElements);
        const PreferenceRow *row = preferenceRowFor(*member);
        QVERIFY(row && row->range);
        QCOMPARE(row->range->minimum, minimum);
        QCOMPARE(row->range->maximum, maximum);
        // Only the two include pools also allow the value 111.
        QCOMPARE(row->range->alsoAllowed, anyElements ? std::optional<int>(111) : std::nullopt);
    }

    void nearestAllowedValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        // The Scribe's pool: 10 to 110, or 111.
        QTest::newRow("inside") << 54 << 54;
        QTest::newRow("lowest") << 10 << 10;
        QTest::newRow("below") << 9 << 10;
        // The lowest int is clamped without overflowing.
        QTest::newRow("far below") << std::numeric_limits<int>::min() << 10;
        QTest::newRow("highest") << 110 << 110;
        QTest::newRow("any elements") << 111 << 111;
        QTest::newRow("above any elements") << 112 << 111;
        QTest::newRow("far above") << std::numeric_limits<int>::max() << 111;
    }
    void nearestAllowedValue()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        const PreferenceRange &range = *preferenceRowFor(Globals::c1includeElements)->range;
        QCOMPARE(range.nearest(value), expected);
        // contains is true exactly when nearest leaves the value unchanged.
        QCOMPARE(range.contains(value), value == expected);
    }

    void tieBetweenTheMaximumAndTheValueBeyond()
    {
        // Minimum 0, maximum 10, and 20 also allowed. 15 is 5 from both 10 and 20, and the tie
        // goes to the maximum; 16 is nearer 20.
        const PreferenceRange range{0, 10, 20};
        QCOMPARE(range.nearest(15), 10);
        QCOMPARE(range.nearest(16), 20);
        // A default-constructed range leaves any value as it is.
        QCOMPARE(PreferenceRange{}.nearest(-7), -7);
    }

    // Defaults go into their properties with the property's type.
    void defaultsAreAssigned()
    {
        // Each row writes its default into its own global.
        for (const PreferenceRow &row : preferenceRows())
            row.assignDefault();
        QCOMPARE(Globals::prefPrefPass, QStringLiteral("!!!!unsetGuard"));
        QCOMPARE(Globals::prefLastVersion, QStringLiteral("0.0"));
        QCOMPARE(Globals::c1includeElements, 54);
        QCOMPARE(Globals::c5includeElements, 36);
        QCOMPARE(Globals::c3wizardQuest, false);
        QCOMPARE(Globals::c6WizardEq, true);
        QCOMPARE(Globals::prefAnnounceCorrectDurationMS, 1250);
        QCOMPARE(Globals::c7PosIons, DefaultIons::Positive.toString());
        QCOMPARE(Globals::c7NegIons, DefaultIons::Negative.toString());
        // Each ion list holds 27 tab-separated entries, and none of them is empty.
        QCOMPARE(Globals::c7PosIons.split(QLatin1Char('\t')).size(), 27);
        QCOMPARE(Globals::c7NegIons.split(QLatin1Char('\t')).size(), 27);
        QVERIFY(!Globals::c7PosIons.contains(QStringLiteral("\t\t")));
    }
};

QTEST_APPLESS_MAIN(TestPreferenceSchema)
#include "tst_preferenceschema.moc"
