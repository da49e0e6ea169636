#pragma once

#include "data/ScoreLines.h"
#include "data/ScoreRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// What the scores window lists of the loaded score lines
// (Globals::scoreFile, from element 1): one row of seven cells per record,
// all records or those that pass the name and challenge filters, the count
// texts above the list, and the order of a column's cells when a heading is
// clicked. The window lays the rows out; nothing here reads the file.
namespace scores {

enum Column { IndexColumn, NameColumn, ChallengeColumn, DateColumn, ScoreColumn, PercentColumn,
              TimeColumn, ColumnCount };

// The headings, in column order.
const QStringList &headings();

// Each column's share of the list's width.
inline constexpr std::array<double, ColumnCount> ColumnWidths{0.10, 0.30, 0.15, 0.15, 0.09, 0.09, 0.12};

// Name and Time are left-aligned, the other columns centred.
bool isCentred(int column);

// Index, % and Time order their cells by number, the others by text.
bool sortsByNumber(int column);

// One row: the record's element in the loaded lines and its cells.
struct ScoreRow
{
    qsizetype line = 0;
    std::array<QString, ColumnCount> cells;
};

// The cells of a record line: the index with six digits at least
// ("000012"), the name as stored, the challenge's word (empty for a number
// that is no challenge), the date and time as stored, the score as stored,
// the whole percentage ("80%"; empty without a usable total), the time in
// seconds ("45.5 sec"). Name, date and score are as a cell shows a field
// (ScoreRecord::shown): a field longer than a cell shows is cut there.
ScoreRow scoreRow(QStringView line, QStringView separator);
// The same from a line's bytes (ScoreLines::bytesAt) with the separator's
// (ScoreLines::separatorBytes), decoding no more of a long name or date than
// its cell shows.
ScoreRow scoreRow(QByteArrayView line, QByteArrayView separator);

// A line whose fields are all empty (an empty line): no record.
bool isBlankLine(QStringView line, QStringView separator);

// The challenge filter's items: "All", then each challenge's word in the
// order of the Quiz menu.
QStringList challengeFilterItems();

// The challenge number that a filter row admits; 0 for "All" (every
// record) and for a row that does not exist.
int challengeForFilterRow(int row);

// The two filters. A record passes the name filter when its name contains
// the name part, letter case ignored (an empty part passes every record);
// the name part is looked for as the file holds names, so characters that
// a record cannot hold do not keep a player from finding their own scores.
// It passes the challenge filter when that is "All" or names its challenge.
class ScoreFilter
{
public:
    ScoreFilter(const QString &typedName, int filterRow);

    bool passes(QStringView line, QStringView separator) const;
    // The same on a line's bytes (ScoreLines::bytesAt) with the separator's
    // (ScoreLines::separatorBytes), decoding only the fields it looks at,
    // into `field`.
    bool passes(QByteArrayView line, QByteArrayView separator, QString &field) const;

private:
    QString namePart_;
    ScoreLines::CaseBlindText nameMatcher_;
    int challenge_ = 0;
};

// The lines (elements from 1) of every record of the loaded lines, in file
// order. Empty lines are no records and are left out; no line hides the
// ones after it.
QList<qsizetype> listedLines(const ScoreLines &lines, QStringView separator);
// The lines of the records that pass the filter, in file order.
QList<qsizetype> filteredLines(const ScoreLines &lines, QStringView separator, const ScoreFilter &filter);

// The rows of listedLines and filteredLines.
QList<ScoreRow> allRows(const ScoreLines &lines, QStringView separator);
QList<ScoreRow> filteredRows(const ScoreLines &lines, QStringView separator, const ScoreFilter &filter);

// How many records the loaded lines hold (the rows of allRows).
qsizetype recordCount(const ScoreLines &lines, QStringView separator);

// "Total recorded scores: 12"
QString totalRecordedText(qsizetype records);

// "Total scores for Ann / Blacksmith: 3", with the name as typed (two blanks
// before "/" when there is none) and the challenge filter's item.
QString filteredCountText(const QString &typedName, const QString &challengeItem, qsizetype rows);

// The value a numeric column's cell sorts by: the number it begins with
// ("000012" 12, "70%" 70, "45 sec" 45), 0 when it begins with none.
double sortValue(QStringView cell);

// True when cell a of the column comes before cell b in ascending order.
// Numeric columns compare sortValue (equal values come neither way, so the
// order is strict); the others compare text, letter case ignored first
// ("10/10" comes before "8/10").
bool cellLess(int column, QStringView a, QStringView b);
bool textLess(QStringView a, QStringView b);
// textLess on texts in lines' bytes (fields of ScoreLines::bytesAt), as on
// the texts they decode to.
bool textLess(QByteArrayView a, QByteArrayView b);

// What one column's cells sort by, worked out once for listed lines (as
// listedLines or filteredLines give them): the order of cellLess on the
// cells with each field whole, however much of it a cell shows.
class ColumnKeys
{
public:
    ColumnKeys() = default;
    ColumnKeys(int column, const ScoreLines &lines, QStringView separator, const QList<qsizetype> &listed);

    int column() const { return column_; }
    // True when the cell of listed line a comes before that of listed line
    // b (positions in the list the keys were made for).
    bool less(qsizetype a, qsizetype b) const { return ranks_[a] < ranks_[b]; }
    // Positions in that list (the rows' present order) ordered by their
    // cells, ascending or descending, equal cells in their present order:
    // as std::stable_sort orders them by less (by less(b, a) descending).
    QList<qsizetype> sorted(const QList<qsizetype> &order, Qt::SortOrder direction) const;

private:
    int column_ = -1;
    // The positions in the ascending order of their cells, equal cells in
    // list order: the rows of the first sort, which starts from list order.
    QList<qsizetype> ascending_;
    // Each position's place among the different cells, from 0: equal cells
    // have the same place.
    QList<quint32> ranks_;
};

} // namespace scores
