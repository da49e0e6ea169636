#include "ui/start/RecentHighScores.h"

#include "app/ScoreFile.h"
#include "data/Globals.h"
#include "data/ScoreRecord.h"
#include "quiz/ChallengeCatalogue.h"

#include <algorithm>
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
    for (qsizetype &line : slotLine_)
        line = -1;
}

QString RecentHighScores::headingFor(const QString &userName)
{
    if (userName.isEmpty())
        return EveryoneHeading;
    return HeadingStart + userName + QStringLiteral(": ");
}

QString RecentHighScores::challengeWord(QStringView challengeField)
{
    const double value = ScoreRecord::leadingNumber(challengeField);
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
        slotLine_[i] = -1;
    }
    bottomPercentage = 0.0;

    const bool everyone = rest.compare(EveryoneRest, Qt::CaseInsensitive) == 0;
    // The name as the records hold it: a character the score file cannot
    // hold was written as "?".
    const ScoreLines::CaseBlindText filter(
        everyone ? QString() : orvantor::storedName(rest.left(qMax<qsizetype>(0, rest.size() - 2))));
    // The name and the score are read from each line's bytes, decoded
    // alone; a line is decoded whole only when it takes a slot.
    const QByteArray separator = ScoreLines::separatorBytes(Globals::specialChar);
    const ScoreLines &lines = Globals::scoreFile;
    QString field;
    const qsizetype upper = lines.size() - 1;
    for (qsizetype i = 1; i <= upper; ++i) {
        const QByteArrayView line = lines.bytesAt(i);
        if (!everyone && !filter.isIn(ScoreRecord::field(line, separator, 2)))
            continue;
        ScoreLines::decode(ScoreRecord::field(line, separator, 5), field);
        double f = ScoreRecord::scoreFieldFraction(field);
        // A record without a usable total (0 questions, no number) ranks as
        // a score of nothing rather than above or among the real ones.
        if (!std::isfinite(f))
            f = 0.0;
        if (bottomPercentage > f)
            continue;
        slotLine_[place(f)] = i;
    }
    // Lines taken before are not decoded again while the lines are the
    // same; a few names typed in turn keep taking the same ones.
    constexpr qsizetype KeptLines = 64;
    if (decodedGeneration_ != lines.generation() || decoded_.size() > KeptLines - SlotCount) {
        decoded_.clear();
        decodedGeneration_ = lines.generation();
    }
    for (int s = 0; s < SlotCount; ++s) {
        const qsizetype line = slotLine_[s];
        if (line >= 0) {
            auto known = decoded_.constFind(line);
            if (known == decoded_.cend()) {
                DecodedLine decoded;
                decoded.text = lines.at(line);
                decoded.row = rowOf(decoded.text);
                known = decoded_.insert(line, decoded);
            }
            top10[s] = known->text;
        }
        slotLine_[s] = -1;
    }
}

void RecentHighScores::topScore(const QString &line, double f)
{
    const int p = place(f);
    top10[p] = line;
    slotLine_[p] = -1;
}

int RecentHighScores::place(double f)
{
    int p = 0;
    for (int i = SlotCount - 1; i >= 0; --i) {
        if (!(slotFraction_[i] > f))
            p = i;
    }
    for (int i = SlotCount - 1; i > p; --i) {
        top10[i] = top10[i - 1];
        slotFraction_[i] = slotFraction_[i - 1];
        slotLine_[i] = slotLine_[i - 1];
    }
    slotFraction_[p] = f;
    bottomPercentage = slotFraction_[SlotCount - 1];
    return p;
}

RecentHighScores::Row RecentHighScores::rowOf(const QString &line)
{
    const std::array<QStringView, 6> fields = ScoreRecord::fields(line, Globals::specialChar);
    Row row;
    row.name = ScoreRecord::shown(fields[1]);
    row.challenge = challengeWord(fields[2]);
    row.date = ScoreRecord::shown(fields[3]);
    row.score = ScoreRecord::shown(fields[4]);
    return row;
}

QList<RecentHighScores::Row> RecentHighScores::rows() const
{
    QList<Row> result;
    result.reserve(SlotCount);
    for (const QString &slot : top10) {
        // A slot that holds a line as a build decoded it has its row made.
        const auto made = std::find_if(decoded_.cbegin(), decoded_.cend(), [&slot](const DecodedLine &d) {
            return d.text.constData() == slot.constData();
        });
        result.append(made != decoded_.cend() ? made->row : rowOf(slot));
    }
    return result;
}
