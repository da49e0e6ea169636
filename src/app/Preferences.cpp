#include "app/Preferences.h"

#include "app/Lock.h"
#include "app/Messages.h"
#include "app/PreferenceSchema.h"
#include "app/StorageCommon.h"
#include "data/Globals.h"
#include "platform/FileTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <variant>

namespace orvantor {

namespace {

const QString PreferencesFileName = QStringLiteral("example.vantorel.orvantorschallenge.preferences");
const QString LegacyFileName = QStringLiteral("Orvantor Challenge Preferences");

QString loadFailureMessage()
{
    return storageFailureMessage(QStringLiteral(
        "Sorry, an error occured while loading the preferences file (Error #8). "));
}

QString saveFailureMessage()
{
    return storageFailureMessage(QStringLiteral(
        "Sorry, an error occured while saving the preferences file (Error #7). "));
}

QString legacyFailureMessage()
{
    return storageFailureMessage(QStringLiteral(
        "Sorry, an error occured while loading the legacy preferences file (Error #8L). "));
}

QString legacyPasswordFailureMessage()
{
    return storageFailureMessage(QStringLiteral(
        "Sorry, an error occured while removing the password from the legacy preferences file "
        "(Error #7L). "));
}

QString thankYouMessage()
{
    return QStringLiteral(
        "Thank you for trying a new version of Orvantor's Challenge. Preferences from your earlier "
        "version have been transferred; please go to the preferences (in the Edit menu) to adjust "
        "any settings or to customize the new challenges.");
}

// One line of the file: key "=" value, without the line end.
QByteArray encodeLine(const PreferenceRow &row)
{
    QByteArray line = QByteArray(row.key.data(), row.key.size()) + '=';
    switch (row.encoding) {
    case PreferenceEncoding::Base64:
        return line + std::get<QString *>(row.member)->toUtf8().toBase64();
    case PreferenceEncoding::RunningVersion:
        return line + RunningVersion.toUtf8();
    case PreferenceEncoding::Plain:
        break;
    }
    return line + std::visit(
               [](auto *target) -> QByteArray {
                   using T = std::remove_pointer_t<decltype(target)>;
                   if constexpr (std::is_same_v<T, bool>)
                       return *target ? "1" : "0";
                   else if constexpr (std::is_same_v<T, int>)
                       return QByteArray::number(*target);
                   else
                       return target->toUtf8();
               },
               row.member);
}

// A value read from a file into its property: true exactly for "1", the
// leading whole number, or the text itself.
void assignValue(const PreferenceMember &member, const QString &value)
{
    std::visit(
        [&value](auto *target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, bool>)
                *target = oneZero(value);
            else if constexpr (std::is_same_v<T, int>)
                *target = leadingInteger(value);
            else
                *target = value;
        },
        member);
}

void assign(const PreferenceRow &row, const QString &value)
{
    if (row.encoding == PreferenceEncoding::Base64)
        assignValue(row.member, QString::fromUtf8(QByteArray::fromBase64(value.toLatin1())));
    else
        assignValue(row.member, value);
}

// Reads the file's lines into the preferences: key before the first "=",
// value up to the second, both trimmed; unknown keys are passed over.
void readPreferenceLines(QByteArrayView bytes)
{
    for (QByteArrayView rawLine : splitLines(bytes)) {
        const QString line = QString::fromUtf8(rawLine);
        const qsizetype firstEquals = line.indexOf(QLatin1Char('='));
        const QString key = (firstEquals < 0 ? line : line.left(firstEquals)).trimmed();
        QString value;
        if (firstEquals >= 0) {
            const qsizetype secondEquals = line.indexOf(QLatin1Char('='), firstEquals + 1);
            value = line.mid(firstEquals + 1,
                             secondEquals < 0 ? -1 : secondEquals - firstEquals - 1)
                        .trimmed();
        }
        if (const PreferenceRow *row = preferenceRowForKey(key))
            assign(*row, value);
    }
}

// The earlier file's lines, its bytes taken as they stand.
QStringList legacyLines(const QByteArray &bytes)
{
    QStringList lines;
    for (QByteArrayView line : splitLines(bytes))
        lines.append(QString::fromLatin1(line));
    return lines;
}

// Writes every preference; false (nothing reported) when the file could not
// be replaced.
bool writePreferences()
{
    // An earlier, reversible stored lock is replaced by its hash (or, when
    // it does not read back, by a lock nothing opens) before it is written
    // again; it is never written as it stands.
    if (!lock::upgradeStoredForm())
        return false;

    QByteArray content;
    for (const PreferenceRow &row : preferenceRows())
        content += encodeLine(row) + '\r';

    const QString path = preferencesFilePath();
    if (!replaceFile(path, content))
        return false;
    FileTypes::setTypeAndCreator(path, FileTypes::Preferences);
    return true;
}

// Once the earlier file's settings live in the preferences file, its
// password line (the password in a reversible form), while it holds one, is
// set to its own "no lock" value; every other byte stays. False when the
// file holds a password and cannot be rewritten: it then stays as it was.
bool clearLegacyPassword()
{
    const QString path = legacyPreferencesFilePath();
    QByteArray bytes;
    if (!QFileInfo::exists(path) || !readWholeFile(path, &bytes))
        return true;
    constexpr int passwordLine = 3;
    qsizetype start = 0;
    for (int line = 1; line < passwordLine && start < bytes.size(); ++line)
        start = findLineEnd(bytes, start).next;
    if (start >= bytes.size())
        return true;
    const qsizetype end = findLineEnd(bytes, start).end;
    const QByteArray noLock = lock::NoPassword.toLatin1();
    const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
    if (line.isEmpty() || line.compare(noLock, Qt::CaseInsensitive) == 0)
        return true;
    bytes.replace(start, end - start, noLock);
    return replaceFile(path, bytes);
}

// At each start, once the preferences file is written: the earlier file's
// password line is cleared, or the user is told that it could not be.
void clearLegacyPasswordOrSay()
{
    if (!clearLegacyPassword())
        Messages::show(legacyPasswordFailureMessage());
}

} // namespace

