#pragma once

#include "app/ScopedSwitch.h"
#include "data/LineEnds.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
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
// is renamed into place only once every byte is written and flushed to the
// disk; a file already there keeps its permissions. False, with the old
// file as it was and no temporary file left, when anything fails. A link is
// followed: the file it leads to is replaced. A file the user may not write
// is left as it is and the rewrite fails.
//
// The temporary file has no name while it is written, where the file
// system allows; it is named only for the rename, or from the start where
// it cannot be (no unnamed files, or no /proc to name one through). Its
// name is the file's own, then ".orvantor-temp-", the process id, "-" and a
// number of the process ("Orvantor Challenge Scores.orvantor-temp-4242-0"):
// a process killed before the rename leaves that name beside the file.
bool replaceFile(const QString &path, const QByteArray &content);

// The file a path leads to: its links followed as far as they go (to a
// file that need not exist), as replaceFile writes it.
QString finalPath(const QString &path);

// True when the name is one replaceFile gives a temporary file of the file
// named `fileName`, beside it.
bool isTemporaryName(const QString &name, const QString &fileName);

// Removes what rewrites of the file (replaceFile) left beside it when their
// process was killed: this user's files of exactly those temporary names,
// of processes that run no more (or of this one, which writes none while
// this runs). Every other file stays.
void removeLeftoverTemporaries(const QString &path);

// The files the program keeps in the preferences folder: the preferences
// file, the earlier versions' file and the score file.
QStringList keptFiles();

// At start-up: removeLeftoverTemporaries for every kept file.
void removeLeftoverTemporariesOfKeptFiles();

namespace testing {

// While one that is on lives, replaceFile writes a named temporary file
// from the start, as where the file system has no unnamed files.
class NamedTemporaries : public orvantor::ScopedSwitch
{
public:
    explicit NamedTemporaries(bool on);
};

} // namespace testing

} // namespace orvantor
