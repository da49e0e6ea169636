#include "ui/start/RecentHighScores.h"

#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"

#include <cmath>
#include <limits>

namespace {
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
const QString EveryoneRest = QStringLiteral("everyone:");
} // namespace

RecentHighScores::RecentHighScores()
{
    top10 = QStringList(SlotCount);
    for (double &f : slotFraction_)
        f = NotANumber;
}

QString RecentHighScores::headingFor(const QString &userName)
{
    if (userName.isEmpty())
        return EveryoneHeading;
    return HeadingStart + userName + QStringLiteral(": ");
}

QStringView RecentHighScores::field(QStringView line, QStringView separator, int n)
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

double RecentHighScores::numericValue(QStringView text)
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
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        whole = whole * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    qsizetype digits = i - digitsStart;
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && text[j].unicode() >= u'0' && text[j].unicode() <= u'9')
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
        while (j < n && text[j].unicode() >= u'0' && text[j].unicode() <= u'9')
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

double RecentHighScores::scoreFraction(QStringView line, QStringView separator)
{
    const QStringView score = field(line, separator, 5);
    const QStringView slash(u"/");
    const double right = numericValue(field(score, slash, 1));
    const double total = numericValue(field(score, slash, 2));
    return right / total;
}

QString RecentHighScores::challengeWord(QStringView challengeField)
{
    const double value = numericValue(challengeField);
    if (!(std::fabs(value) < 1e9))
        return QString();
    const quiz::ChallengeRow *row = quiz::challengeByNumber(static_cast<int>(value));
    return row ? row->word : QString();
}

void RecentHighScores::buildTopScoreList(const QString &heading)
{
    const QString rest = heading.mid(qMin(heading.size(), HeadingStart.size()));
    for (int i = 0; i < SlotCount; ++i) {
        top10[i] = Placeholder;
        slotFraction_[i] = NotANumber;
    }
    bottomPercentage = 0.0;

    const bool everyone = rest.compare(EveryoneRest, Qt::CaseInsensitive) == 0;
    const QString filter = everyone ? QString() : rest.left(qMax<qsizetype>(0, rest.size() - 2));
    const QStringView separator(Globals::specialChar);
    const QStringList &lines = Globals::scoreFile;
    const qsizetype upper = lines.size() - 1;
    for (qsizetype i = 1; i <= upper; ++i) {
        const QString &line = lines.at(i);
        if (!everyone && !field(line, separator, 2).contains(filter, Qt::CaseInsensitive))
            continue;
        double f = scoreFraction(line, separator);
        // A record without a usable total (0 questions, no number) ranks as
        // a score of nothing rather than above or among the real ones.
        if (!std::isfinite(f))
            f = 0.0;
        if (bottomPercentage > f)
            continue;
        topScore(line, f);
    }
}

void RecentHighScores::topScore(const QString &line, double f)
{
    int p = 0;
    for (int i = SlotCount - 1; i >= 0; --i) {
        if (!(slotFraction_[i] > f))
            p = i;
    }
    for (int i = SlotCount - 1; i > p; --i) {
        top10[i] = top10[i - 1];
        slotFraction_[i] = slotFraction_[i - 1];
    }
    top10[p] = line;
    slotFraction_[p] = f;
    bottomPercentage = slotFraction_[SlotCount - 1];
}

QList<RecentHighScores::Row> RecentHighScores::rows() const
{
    QList<Row> result;
    result.reserve(SlotCount);
    const QStringView separator(Globals::specialChar);
    for (const QString &slot : top10) {
        Row row;
        row.name = field(slot, separator, 2).toString();
        row.challenge = challengeWord(field(slot, separator, 3));
        row.date = field(slot, separator, 4).toString();
        row.score = field(slot, separator, 5).toString();
        result.append(row);
    }
    return result;
}