void setApplicationIdentity()
{
    const QString name = QStringLiteral("orvantor");
    if (QCoreApplication::applicationName() != name)
        QCoreApplication::setApplicationName(name);
    if (!QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QString());
    const QString domain = QStringLiteral("vantorel.example");
    if (QCoreApplication::organizationDomain() != domain)
        QCoreApplication::setOrganizationDomain(domain);
}

QString preferencesFolder()
{
    setApplicationIdentity();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return folder;
}

QString preferencesFilePath()
{
    return preferencesFolder() + QLatin1Char('/') + PreferencesFileName;
}

QString legacyPreferencesFilePath()
{
    return preferencesFolder() + QLatin1Char('/') + LegacyFileName;
}

void setDefaultPreferences()
{
    for (const PreferenceRow &row : preferenceRows())
        row.assignDefault();
}

bool oneZero(const QString &value)
{
    return value == QLatin1String("1");
}

void keepPreferencesInRange()
{
    using namespace Globals;
    for (const PreferenceRow &row : preferenceRows()) {
        if (row.range) {
            int *value = std::get<int *>(row.member);
            *value = row.range->nearest(*value);
        }
    }
    if (!c3easyQuest && !c3mediumQuest && !c3wizardQuest)
        c3easyQuest = true;
    // The Journeyman never asks an element twice in a quiz.
    if (c5includeElements != AnyElements && c5number > c5includeElements)
        c5number = c5includeElements;
    if (!c6EasyEq && !c6MediumEq && !c6WizardEq)
        c6EasyEq = true;
}

bool savePreferences()
{
    if (writePreferences())
        return true;
    Messages::show(saveFailureMessage());
    return false;
}

void loadPreferences()
{
    setDefaultPreferences();
    const QString path = preferencesFilePath();
    if (!QFileInfo::exists(path)) {
        const bool migrated = loadLegacyPreferences();
        if (!migrated)
            Globals::isNewUser = true;
        keepPreferencesInRange();
        if (!writePreferences())
            Messages::show(saveFailureMessage());
        else if (migrated)
            clearLegacyPasswordOrSay();
        return;
    }

    QByteArray bytes;
    if (!readWholeFile(path, &bytes)) {
        // The file is there but unreadable: the defaults hold for this run
        // and the file is left as it is for the user to sort out.
        Messages::show(loadFailureMessage());
        return;
    }

    Globals::isNewUser = false;
    readPreferenceLines(bytes);
    keepPreferencesInRange();
    // A start after one that was cut short between the two writes, or that
    // could not rewrite the earlier file, tries its password line again.
    if (savePreferences())
        clearLegacyPasswordOrSay();
}

bool loadLegacyPreferences()
{
    const QString path = legacyPreferencesFilePath();
    if (!QFileInfo::exists(path))
        return false;

    QByteArray bytes;
    if (!readWholeFile(path, &bytes)) {
        Messages::show(legacyFailureMessage());
        return false;
    }

    const QStringList lines = legacyLines(bytes);
    for (const PreferenceRow &row : preferenceRows()) {
        if (row.legacyLine == 0)
            continue;
        // The earlier file holds every value as it stands, the lock too.
        assignValue(row.member, lines.value(row.legacyLine - 1));
    }

    using namespace Globals;
    // A file cut off before its password line (or with that line empty)
    // holds no password: no lock, rather than a lock nothing opens.
    if (prefPrefPass.isEmpty())
        prefPrefPass = lock::NoPassword;
    if (prefPrefPass.left(lock::passwordLeadIn.size())
            .compare(lock::passwordLeadIn, Qt::CaseInsensitive) == 0)
        prefPrefPass += lock::passwordLeadOut;
    // Earlier versions had fewer equations: a count below 4 brings back the
    // Apothecary's defaults.
    if (c6number < 4) {
        c6number = 10;
        c6EasyEq = c6MediumEq = c6WizardEq = true;
    }

    Messages::show(thankYouMessage());
    return true;
}

} // namespace orvantor
