/*
 * Reads and writes the score file's records, one line each. fieldOf and fieldsOf cut a line at a
 * separator, as text or as Mac Roman bytes, through the same templates, and the leading-number
 * readers turn fields into values without failing on stray text. parse goes through fields and
 * then fromFields. format writes the six fields back in the same order, joining score and
 * questions with a slash, and the remaining methods make display texts from a record.
 */
#include "data/ScoreRecord.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The code of a text's character i, for the readers below that take text
// or the Mac Roman bytes of text (whose ASCII bytes are the same characters).
char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}
// The byte goes through unsigned char, so a byte above 0x7F gives 128 to 255 rather than a
// negative code, and only ASCII bytes can equal the digits and signs tested.
char16_t unitAt(QByteArrayView text, qsizetype i)
{
    return static_cast<unsigned char>(text[i]);
}

// Field n counts from 1. For "a|b|c" with "|" and n = 2, the first search finds 1, start becomes
// 2, and the next separator is at 3, giving "b". An n below 1, or a field past the last separator,
// gives an empty view.
template <typename View>
View fieldOf(View line, View separator, int n)
{
    if (n < 1)
        return {};
    if (separator.isEmpty())
        return n == 1 ? line : View();
    qsizetype start = 0;
    for (int k = 1; k < n; ++k) {
        const qsizetype at = line.indexOf(separator, start);
        if (at < 0)
            return {};
        start = at + separator.size();
    }
    const qsizetype end = line.indexOf(separator, start);
    return end < 0 ? line.sliced(start) : line.sliced(start, end - start);
}

// Up to six fields, in order; fields the line lacks stay empty, and any text after a sixth
// separator is dropped.
template <typename View>
std::array<View, 6> fieldsOf(View line, View separator)
{
    std::array<View, 6> fields{};
    if (separator.isEmpty()) {
        fields[0] = line;
        return fields;
    }
    qsizetype start = 0;
    for (View &field : fields) {
        const qsizetype end = line.indexOf(separator, start);
        if (end < 0) {
            field = line.sliced(start);
            break;
        }
        field = line.sliced(start, end - start);
        start = end + separator.size();
    }
    return fields;
}

// Skips spaces and tabs, one sign and the leading zeros, then finds the digits. For " -007x" the
// sign is at 1 and the zeros at 2 and 3, giving start 4, length 1, negative. A sign with no digit
// after its zeros, as in "-0", is not negative.
template <typename View>
ScoreRecord::WholeNumber wholeNumberOf(View text)
{
    const auto at = [&text](qsizetype i) { return unitAt(text, i); };
    qsizetype i = 0;
    while (i < text.size() && (at(i) == u' ' || at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (at(i) == u'-' || at(i) == u'+')) {
        negative = at(i) == u'-';
        ++i;
    }
    while (i < text.size() && at(i) == u'0')
        ++i;
    qsizetype end = i;
    while (end < text.size() && at(end) >= u'0' && at(end) <= u'9')
        ++end;
    return {negative && end > i, i, end - i};
}

template <typename View>
qint64 leadingIndexOf(View text)
{
    const ScoreRecord::WholeNumber number = wholeNumberOf(text);
    // Gathered as a negative number, which reaches one further than a
    // positive one.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (qsizetype i = number.start; i < number.start + number.length; ++i) {
        const int d = unitAt(text, i) - u'0';
        // value * 10 - d would fall below the lowest value exactly when value is below (lowest +
        // d) / 10, which division toward zero rounds up; past that, the result is clamped to the
        // end of the range given by the sign.
        if (value < (lowest + d) / 10)
            return number.negative ? lowest : std::numeric_limits<qint64>::max();
        value = value * 10 - d;
    }
    if (number.negative)
        return value;
    // 9223372036854775808 without a sign gathers to exactly the lowest value, whose negation does
    // not fit, so it becomes the maximum.
    return value == lowest ? std::numeric_limits<qint64>::max() : -value;
}

} // namespace

ScoreRecord::WholeNumber ScoreRecord::wholeNumber(QStringView text)
{
    return wholeNumberOf(text);
}

ScoreRecord::WholeNumber ScoreRecord::wholeNumber(QByteArrayView text)
{
    return wholeNumberOf(text);
}

ScoreRecord ScoreRecord::parse(QStringView line, QStringView separator)
{
    return fromFields(fields(line, separator));
}

std::array<QStringView, 6> ScoreRecord::fields(QStringView line, QStringView separator)
{
    return fieldsOf(line, separator);
}

std::array<QByteArrayView, 6> ScoreRecord::fields(QByteArrayView line, QByteArrayView separator)
{
    return fieldsOf(line, separator);
}

