#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// What the preferences and score files share.
namespace orvantor {

// The paragraph shown when the preferences or the score file cannot be
// read or written: the operation's own first sentence, the explanation
// shared by every such failure, and where to ask for help.
QString storageFailureMessage(const QString &firstText);

// The explanation that every such paragraph shares (without the first text
// and without where to ask for help).
QString storageFailureReason();

// The whole number at the start of the text (after any blanks): an optional
// sign and decimal digits; 0 when the text does not start with one. A
// number beyond the 32-bit range gives the nearer end of that range.
int leadingInteger(QStringView text);

// Reads the whole file into bytes; false when it cannot be opened or read.
bool readWholeFile(const QString &path, QByteArray *bytes);

// The lines of a file's bytes, cut at every line end: CR (what the program
// writes), LF or CR LF (what other editors write). A line end at the very
// end closes the last line and starts no further one; an empty file has no
// line.
QList<QByteArrayView> splitLines(QByteArrayView bytes);

// Where the line that starts at byte `from` ends (the size when it has no
// line end), and where the next line starts.
struct LineEnd
{
    qsizetype end;
    qsizetype next;
};
LineEnd findLineEnd(QByteArrayView bytes, qsizetype from);

// How many CR and LF bytes the bytes hold: at least the number of lines
// after the first.
qsizetype countLineEndBytes(QByteArrayView bytes);

// Replaces the file whole: the bytes go into a temporary file beside it that
// is renamed into place only once every byte is written and flushed. False,
// with the old file as it was, when anything fails.
bool replaceFile(const QString &path, const QByteArray &content);

} // namespace orvantor
