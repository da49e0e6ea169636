#pragma once

#include <QByteArrayView>
#include <QList>

// Where the lines of a text file's bytes (the preferences, the score file)
// end.
namespace orvantor {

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

} // namespace orvantor
