#pragma once

#include "platform/MacRoman.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QList>
#include <QStringList>

#include <iterator>

// The name of the first record of a bench's score file: a player's name as
// typed, or a name of a megabyte as a hand-edited file may hold (letters and
// blanks without a digit, so a filter for a digit reads all of it and finds
// nothing).
enum class FirstName { Normal, Megabyte };

inline QByteArray firstRecordName(FirstName name)
{
    if (name == FirstName::Normal)
        return "Student 1";
    QByteArray text("Student one");
    const QByteArray filler(" abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    while (text.size() < 1024 * 1024)
        text += filler;
    text.truncate(1024 * 1024);
    return text;
}

// A score file of that many records as the program writes them (Mac Roman,
// CR line ends, the separator byte 0xD7), forty players' names taking
// turns, for the benches that read, list or rewrite one; with other line
// ends, as an editor may leave it. The first record is the best score
// (10/10, the top of the recent high scores), by the name asked for.
inline QByteArray scoreFileOf(int records, const char *lineEnd = "\r", FirstName first = FirstName::Normal)
{
    QByteArray out = QByteArray("Orvantor's Challege Score File.  Do not edit.") + lineEnd;
    const QByteArray firstName = firstRecordName(first);
    out.reserve(records * 53 + 64 + firstName.size());
    for (int i = 1; i <= records; ++i) {
        const bool top = i == 1;
        out += QByteArray::number(i) + "\xD7" + (top ? firstName : "Student " + QByteArray::number(i % 40))
               + "\xD7" "3\xD7" "12/12/26 2:06 PM\xD7" + (top ? "10/10" : "8/10") + "\xD7" "95000" + lineEnd;
    }
    return out;
}

// Writes a score file's bytes where the program finds it with
// XDG_CONFIG_HOME set to the folder; false when it cannot.
inline bool writeScoreBytesInto(const QString &configHome, const QByteArray &bytes)
{
    QDir().mkpath(configHome + QStringLiteral("/orvantor"));
    QFile file(configHome + QStringLiteral("/orvantor/Orvantor Challenge Scores"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The same with a score file of that many records (scoreFileOf).
inline bool writeScoreFileInto(const QString &configHome, int records, FirstName first = FirstName::Normal)
{
    return writeScoreBytesInto(configHome, scoreFileOf(records, "\r", first));
}

// A score file of that many records shaped like a school's over the years,
// for the benches that order records: the same bytes at every run.
//  - dates over seven school years in file order, school days only, the
//    records of a day spread over its school hours ("3/4/21 9:15 AM");
//  - all six challenges;
//  - 5 to 25 questions, any number of them right;
//  - times to the millisecond, up to a minute a question;
//  - 3,000 players (a first and a last name; some typed in lower case,
//    some a first name only, some with letters beyond ASCII), each record's
//    player drawn at random.
inline QByteArray classScoreFileOf(int records)
{
    static const char *const firsts[] = {
        "Aaliyah", "Aiden", "Amara", "Ben", "Bianca", "Carlos", "Chloe", "Daniel", "Dev", "Elena",
        "Emma", "Ethan", "Fatima", "Finn", "Grace", "Hana", "Hugo", "Isla", "Ivan", "Jack",
        "Jos\u00E9", "Kai", "Kenji", "Lars", "Leah", "Liam", "Lucas", "Maya", "Mia", "Noah",
        "Nora", "Oliver", "Omar", "Priya", "Quinn", "Rosa", "Ruby", "Sam", "Sara", "S\u00F8ren",
        "Tariq", "Theo", "Uma", "Victor", "Wren", "Xavier", "Yara", "Yusuf", "Zara", "Zo\u00EB",
        "\u00C9mile", "Ana", "Bo", "Cleo", "Dylan", "Eva", "Felix", "Gus", "Ines", "Jade"};
    static const char *const lasts[] = {
        "Adams", "Baker", "Brown", "Chen", "Clark", "Davis", "Diaz", "Evans", "Garcia", "Green",
        "Hall", "Hill", "Jones", "Kim", "King", "Lee", "Lewis", "Lopez", "Martin", "Moore",
        "M\u00FCller", "Nguyen", "O'Brien", "Patel", "Perez", "Price", "Reed", "Rossi", "Scott", "Singh",
        "Smith", "Taylor", "Thomas", "Tran", "Turner", "Walker", "White", "Wilson", "Wong", "Young",
        "Allen", "Bell", "Cruz", "Ford", "Gray", "Hughes", "Kelly", "Ng", "Ortiz", "Ward"};
    constexpr int Firsts = int(std::size(firsts));
    constexpr int Lasts = int(std::size(lasts));
    QList<QByteArray> players;
    players.reserve(Firsts * Lasts);
    for (int f = 0; f < Firsts; ++f) {
        for (int l = 0; l < Lasts; ++l) {
            const int n = f * Lasts + l;
            QString name = QString::fromUtf8(firsts[f]);
            if (n % 11 != 0)
                name += QLatin1Char(' ') + QString::fromUtf8(lasts[l]);
            if (n % 7 == 0)
                name = name.toLower();
            players.append(MacRoman::encode(name));
        }
    }
    // The same numbers at every run (a 64-bit linear congruential generator).
    quint64 seed = 0x2545F4914F6CDD1DULL;
    const auto draw = [&seed](int below) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((seed >> 33) % quint64(below));
    };
    static const char challenges[] = {'1', '2', '3', '5', '6', '7'};
    static const int questionCounts[] = {5, 10, 10, 10, 15, 15, 20, 25};
    // About 180 school days a year.
    constexpr qint64 SchoolDays = 7 * 180;
    constexpr qint64 SchoolMinutes = 8 * 60; // 8:00 AM to 3:59 PM
    const QDate firstDay(2019, 9, 2); // a Monday

    QByteArray out = QByteArray("Orvantor's Challege Score File.  Do not edit.\r");
    out.reserve(qsizetype(records) * 64 + 64);
    for (int i = 1; i <= records; ++i) {
        const qint64 at = qint64(i - 1) * SchoolDays * SchoolMinutes / qMax(records, 1);
        const qint64 schoolDay = at / SchoolMinutes;
        // Five school days a week, 36 weeks a year.
        const qint64 week = schoolDay / 5;
        const QDate day = firstDay.addDays(week / 36 * 365 + week % 36 * 7 + schoolDay % 5);
        const int minute = int(8 * 60 + at % SchoolMinutes);
        const int hour = minute / 60;
        const int questions = questionCounts[draw(int(std::size(questionCounts)))];
        const int right = draw(questions + 1);
        const int elapsedMs = 5000 + draw(questions * 60000);
        out += QByteArray::number(i) + "\xD7" + players.at(draw(int(players.size()))) + "\xD7"
               + challenges[draw(6)] + "\xD7" + QByteArray::number(day.month()) + '/'
               + QByteArray::number(day.day()) + '/' + QByteArray::number(day.year() % 100) + ' '
               + QByteArray::number((hour + 11) % 12 + 1) + ':' + QByteArray::number(minute % 60).rightJustified(2, '0')
               + (hour < 12 ? " AM" : " PM") + "\xD7" + QByteArray::number(right) + '/'
               + QByteArray::number(questions) + "\xD7" + QByteArray::number(elapsedMs) + '\r';
    }
    return out;
}
