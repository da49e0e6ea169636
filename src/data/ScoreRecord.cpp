#include "data/ScoreRecord.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

ScoreRecord ScoreRecord::parse(QStringView line, QStringView separator)
{
    ScoreRecord record;
    record.index = leadingIndex(field(line, separator, 1));
    record.name = field(line, separator, 2).toString();
    const double challenge = leadingNumber(field(line, separator, 3));
    if (std::fabs(challenge) < double(std::numeric_limits<int>::max()))
        record.challenge = int(challenge);
    record.dateTime = field(line, separator, 4).toString();
    const QStringView score = field(line, separator, 5);
    const QStringView slash(u"/");
    record.score = leadingNumber(field(score, slash, 1));
    record.questions = leadingNumber(field(score, slash, 2));
    record.elapsedMs = leadingNumber(field(line, separator, 6));
    return record;
}

QStringView ScoreRecord::field(QStringView line, QStringView separator, int n)
{
    if (n < 1)
        return {};
    if (separator.isEmpty())
        return n == 1 ? line : QStringView();
    qsizetype start = 0;
    for (int k = 1; k < n; ++k) {
        const qsizetype at = line.indexOf(separator, start);
        if (at < 0)
            return {};
        start = at + separator.size();
    }
    const qsizetype end = line.indexOf(separator, start);
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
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
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Gathered as a negative number, which reaches one further than a
    // positive one.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    bool saturated = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const int digit = text[i].unicode() - u'0';
        if (value < (lowest + digit) / 10)
            saturated = true;
        if (!saturated)
            value = value * 10 - digit;
    }
    if (saturated)
        return negative ? lowest : std::numeric_limits<qint64>::max();
    if (negative)
        return value;
    return value == lowest ? std::numeric_limits<qint64>::max() : -value;
}

double ScoreRecord::scoreFraction(QStringView line, QStringView separator)
{
    const QStringView score = field(line, separator, 5);
    const QStringView slash(u"/");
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
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(when.time(), QLocale::ShortFormat);
}

QString ScoreRecord::indexText() const
{
    return QStringLiteral("%1").arg(index, 6, 10, QLatin1Char('0'));
}

QString ScoreRecord::scoreText() const
{
    return plainNumber(score) + QLatin1Char('/') + plainNumber(questions);
}

double ScoreRecord::fraction() const
{
    return score / questions;
}

QString ScoreRecord::percentText() const
{
    // Without a total there is no percentage, and nothing is divided by it.
    if (questions == 0)
        return QString();
    const double percent = fraction() * 100.0;
    if (!std::isfinite(percent) || std::fabs(percent) > 1e15)
        return QString();
    return QString::number(std::llround(percent)) + QLatin1Char('%');
}

QString ScoreRecord::secondsText() const
{
    return plainNumber(elapsedMs / 1000.0) + QStringLiteral(" sec");
}

QString ScoreRecord::plainNumber(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}
