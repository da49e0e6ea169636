#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The start window's recent high scores: the eleven best score records of
// Globals::scoreFile (from element 1), for everyone or for the records whose
// name contains the typed name (as the score file stores it). Records rank
// by their score fraction (right answers / questions); between equal
// fractions the later record comes first.
class RecentHighScores
{
public:
    static constexpr int SlotCount = 11;

    // What an empty slot holds.
    static inline const QString Placeholder = QStringLiteral("0.0");
    static inline const QString HeadingStart = QStringLiteral("Recent high scores for ");
    static inline const QString EveryoneHeading = QStringLiteral("Recent high scores for everyone:");

    struct Row
    {
        QString name;
        QString challenge;
        QString date;
        QString score;
    };

    RecentHighScores();

    // The heading above the list for a typed name (everyone when empty).
    static QString headingFor(const QString &userName);

    // The word of the "Challenge" column for a record's challenge field.
    static QString challengeWord(QStringView challengeField);

    // Refills the slots from Globals::scoreFile. The heading (as made by
    // headingFor) carries the name filter.
    void buildTopScoreList(const QString &heading);

    // Puts one record with fraction f into place, pushing the last one out.
    void topScore(const QString &line, double f);

    // The eleven rows of the list, one per slot, each field as a cell shows
    // it (ScoreRecord::shown).
    QList<Row> rows() const;

    // Best first; Placeholder where empty.
    QStringList top10;
    // The fraction of the last slot: a record below it is not offered.
    double bottomPercentage = 0.0;

private:
    // Makes room for a record of fraction f, pushing the last one out: the
    // slot it takes.
    int place(double f);

    // The fraction each slot was placed with (NaN while empty).
    double slotFraction_[SlotCount];
    // While a list is built: the loaded line each slot holds (-1 for none).
    // The lines are decoded once the list is built, not at every placing.
    qsizetype slotLine_[SlotCount];
    // The row of a slot's line.
    static Row rowOf(const QString &line);

    // Lines the last builds took, decoded and with their rows, and the
    // generation of the lines they came from (ScoreLines::generation): a
    // build of the same lines decodes only what no build before took.
    struct DecodedLine
    {
        QString text;
        Row row;
    };
    quint64 decodedGeneration_ = 0;
    QHash<qsizetype, DecodedLine> decoded_;
};
