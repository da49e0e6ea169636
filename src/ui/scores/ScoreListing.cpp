#include "ui/scores/ScoreListing.h"

#include "app/ScoreFile.h"
#include "data/ScoreRecord.h"
#include "quiz/ChallengeCatalogue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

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

bool textLess(QByteArrayView a, QByteArrayView b)
{
    const int folded = ScoreLines::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : ScoreLines::compare(a, b, Qt::CaseSensitive) < 0;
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

// The sortValue of a numeric column's cell, worked out from the line
// without making the cell where that gives the same number. `text` is
// storage for a decoded field.
double numberOf(int column, QByteArrayView line, QByteArrayView separator, QString &text)
{
    if (column == IndexColumn) {
        const QByteArrayView field = ScoreRecord::field(line, separator, 1);
        // Up to 15 digits the cell's number is the index, exactly.
        if (ScoreRecord::wholeNumber(field).length <= 15)
            return double(ScoreRecord::leadingIndex(field));
        ScoreLines::decode(field, text);
        return sortValue(ScoreRecord::indexText(text));
    }
    // % and Time: the record's score field or its time.
    const int n = column == PercentColumn ? 5 : 6;
    ScoreLines::decode(ScoreRecord::field(line, separator, n), text);
    std::array<QStringView, 6> fields;
    fields[size_t(n - 1)] = text;
    const ScoreRecord record = ScoreRecord::fromFields(fields);
    if (column == PercentColumn)
        return double(record.wholePercent().value_or(0));
    // A whole number of milliseconds below 10^15 gives seconds of at most
    // 15 digits, which the cell shows as they are and which read back as
    // the same number.
    const double ms = record.elapsedMs;
    if (std::isfinite(ms) && ms == std::trunc(ms) && std::fabs(ms) < 1e15)
        return ms / 1000.0;
    return sortValue(record.secondsText());
}

// A number as a key in the same order (-0 as 0; never NaN).
quint64 numberKey(double value)
{
    const quint64 bits = std::bit_cast<quint64>(value == 0 ? 0.0 : value);
    return bits >> 63 ? ~bits : bits | (quint64(1) << 63);
}

// Each challenge number's cell as a key: its place among the cells the
// column can show (every challenge's word, and the empty cell of a number
// that is no challenge) in textLess order.
class ChallengeKeys
{
public:
    ChallengeKeys()
    {
        const auto less = [](const QString &a, const QString &b) { return textLess(a, b); };
        QStringList cells{QString()};
        for (const quiz::ChallengeRow &row : quiz::challenges())
            cells << row.word;
        std::sort(cells.begin(), cells.end(), less);
        const auto keyOf = [&](const QString &cell) {
            return quint64(std::lower_bound(cells.begin(), cells.end(), cell, less) - cells.begin());
        };
        noChallenge_ = keyOf(QString());
        for (const quiz::ChallengeRow &row : quiz::challenges())
            numbered_.append({row.number, keyOf(row.word)});
    }

    quint64 key(int number) const
    {
        for (const auto &[challenge, key] : numbered_) {
            if (challenge == number)
                return key;
        }
        return noChallenge_;
    }

private:
    QList<std::pair<int, quint64>> numbered_;
    quint64 noChallenge_ = 0;
};

// A listed position with a key of its cell, sorted by the key and by
// position among equal keys: a number's or a challenge's ...
struct NumberEntry
{
    quint64 key;
    quint32 position;
    bool operator<(const NumberEntry &other) const
    {
        return key != other.key ? key < other.key : position < other.position;
    }
};

// ... or a text field's start (ScoreLines::TextStart, laid out flat so that
// an entry takes 24 bytes).
struct TextEntry
{
    std::array<quint64, 2> folded;
    quint32 written;
    quint32 position;
    ScoreLines::TextStart key() const { return {folded, written}; }
    bool operator<(const TextEntry &other) const
    {
        return std::tie(folded, written, position) < std::tie(other.folded, other.written, other.position);
    }
};

} // namespace

