#include "ui/scores/ScoreListing.h"

#include "app/ScoreFile.h"
#include "data/ScoreRecord.h"
#include "quiz/ChallengeCatalogue.h"

#include <cmath>
#include <limits>

namespace scores {

namespace {

// A field's number made whole (toward zero), as the challenge column and
// the challenge filter read field 3; 0 for a number beyond any challenge.
int wholeNumber(QStringView field)
{
    const double value = ScoreRecord::leadingNumber(field);
    return std::fabs(value) < double(std::numeric_limits<int>::max()) ? int(value) : 0;
}

// True when line i is blank (see isBlankLine). Nearly every line begins
// with its index, a visible ASCII character that is no part of the
// separator: such a line is no blank one, and is not decoded; any other is
// decoded into `text` and looked at whole.
bool isBlankLineAt(const ScoreLines &lines, qsizetype i, QStringView separator, QString &text)
{
    const QByteArrayView bytes = lines.bytesAt(i);
    if (!bytes.isEmpty()) {
        const char16_t first = static_cast<unsigned char>(bytes.front());
        if (first > u' ' && first < 0x7F && !separator.contains(QChar(first)))
            return false;
    }
    lines.decodeLine(i, text);
    return isBlankLine(text, separator);
}

} // namespace

const QStringList &headings()
{
    static const QStringList texts{QStringLiteral("Index"), QStringLiteral("Name"),
                                   QStringLiteral("Challenge"), QStringLiteral("Date"),
                                   QStringLiteral("Score"), QStringLiteral("%"), QStringLiteral("Time")};
    return texts;
}

bool isCentred(int column)
{
    return column != NameColumn && column != TimeColumn;
}

bool sortsByNumber(int column)
{
    return column == IndexColumn || column == PercentColumn || column == TimeColumn;
}

ScoreRow scoreRow(QStringView line, QStringView separator)
{
    const ScoreRecord record = ScoreRecord::parse(line, separator);
    ScoreRow row;
    row.cells[IndexColumn] = record.indexText();
    row.cells[NameColumn] = record.name;
    if (const quiz::ChallengeRow *challenge = quiz::challengeByNumber(record.challenge))
        row.cells[ChallengeColumn] = challenge->word;
    row.cells[DateColumn] = record.dateTime;
    row.cells[ScoreColumn] = ScoreRecord::field(line, separator, 5).toString();
    row.cells[PercentColumn] = record.percentText();
    row.cells[TimeColumn] = record.secondsText();
    return row;
}

bool isBlankLine(QStringView line, QStringView separator)
{
    for (QChar c : line) {
        if (!c.isSpace() && !separator.contains(c))
            return false;
    }
    return true;
}

QStringList challengeFilterItems()
{
    QStringList items{QStringLiteral("All")};
    for (const quiz::ChallengeRow &row : quiz::challenges())
        items << row.word;
    return items;
}

int challengeForFilterRow(int row)
{
    const QList<quiz::ChallengeRow> &rows = quiz::challenges();
    return row >= 1 && row <= rows.size() ? rows.at(row - 1).number : 0;
}

ScoreFilter::ScoreFilter(const QString &typedName, int filterRow)
    : namePart_(orvantor::storedName(typedName)), challenge_(challengeForFilterRow(filterRow))
{
}

bool ScoreFilter::passes(QStringView line, QStringView separator) const
{
    if (!namePart_.isEmpty()
        && !ScoreRecord::field(line, separator, 2).contains(namePart_, Qt::CaseInsensitive))
        return false;
    return challenge_ == 0 || wholeNumber(ScoreRecord::field(line, separator, 3)) == challenge_;
}

bool ScoreFilter::passes(QByteArrayView line, QByteArrayView separator, QString &field) const
{
    if (!namePart_.isEmpty()) {
        ScoreLines::decode(ScoreRecord::field(line, separator, 2), field);
        if (!field.contains(namePart_, Qt::CaseInsensitive))
            return false;
    }
    if (challenge_ == 0)
        return true;
    ScoreLines::decode(ScoreRecord::field(line, separator, 3), field);
    return wholeNumber(field) == challenge_;
}

// Each line is decoded into one text, used again from line to line.
QList<ScoreRow> allRows(const ScoreLines &lines, QStringView separator)
{
    QList<ScoreRow> rows;
    rows.reserve(lines.size());
    QString line;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        lines.decodeLine(i, line);
        if (isBlankLine(line, separator))
            continue;
        rows.append(scoreRow(line, separator));
        rows.last().line = i;
    }
    return rows;
}

QList<ScoreRow> filteredRows(const ScoreLines &lines, QStringView separator, const ScoreFilter &filter)
{
    QList<ScoreRow> rows;
    // The filter reads its fields from the bytes; a line that passes is
    // decoded for its row.
    const QByteArray separatorBytes = ScoreLines::separatorBytes(separator);
    QString line;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!filter.passes(lines.bytesAt(i), separatorBytes, line))
            continue;
        lines.decodeLine(i, line);
        if (isBlankLine(line, separator))
            continue;
        rows.append(scoreRow(line, separator));
        rows.last().line = i;
    }
    return rows;
}

qsizetype recordCount(const ScoreLines &lines, QStringView separator)
{
    qsizetype count = 0;
    QString line;
    for (qsizetype i = 1; i < lines.size(); ++i)
        count += isBlankLineAt(lines, i, separator, line) ? 0 : 1;
    return count;
}

QString totalRecordedText(qsizetype records)
{
    return QStringLiteral("Total recorded scores: ") + QString::number(records);
}

QString filteredCountText(const QString &typedName, const QString &challengeItem, qsizetype rows)
{
    return QStringLiteral("Total scores for ") + typedName + QStringLiteral(" / ") + challengeItem
           + QStringLiteral(": ") + QString::number(rows);
}

double sortValue(QStringView cell)
{
    const double value = ScoreRecord::leadingNumber(cell);
    return std::isnan(value) ? 0.0 : value;
}

bool textLess(QStringView a, QStringView b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.compare(b, Qt::CaseSensitive) < 0;
}

bool cellLess(int column, QStringView a, QStringView b)
{
    if (sortsByNumber(column))
        return sortValue(a) < sortValue(b);
    return textLess(a, b);
}

} // namespace scores
