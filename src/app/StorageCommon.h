#pragma once

#include "data/LineEnds.h"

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

// Replaces the file whole: the bytes go into a temporary file beside it that
// is renamed into place only once every byte is written and flushed. False,
// with the old file as it was, when anything fails.
bool replaceFile(const QString &path, const QByteArray &content);

} // namespace orvantor
