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

namespace {

// One cell of a record: `fields` are the line's six fields; the name and the
// date may stop after one character more than a cell shows.
QString cellOf(int column, const ScoreRecord &record, const std::array<QStringView, 6> &fields)
{
    switch (column) {
    case IndexColumn:
        return ScoreRecord::indexText(fields[0]);
    case NameColumn:
        return ScoreRecord::shown(fields[1]);
    case ChallengeColumn:
        if (const quiz::ChallengeRow *challenge = quiz::challengeByNumber(record.challenge))
            return challenge->word;
        return QString();
    case DateColumn:
        return ScoreRecord::shown(fields[3]);
    case ScoreColumn:
        return ScoreRecord::shown(fields[4]);
    case PercentColumn:
        return record.percentText();
    case TimeColumn:
        return record.secondsText();
    default:
        return QString();
    }
}

ScoreRow rowOf(const std::array<QStringView, 6> &fields)
{
    const ScoreRecord record = ScoreRecord::fromFields(fields);
    ScoreRow row;
    for (int c = 0; c < ColumnCount; ++c)
        row.cells[size_t(c)] = cellOf(c, record, fields);
    return row;
}

// The six fields of a line's bytes decoded into `texts` (their storage used
// again); the name and the date no further than one character beyond what a
// cell shows.
std::array<QStringView, 6> decodeFields(QByteArrayView line, QByteArrayView separator,
                                        std::array<QString, 6> &texts)
{
    const std::array<QByteArrayView, 6> bytes = ScoreRecord::fields(line, separator);
    std::array<QStringView, 6> fields;
    for (size_t n = 0; n < 6; ++n) {
        QByteArrayView field = bytes[n];
        if (n == 1 || n == 3)
            field = field.first(qMin(field.size(), ScoreRecord::ShownLength + 1));
        ScoreLines::decode(field, texts[n]);
        fields[n] = texts[n];
    }
    return fields;
}

} // namespace

ScoreRow scoreRow(QStringView line, QStringView separator)
{
    return rowOf(ScoreRecord::fields(line, separator));
}

ScoreRow scoreRow(QByteArrayView line, QByteArrayView separator)
{
    std::array<QString, 6> texts;
    return rowOf(decodeFields(line, separator, texts));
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
    : namePart_(orvantor::storedName(typedName)), nameMatcher_(namePart_),
      challenge_(challengeForFilterRow(filterRow))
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
    if (!namePart_.isEmpty() && !nameMatcher_.isIn(ScoreRecord::field(line, separator, 2)))
        return false;
    if (challenge_ == 0)
        return true;
    ScoreLines::decode(ScoreRecord::field(line, separator, 3), field);
    return wholeNumber(field) == challenge_;
}

QList<qsizetype> listedLines(const ScoreLines &lines, QStringView separator)
{
    QList<qsizetype> listed;
    listed.reserve(lines.size());
    QString line;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!isBlankLineAt(lines, i, separator, line))
            listed.append(i);
    }
    return listed;
}

QList<qsizetype> filteredLines(const ScoreLines &lines, QStringView separator, const ScoreFilter &filter)
{
    QList<qsizetype> listed;
    // The filter reads its fields from the bytes.
    const QByteArray separatorBytes = ScoreLines::separatorBytes(separator);
    QString text;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (filter.passes(lines.bytesAt(i), separatorBytes, text) && !isBlankLineAt(lines, i, separator, text))
            listed.append(i);
    }
    return listed;
}

namespace {

QList<ScoreRow> rowsOf(const ScoreLines &lines, QStringView separator, const QList<qsizetype> &listed)
{
    const QByteArray separatorBytes = ScoreLines::separatorBytes(separator);
    QList<ScoreRow> rows;
    rows.reserve(listed.size());
    for (qsizetype i : listed) {
        rows.append(scoreRow(lines.bytesAt(i), separatorBytes));
        rows.last().line = i;
    }
    return rows;
}

} // namespace

QList<ScoreRow> allRows(const ScoreLines &lines, QStringView separator)
{
    return rowsOf(lines, separator, listedLines(lines, separator));
}

QList<ScoreRow> filteredRows(const ScoreLines &lines, QStringView separator, const ScoreFilter &filter)
{
    return rowsOf(lines, separator, filteredLines(lines, separator, filter));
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

namespace scores {

namespace {

// The field (from 1) whose text a text column's cell shows: Name, Date or
// Score.
int textFieldOf(int column)
{
    return column == NameColumn ? 2 : column == DateColumn ? 4 : 5;
}

} // namespace

ColumnKeys::ColumnKeys(int column, const ScoreLines &lines, QStringView separator, const QList<qsizetype> &listed)
    : column_(column), lines_(lines), separator_(ScoreLines::separatorBytes(separator)), listed_(listed)
{
    std::array<QString, 6> texts;
    if (sortsByNumber(column)) {
        numbers_.reserve(listed.size());
        for (qsizetype i : listed) {
            std::array<QStringView, 6> fields = decodeFields(lines.bytesAt(i), separator_, texts);
            // The name and the date play no part in a number.
            fields[1] = fields[3] = QStringView();
            numbers_.append(sortValue(cellOf(column, ScoreRecord::fromFields(fields), fields)));
        }
        return;
    }
    starts_.reserve(listed.size() + 1);
    cut_.reserve(listed.size());
    constexpr qsizetype KeyLength = ScoreRecord::ShownLength;
    for (qsizetype i : listed) {
        starts_.append(texts_.size());
        const QByteArrayView line = lines.bytesAt(i);
        if (column == ChallengeColumn) {
            std::array<QStringView, 6> fields = decodeFields(line, separator_, texts);
            fields[1] = fields[3] = QStringView();
            texts[0] = cellOf(column, ScoreRecord::fromFields(fields), fields);
            cut_.append(false);
        } else {
            // Name, date and score: the field itself, one byte a character.
            const QByteArrayView field = ScoreRecord::field(line, separator_, textFieldOf(column));
            ScoreLines::decode(field.first(qMin(field.size(), KeyLength)), texts[0]);
            cut_.append(field.size() > KeyLength);
        }
        texts_ += texts[0];
    }
    starts_.append(texts_.size());
    folded_.resize(texts_.size());
    for (qsizetype k = 0; k < texts_.size(); ++k)
        folded_[k] = texts_.at(k).toCaseFolded();
}

QString ColumnKeys::wholeText(qsizetype position) const
{
    QString text;
    ScoreLines::decode(ScoreRecord::field(lines_.bytesAt(listed_.at(position)), separator_, textFieldOf(column_)),
                       text);
    return text;
}

bool ColumnKeys::less(qsizetype a, qsizetype b) const
{
    if (sortsByNumber(column_))
        return numbers_[a] < numbers_[b];
    const auto cell = [this](const QString &text, qsizetype i) {
        return QStringView(text).sliced(starts_[i], starts_[i + 1] - starts_[i]);
    };
    // As textLess: letter case ignored first, then as written.
    const int folded = cell(folded_, a).compare(cell(folded_, b), Qt::CaseSensitive);
    if (folded != 0)
        return folded < 0;
    if (cut_[a] || cut_[b]) {
        // Equal as far as kept: a cut text is the longer one, unless both
        // are cut.
        if (!cut_[a] || !cut_[b])
            return cut_[b];
        return textLess(wholeText(a), wholeText(b));
    }
    return cell(texts_, a).compare(cell(texts_, b), Qt::CaseSensitive) < 0;
}

} // namespace scores
