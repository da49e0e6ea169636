#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// A score file of that many records as the program writes them (Mac Roman,
// CR line ends, the separator byte 0xD7), forty players' names taking
// turns, for the benches that read, list or rewrite one; with other line
// ends, as an editor may leave it.
inline QByteArray scoreFileOf(int records, const char *lineEnd = "\r")
{
    QByteArray out = QByteArray("Orvantor's Challege Score File.  Do not edit.") + lineEnd;
    out.reserve(records * 53 + 64);
    for (int i = 1; i <= records; ++i)
        out += QByteArray::number(i) + "\xD7" "Student " + QByteArray::number(i % 40)
               + "\xD7" "3\xD7" "12/12/26 2:06 PM\xD7" "8/10\xD7" "95000" + lineEnd;
    return out;
}

// Writes a score file of that many records where the program finds it with
// XDG_CONFIG_HOME set to the folder; false when it cannot.
inline bool writeScoreFileInto(const QString &configHome, int records)
{
    QDir().mkpath(configHome + QStringLiteral("/orvantor"));
    QFile file(configHome + QStringLiteral("/orvantor/Orvantor Challenge Scores"));
    const QByteArray bytes = scoreFileOf(records);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
