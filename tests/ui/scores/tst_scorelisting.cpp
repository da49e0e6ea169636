#include "../../app/StorageTestHelpers.h"

#include "app/ScoreFile.h"
#include "data/Globals.h"
#include "data/ScoreRecord.h"
#include "ui/scores/ScoreListing.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

using namespace scores;

namespace {

const QString Lozenge = QStringLiteral("\u25CA");

// The cells of one row, in column order.
QStringList cellsOf(const ScoreRow &row)
{
    return QStringList(row.cells.begin(), row.cells.end());
}

QList<qsizetype> linesOf(const QList<ScoreRow> &rows)
{
    QList<qsizetype> lines;
    for (const ScoreRow &row : rows)
        lines << row.line;
    return lines;
}


// The fixture's lines, and lines with fields a hand-edited file may hold.
ScoreLines linesWithEditedFields()
{
    // Names that differ in letter case only, and letters beyond ASCII.
    ScoreLines lines = Globals::scoreFile;
    for (const char *name : {"ann", "ANN", "Ann", "\u00E9mile", "\u00C9mile", "Zed"})
        lines.append(QStringLiteral("5") + Lozenge + QString::fromUtf8(name) + Lozenge + QStringLiteral("2") + Lozenge
                     + QStringLiteral("1/2/26") + Lozenge + QStringLiteral("3/4") + Lozenge + QStringLiteral("1000"));
    // Indexes of many digits, signs and blanks; scores without a total or
    // with exponents; times that are no whole number of milliseconds, or
    // out of range; challenge numbers that are none; names as long as a
    // cell shows and longer, that differ in letter case only beyond it.
    const QString longName(ScoreRecord::ShownLength, QLatin1Char('x'));
    const QStringList indexes{"-12", " +7", "99999999999999999999", "123456789012345678",
                              "1234567890123456", "000000000000000000000042", "-0", "abc", "\t9",
                              "9300000000000000000"};
    const QStringList names{longName, longName + "A", longName + "a", longName + "b", "", "x", "X"};
    const QStringList challenges{"2", "2.9", "-7", "99999999999", "7abc", " 3", ""};
    const QStringList dates{"12/31/99", "1/1/00 12:00 AM", "", "1/1/00 12:00 am"};
    const QStringList scoreFields{"1/3", "2/0", "0/0", "-1/4", "1e300/1e-300", "5", "", "3.5/7", "1e2/1e3", "2/3"};
    const QStringList times{"45500", "45000.5", "1e20", "-3000", "abc", "0.00001", "1e999",
                            "123456789012345678", "333", "1234567890123", "1e-7",
                            // The same cell as the one of 18 digits above.
                            "123456789012345900"};
    for (qsizetype k = 0; k < 24; ++k) {
        const auto pick = [k](const QStringList &from) { return from.at(k % from.size()); };
        lines.append(pick(indexes) + Lozenge + pick(names) + Lozenge + pick(challenges) + Lozenge + pick(dates)
                     + Lozenge + pick(scoreFields) + Lozenge + pick(times));
    }
    return lines;
}

// A column's cells of the listed lines with their fields whole: a cell
// cuts a long name, date or score.
QStringList wholeCells(const ScoreLines &lines, const QList<qsizetype> &listed, int column)
{
    const QList<ScoreRow> rows = allRows(lines, Lozenge);
    const int field = column == NameColumn ? 2 : column == DateColumn ? 4 : column == ScoreColumn ? 5 : 0;
    QStringList cells;
    for (qsizetype p = 0; p < listed.size(); ++p)
        cells << (field ? ScoreRecord::field(lines.at(listed[p]), Lozenge, field).toString() : rows[p].cells[column]);
    return cells;
}

} // namespace

// The scores window's rows, filters, counts and ordering, over the score
// file of tests/fixtures/scores_window.txt as the program loads it: line 4
// is empty, line 9 has no index, lines 3 and 5 share index 12.
class TestScoreListing : public QObject
{
    Q_OBJECT

private:
    ConfigHome home_;

private slots:
    void init()
    {
        Globals::resetToInitialState();
        Globals::specialChar = Lozenge;
        home_.write(ScoreFileName, fixtureBytes(QStringLiteral("scores_window.txt")));
        orvantor::loadScores();
        QCOMPARE(Globals::scoreFile.size(), 11);
    }
    void cleanupTestCase() { Globals::resetToInitialState(); }