ColumnKeys::ColumnKeys(int column, const ScoreLines &lines, QStringView separator, const QList<qsizetype> &listed)
    : column_(column), ascending_(listed.size()), ranks_(listed.size())
{
    // Positions and places fit in 32 bits: a list of 2^32 records would
    // take far more memory than any machine the program runs on.
    const QByteArray separatorBytes = ScoreLines::separatorBytes(separator);
    quint32 rank = 0;
    // Equal keys, equal cells: one place for a run of them.
    const auto placeRun = [&](auto from, auto to, qsizetype at) {
        for (auto e = from; e != to; ++e) {
            ascending_[at++] = e->position;
            ranks_[e->position] = rank;
        }
        ++rank;
    };
    if (column == NameColumn || column == DateColumn || column == ScoreColumn) {
        const int field = textFieldOf(column);
        std::vector<TextEntry> entries(size_t(listed.size()));
        for (qsizetype p = 0; p < listed.size(); ++p) {
            const ScoreLines::TextStart start =
                ScoreLines::textStart(ScoreRecord::field(lines.bytesAt(listed[p]), separatorBytes, field));
            entries[size_t(p)] = {start.folded, start.written, quint32(p)};
        }
        std::sort(entries.begin(), entries.end());
        // Where fields longer than a key holds have equal keys, the fields
        // whole decide.
        struct Field
        {
            QByteArrayView text;
            quint32 position;
        };
        std::vector<Field> run;
        for (auto from = entries.begin(); from != entries.end();) {
            const auto to =
                std::find_if(from + 1, entries.end(), [&](const TextEntry &e) { return e.key() != from->key(); });
            const qsizetype at = from - entries.begin();
            if (to - from == 1 || from->key().isWhole()) {
                placeRun(from, to, at);
            } else {
                run.clear();
                for (auto e = from; e != to; ++e)
                    run.push_back({ScoreRecord::field(lines.bytesAt(listed[e->position]), separatorBytes, field),
                                   e->position});
                std::stable_sort(run.begin(), run.end(),
                                 [](const Field &a, const Field &b) { return textLess(a.text, b.text); });
                for (auto f = run.begin(); f != run.end();) {
                    const auto differs =
                        std::find_if(f + 1, run.end(), [&](const Field &g) { return textLess(f->text, g.text); });
                    placeRun(f, differs, at + (f - run.begin()));
                    f = differs;
                }
            }
            from = to;
        }
        return;
    }
    // Numbers and challenges: keys as exact as the cells.
    std::vector<NumberEntry> entries(size_t(listed.size()));
    QString text;
    const ChallengeKeys challenges;
    for (qsizetype p = 0; p < listed.size(); ++p) {
        const QByteArrayView line = lines.bytesAt(listed[p]);
        quint64 key = 0;
        if (column == ChallengeColumn) {
            ScoreLines::decode(ScoreRecord::field(line, separatorBytes, 3), text);
            key = challenges.key(wholeNumber(text));
        } else {
            key = numberKey(numberOf(column, line, separatorBytes, text));
        }
        entries[size_t(p)] = {key, quint32(p)};
    }
    std::sort(entries.begin(), entries.end());
    for (auto from = entries.begin(); from != entries.end();) {
        const auto to = std::find_if(from + 1, entries.end(), [&](const NumberEntry &e) { return e.key != from->key; });
        placeRun(from, to, from - entries.begin());
        from = to;
    }
}

QList<qsizetype> ColumnKeys::sorted(const QList<qsizetype> &order, Qt::SortOrder direction) const
{
    const bool descending = direction == Qt::DescendingOrder;
    const qsizetype n = ascending_.size();
    // From list order, equal cells are in list order already.
    bool listOrder = true;
    for (qsizetype r = 0; r < order.size() && listOrder; ++r)
        listOrder = order[r] == r;
    if (listOrder && !descending)
        return ascending_;
    // Else equal cells, one run of ascending_ each, are put in their rows'
    // present order, and descending the runs are taken from the last.
    QList<qsizetype> rowOf;
    if (!listOrder) {
        rowOf.resize(n);
        for (qsizetype r = 0; r < n; ++r)
            rowOf[order[r]] = r;
    }
    QList<qsizetype> result(n);
    qsizetype filled = 0;
    qsizetype end = descending ? n : 0;
    while (descending ? end > 0 : end < n) {
        // The run of equal cells before (descending) or from `end`.
        qsizetype from = end;
        qsizetype to = end;
        if (descending) {
            while (from > 0 && ranks_[ascending_[from - 1]] == ranks_[ascending_[end - 1]])
                --from;
            end = from;
        } else {
            while (to < n && ranks_[ascending_[to]] == ranks_[ascending_[end]])
                ++to;
            end = to;
        }
        const auto run = result.begin() + filled;
        std::copy(ascending_.cbegin() + from, ascending_.cbegin() + to, run);
        filled += to - from;
        if (!listOrder && to - from > 1)
            std::sort(run, run + (to - from), [&rowOf](qsizetype a, qsizetype b) { return rowOf[a] < rowOf[b]; });
    }
    return result;
}

} // namespace scores