ScoreRecord ScoreRecord::fromFields(const std::array<QStringView, 6> &fields)
{
    ScoreRecord record;
    record.index = leadingIndex(fields[0]);
    record.name = fields[1].toString();
    // A challenge outside int's range leaves the record's own challenge as it was.
    const double challenge = leadingNumber(fields[2]);
    if (std::fabs(challenge) < double(std::numeric_limits<int>::max()))
        record.challenge = int(challenge);
    record.dateTime = fields[3].toString();
    const QStringView slash(u"/");
    // The fifth field is score/questions: "7/10" gives 7 and 10.
    record.score = leadingNumber(field(fields[4], slash, 1));
    record.questions = leadingNumber(field(fields[4], slash, 2));
    record.elapsedMs = leadingNumber(fields[5]);
    return record;
}

QStringView ScoreRecord::field(QStringView line, QStringView separator, int n)
{
    return fieldOf(line, separator, n);
}

QByteArrayView ScoreRecord::field(QByteArrayView line, QByteArrayView separator, int n)
{
    return fieldOf(line, separator, n);
}

double ScoreRecord::leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    const qsizetype begin = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    bool plainInteger = true;
    double whole = 0;
    while (i < n && isDigit(text[i])) {
        whole = whole * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    qsizetype digits = i - digitsStart;
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && isDigit(text[j]))
            ++j;
        if (j - i - 1 > 0 || digits > 0) {
            digits += j - i - 1;
            plainInteger = false;
            i = j;
        }
    }
    if (digits == 0)
        return 0.0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && isDigit(text[j]))
            ++j;
        if (j > expStart) {
            plainInteger = false;
            i = j;
        }
    }
    if (plainInteger)
        return text[begin] == u'-' ? -whole : whole;
    return text.mid(begin, i - begin).toDouble();
}

qint64 ScoreRecord::leadingIndex(QStringView text)
{
    return leadingIndexOf(text);
}

qint64 ScoreRecord::leadingIndex(QByteArrayView text)
{
    return leadingIndexOf(text);
}

double ScoreRecord::scoreFraction(QStringView line, QStringView separator)
{
    return scoreFieldFraction(field(line, separator, 5));
}

double ScoreRecord::scoreFieldFraction(QStringView score)
{
    const QStringView slash(u"/");
    // The score before the slash, divided by the total after it.
    return leadingNumber(field(score, slash, 1)) / leadingNumber(field(score, slash, 2));
}

QString ScoreRecord::format(QStringView separator) const
{
    QString line;
    line.reserve(name.size() + dateTime.size() + 40);
    line += QString::number(index);
    line += separator;
    line += name;
    line += separator;
    line += QString::number(challenge);
    line += separator;
    line += dateTime;
    line += separator;
    line += scoreText();
    line += separator;
    line += plainNumber(elapsedMs);
    return line;
}

QString ScoreRecord::dateTimeText(const QDateTime &when)
{
    // The default locale's short date and short time, joined by a space.
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(when.time(), QLocale::ShortFormat);
}

QString ScoreRecord::indexText() const
{
    // At least six digits, with zeros in front: 42 gives "000042".
    return QStringLiteral("%1").arg(index, 6, 10, QLatin1Char('0'));
}

// A field of 19 digits or more after its leading zeros keeps its own digits and sign rather than
// the clamped value leadingIndex gives.
QString ScoreRecord::indexText(QStringView field)
{
    const WholeNumber number = wholeNumber(field);
    // Up to 18 digits always fit in 64 bits.
    if (number.length <= 18) {
        ScoreRecord record;
        record.index = leadingIndex(field);
        return record.indexText();
    }
    return (number.negative ? QStringLiteral("-") : QString()) + field.sliced(number.start, number.length).toString();
}

QString ScoreRecord::scoreText() const
{
    return plainNumber(score) + QLatin1Char('/') + plainNumber(questions);
}

double ScoreRecord::fraction() const
{
    return score / questions;
}

std::optional<qint64> ScoreRecord::wholePercent() const
{
    // Without a total there is no percentage, and nothing is divided by it.
    if (questions == 0)
        return std::nullopt;
    const double percent = fraction() * 100.0;
    // The bound keeps llround inside qint64; 7 of 10 gives 70.
    if (!std::isfinite(percent) || std::fabs(percent) > 1e15)
        return std::nullopt;
    return std::llround(percent);
}

QString ScoreRecord::percentText() const
{
    const std::optional<qint64> percent = wholePercent();
    return percent ? QString::number(*percent) + QLatin1Char('%') : QString();
}

QString ScoreRecord::secondsText() const
{
    return plainNumber(elapsedMs / 1000.0) + QStringLiteral(" sec");
}

QString ScoreRecord::plainNumber(double value)
{
    // Whole values below 9e15 print as integers, 12.0 as "12"; others print with up to 15
    // significant digits, so 1500 ms in secondsText reads "1.5 sec".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString ScoreRecord::shown(QStringView field)
{
    // Longer fields are cut to ShownLength characters and end in an ellipsis.
    if (field.size() <= ShownLength)
        return field.toString();
    QString text = field.first(ShownLength).toString();
    text += QChar(u'\u2026');
    return text;
}