    void rowsOfEveryRecord_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        const auto row = [](int r, const char *date, QStringList cells) {
            cells.insert(3, QString::fromLatin1(date));
            QTest::addRow("row %d", r) << r << cells;
        };
        row(0, "1/2/26 9:00 AM", {"000001", "Team Red", "Scribe", "7/10", "70%", "45 sec"});
        row(1, "1/2/26 9:05 AM", {"000002", "Redwood", "Blacksmith", "2/3", "67%", "45.5 sec"});
        row(2, "1/3/26 10:15 AM", {"000012", "Zo\u00EB", "Orvantor", "10/10", "100%", "120 sec"});
        // No challenge 4: an empty cell.
        row(3, "1/3/26 10:20 AM", {"000012", "TEAM RED", "", "8/10", "80%", "99 sec"});
        // A total of 0 or not a number: an empty "%" cell.
        row(4, "1/4/26 8:00 AM", {"000099", "Ann", "Apprentice", "0/0", "", "60 sec"});
        row(5, "1/4/26 8:30 AM", {"000100", "Bob", "Apothecary", "x/y", "", "0 sec"});
        row(6, "1/5/26 1:00 PM", {"1234567", "Cy", "Journeyman", "15/15", "100%", "45 sec"});
        // A line without an index is listed, and hides nothing after it.
        row(7, "1/5/26 2:00 PM", {"000000", "Dan", "Scribe", "5/10", "50%", "30 sec"});
        row(8, "1/6/26 9:00 AM", {"000014", "?ukasz", "Blacksmith", "9/10", "90%", "50 sec"});
    }
    void rowsOfEveryRecord()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        const QList<ScoreRow> rows = allRows(Globals::scoreFile, Lozenge);
        QCOMPARE(rows.size(), 9);
        QCOMPARE(cellsOf(rows.at(row)), cells);
    }

    void everyRecordIsCounted()
    {
        // The empty line is no record; the lines after it are listed.
        QCOMPARE(linesOf(allRows(Globals::scoreFile, Lozenge)), (QList<qsizetype>{1, 2, 3, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(recordCount(Globals::scoreFile, Lozenge), 9);
        QCOMPARE(totalRecordedText(9), QStringLiteral("Total recorded scores: 9"));
    }

    void countOfFilesWithoutRecords_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("header only") << QByteArray("Orvantor's Challege Score File.  Do not edit.\r");
        QTest::newRow("one empty line") << QByteArray("Orvantor's Challege Score File.  Do not edit.\r\r");
        QTest::newRow("separators only") << QByteArray("Orvantor's Challege Score File.  Do not edit.\r\xD7\xD7\r");
        QTest::newRow("no file") << QByteArray();
    }
    void countOfFilesWithoutRecords()
    {
        QFETCH(QByteArray, file);
        QFile::remove(home_.file(ScoreFileName));
        if (!file.isEmpty())
            home_.write(ScoreFileName, file);
        orvantor::loadScores();
        QVERIFY(allRows(Globals::scoreFile, Lozenge).isEmpty());
        QCOMPARE(totalRecordedText(recordCount(Globals::scoreFile, Lozenge)),
                 QStringLiteral("Total recorded scores: 0"));
    }

    void challengeFilterFollowsTheQuizMenu()
    {
        QCOMPARE(challengeFilterItems(), (QStringList{"All", "Scribe", "Blacksmith", "Apprentice",
                                                      "Apothecary", "Journeyman", "Orvantor"}));
        QList<int> numbers;
        for (int row = 0; row <= 7; ++row)
            numbers << challengeForFilterRow(row);
        QCOMPARE(numbers, (QList<int>{0, 1, 7, 2, 6, 5, 3, 0}));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("challengeRow");
        QTest::addColumn<QList<qsizetype>>("lines");
        QTest::addColumn<QString>("count");
        QTest::newRow("any case") << "red" << 0 << QList<qsizetype>{1, 2, 5}
                                  << "Total scores for red / All: 3";
        QTest::newRow("upper case") << "RED" << 0 << QList<qsizetype>{1, 2, 5}
                                    << "Total scores for RED / All: 3";
        QTest::newRow("no name, Blacksmith") << "" << 2 << QList<qsizetype>{2, 10}
                                             << "Total scores for  / Blacksmith: 2";
        QTest::newRow("no name, Orvantor") << "" << 6 << QList<qsizetype>{3}
                                           << "Total scores for  / Orvantor: 1";
        QTest::newRow("both") << "red" << 1 << QList<qsizetype>{1} << "Total scores for red / Scribe: 1";
        QTest::newRow("letters beyond ASCII") << "ZO\u00CB" << 0 << QList<qsizetype>{3}
                                              << "Total scores for ZO\u00CB / All: 1";
        // Looked for as the file holds the name.
        QTest::newRow("stored with a ?") << "\u0141uk" << 0 << QList<qsizetype>{10}
                                         << "Total scores for \u0141uk / All: 1";
        QTest::newRow("a tab typed") << "Te\tam" << 0 << QList<qsizetype>{1, 5}
                                     << "Total scores for Te\tam / All: 2";
        // The line without an index and a record after the empty line.
        QTest::newRow("after damaged lines") << "a" << 0 << QList<qsizetype>{1, 5, 6, 9, 10}
                                             << "Total scores for a / All: 5";
        QTest::newRow("no such name") << "nobody" << 0 << QList<qsizetype>{}
                                      << "Total scores for nobody / All: 0";
        QTest::newRow("no such challenge left") << "Cy" << 1 << QList<qsizetype>{}
                                                << "Total scores for Cy / Scribe: 0";
    }
    void filters()
    {
        QFETCH(QString, typed);
        QFETCH(int, challengeRow);
        QFETCH(QList<qsizetype>, lines);
        QFETCH(QString, count);
        const QList<ScoreRow> rows =
            filteredRows(Globals::scoreFile, Lozenge, ScoreFilter(typed, challengeRow));
        QCOMPARE(linesOf(rows), lines);
        QCOMPARE(filteredCountText(typed, challengeFilterItems().at(challengeRow), rows.size()), count);
    }

    void sorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("Index") << int(IndexColumn)
                               << QStringList{"000000", "000001", "000002", "000012", "000012",
                                              "000014", "000099", "000100", "1234567"};
        QTest::newRow("%") << int(PercentColumn)
                           << QStringList{"", "", "50%", "67%", "70%", "80%", "90%", "100%", "100%"};
        QTest::newRow("Time") << int(TimeColumn)
                              << QStringList{"0 sec", "30 sec", "45 sec", "45 sec", "45.5 sec",
                                             "50 sec", "60 sec", "99 sec", "120 sec"};
        QTest::newRow("Score, as text") << int(ScoreColumn)
                                        << QStringList{"0/0", "10/10", "15/15", "2/3", "5/10",
                                                       "7/10", "8/10", "9/10", "x/y"};
        QTest::newRow("Name, as text") << int(NameColumn)
                                       << QStringList{"?ukasz", "Ann", "Bob", "Cy", "Dan", "Redwood",
                                                      "TEAM RED", "Team Red", "Zo\u00EB"};
    }
    void sorting()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        QList<ScoreRow> rows = allRows(Globals::scoreFile, Lozenge);
        std::stable_sort(rows.begin(), rows.end(), [column](const ScoreRow &a, const ScoreRow &b) {
            return cellLess(column, a.cells[column], b.cells[column]);
        });
        QStringList sorted;
        for (const ScoreRow &row : rows)
            sorted << row.cells[column];
        QCOMPARE(sorted, ascending);

        // A strict order: no cell comes before itself or before an equal
        // one, and of two different values one comes first.
        for (const ScoreRow &a : rows) {
            for (const ScoreRow &b : rows) {
                const bool ab = cellLess(column, a.cells[column], b.cells[column]);
                const bool ba = cellLess(column, b.cells[column], a.cells[column]);
                QVERIFY(!(ab && ba));
                if (a.cells[column] == b.cells[column])
                    QVERIFY(!ab && !ba);
            }
        }
    }

    void numericCellsReadTheirLeadingNumber_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("value");
        QTest::newRow("index") << "000012" << 12.0;
        QTest::newRow("percent") << "70%" << 70.0;
        QTest::newRow("time") << "45.5 sec" << 45.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "sec" << 0.0;
    }
    void numericCellsReadTheirLeadingNumber()
    {
        QFETCH(QString, cell);
        QFETCH(double, value);
        QCOMPARE(sortValue(cell), value);
    }

    void columns()
    {
        QCOMPARE(headings(), (QStringList{"Index", "Name", "Challenge", "Date", "Score", "%", "Time"}));
        QList<bool> centred, numeric;
        for (int c = 0; c < ColumnCount; ++c) {
            centred << isCentred(c);
            numeric << sortsByNumber(c);
        }
        QCOMPARE(centred, (QList<bool>{true, false, true, true, true, true, false}));
        QCOMPARE(numeric, (QList<bool>{true, false, false, false, false, true, true}));
    }

    // A name, a date or a score far longer than a cell shows: the cell
    // shows its start, from the text or from the bytes alike; the filter
    // and the order take the field whole.
    void longFieldsInCells()
    {
        const QString name = QStringLiteral("Start ") + QString(3000, QLatin1Char('x')) + QStringLiteral(" Tail");
        const QString date = QString(1500, QLatin1Char('1'));
        const QString line = QStringLiteral("200") + Lozenge + name + Lozenge + QStringLiteral("1") + Lozenge
                             + date + Lozenge + QStringLiteral("6/10") + Lozenge + QStringLiteral("40000");
        const ScoreRow row = scoreRow(line, Lozenge);
        QCOMPARE(row.cells[NameColumn], name.left(1000) + QChar(0x2026));
        QCOMPARE(row.cells[DateColumn], date.left(1000) + QChar(0x2026));
        QCOMPARE(cellsOf(row), (QStringList{"000200", name.left(1000) + QChar(0x2026), "Scribe",
                                            date.left(1000) + QChar(0x2026), "6/10", "60%", "40 sec"}));
        const ScoreLines lines{QString(), line, QStringLiteral("201") + Lozenge + name + QStringLiteral("a")};
        QCOMPARE(cellsOf(scoreRow(lines.bytesAt(1), ScoreLines::separatorBytes(Lozenge))), cellsOf(row));

        QCOMPARE(linesOf(filteredRows(lines, Lozenge, ScoreFilter(QStringLiteral("x tail"), 0))),
                 (QList<qsizetype>{1, 2}));
        QCOMPARE(linesOf(filteredRows(lines, Lozenge, ScoreFilter(QStringLiteral("taila"), 0))),
                 (QList<qsizetype>{2}));
        // By the whole name: the two names differ after what a cell shows,
        // and a third is as long as a cell shows and the start of both.
        ScoreLines three = lines;
        three.append(QStringLiteral("202") + Lozenge + name.left(1000));
        const ColumnKeys keys(NameColumn, three, Lozenge, QList<qsizetype>{2, 1, 3});
        QVERIFY(keys.less(1, 0));
        QVERIFY(!keys.less(0, 1));
        QVERIFY(keys.less(2, 0) && keys.less(2, 1));
        QVERIFY(!keys.less(0, 2) && !keys.less(1, 2));
    }

    // An index beyond 64 bits (a hand-edited file) shows all its digits, and
    // a signed one its own number ("+5" is 5, "-0" is 0), so deleting a row
    // takes the records of that number and no other (deleting 5 leaves -5).
    void indexCellShowsEveryDigit_data()
    {
        QTest::addColumn<int>("deletedRow");
        QTest::addColumn<QStringList>("kept"); // the names of the rows left
        QTest::newRow("23 digits") << 1 << QStringList{"A", "C", "D", "E", "F", "G", "H", "I"};
        QTest::newRow("5") << 7 << QStringList{"A", "B", "C", "D", "E", "G", "I"};
        QTest::newRow("-5") << 4 << QStringList{"A", "B", "C", "D", "F", "G", "H", "I"};
        QTest::newRow("-0") << 6 << QStringList{"A", "B", "C", "D", "E", "F", "H", "I"};
        QTest::newRow("23 digits, negative") << 8 << QStringList{"A", "B", "C", "D", "E", "F", "G", "H"};
    }
    void indexCellShowsEveryDigit()
    {
        QFETCH(int, deletedRow);
        QFETCH(QStringList, kept);
        // The score file's bytes: 0xD7 is the separator in Mac Roman.
        const auto line = [](const char *index, const char *name) {
            return QByteArray(index) + "\xD7" + name + "\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0\r";
        };
        const QByteArray file = "Orvantor's Challege Score File.  Do not edit.\r" + line("9223372036854775807", "A")
                                + line("99999999999999999999999", "B") + line("009223372036854775808", "C")
                                + line("7", "D") + line("-5", "E") + line("+5", "F") + line("-0", "G")
                                + line("5", "H") + line("-99999999999999999999999", "I");
        home_.write(ScoreFileName, file);
        orvantor::loadScores();
        const QList<ScoreRow> rows = allRows(Globals::scoreFile, Lozenge);
        QCOMPARE(rows.size(), 9);
        QStringList indexes;
        for (const ScoreRow &row : rows)
            indexes << row.cells[IndexColumn];
        QCOMPARE(indexes, (QStringList{"9223372036854775807", "99999999999999999999999", "9223372036854775808",
                                       "000007", "-00005", "000005", "000000", "000005",
                                       "-99999999999999999999999"}));

        QVERIFY(orvantor::deleteScoreRecords(rows.at(deletedRow).cells[IndexColumn]));
        orvantor::loadScores();
        QStringList names;
        for (const ScoreRow &row : allRows(Globals::scoreFile, Lozenge))
            names << row.cells[NameColumn];
        QCOMPARE(names, kept);
    }

    // The keys a column sorts by order the listed lines as cellLess orders
    // their cells.
    void columnKeysOrderAsTheCells_data()
    {
        QTest::addColumn<int>("column");
        for (int c = 0; c < ColumnCount; ++c)
            QTest::addRow("%s", qPrintable(headings().at(c))) << c;
    }
    void columnKeysOrderAsTheCells()
    {
        QFETCH(int, column);
        const ScoreLines lines = linesWithEditedFields();
        const QList<qsizetype> listed = listedLines(lines, Lozenge);
        QCOMPARE(allRows(lines, Lozenge).size(), listed.size());
        const QStringList cells = wholeCells(lines, listed, column);
        const ColumnKeys keys(column, lines, Lozenge, listed);
        for (qsizetype a = 0; a < cells.size(); ++a) {
            for (qsizetype b = 0; b < cells.size(); ++b)
                QCOMPARE(keys.less(a, b), cellLess(column, cells[a], cells[b]));
        }
    }

    // The keys order the rows as a stable sort of their cells would, from
    // any present order, both ways: equal cells keep their order.
    void columnKeysSortAsAStableSortOfTheCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        for (int c = 0; c < ColumnCount; ++c) {
            for (const bool descending : {false, true})
                QTest::addRow("%s %s", qPrintable(headings().at(c)), descending ? "descending" : "ascending")
                    << c << descending;
        }
    }
    void columnKeysSortAsAStableSortOfTheCells()
    {
        QFETCH(int, column);
        QFETCH(bool, descending);
        const ScoreLines lines = linesWithEditedFields();
        const QList<qsizetype> listed = listedLines(lines, Lozenge);
        const QStringList cells = wholeCells(lines, listed, column);
        const ColumnKeys keys(column, lines, Lozenge, listed);
        QList<qsizetype> fileOrder(listed.size());
        std::iota(fileOrder.begin(), fileOrder.end(), 0);
        QList<qsizetype> shuffled = fileOrder;
        std::mt19937 random(7);
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        const QList<qsizetype> reversed(fileOrder.crbegin(), fileOrder.crend());
        for (const QList<qsizetype> &order : {fileOrder, reversed, shuffled}) {
            QList<qsizetype> expected = order;
            std::stable_sort(expected.begin(), expected.end(), [&](qsizetype a, qsizetype b) {
                return descending ? cellLess(column, cells[b], cells[a]) : cellLess(column, cells[a], cells[b]);
            });
            QCOMPARE(keys.sorted(order, descending ? Qt::DescendingOrder : Qt::AscendingOrder), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestScoreListing)
#include "tst_scorelisting.moc"
