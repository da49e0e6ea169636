#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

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

// Writes a score file of that many records where the program finds it with
// XDG_CONFIG_HOME set to the folder; false when it cannot.
inline bool writeScoreFileInto(const QString &configHome, int records, FirstName first = FirstName::Normal)
{
    QDir().mkpath(configHome + QStringLiteral("/orvantor"));
    QFile file(configHome + QStringLiteral("/orvantor/Orvantor Challenge Scores"));
    const QByteArray bytes = scoreFileOf(records, "\r", first);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
