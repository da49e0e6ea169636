#include "app/Preferences.h"

#include "app/Lock.h"
#include "app/Messages.h"
#include "app/StorageCommon.h"
#include "data/Globals.h"
#include "platform/FileTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <variant>

namespace orvantor {

namespace {

const QString PreferencesFileName = QStringLiteral("example.vantorel.orvantorschallenge.preferences");
const QString LegacyFileName = QStringLiteral("Orvantor Challenge Preferences");

// How a preference is kept in the file.
struct LockValue // the lock, kept in Base64
{
};
struct VersionValue // written as the running version, read as it stands
{
};
using Target = std::variant<bool *, int *, QString *, LockValue, VersionValue>;

struct Entry
{
    const char16_t *key;
    Target target;
};

// The 44 lines of the file, in file order.
const std::array<Entry, 44> &entries()
{
    using namespace Globals;
    static const std::array<Entry, 44> table{{
        {u"prefPrefPass", LockValue{}},
        {u"prefLastVersion", VersionValue{}},
        {u"prefPeriodicTablePath", &prefPeriodicTablePath},
        {u"prefNameReminder", &prefNameReminder},
        {u"prefBlockInterface", &prefBlockInterface},
        {u"c1Number", &c1number},
        {u"c1format", &c1format},
        {u"c1includeElements", &c1includeElements},
        {u"c2Number", &c2number},
        {u"c2format", &c2format},
        {u"c2easySpell", &c2easySpell},
        {u"c2includeElements", &c2includeElements},
        {u"c2OldNames", &c2OldNames},
        {u"c2Covalent", &c2Covalent},
        {u"c2Acids", &c2Acids},
        {u"c2AnyCovalent", &c2AnyCovalent},
        {u"c2AcidNames", &c2AcidNames},
        {u"c3Number", &c3number},
        {u"c3EasyQuest", &c3easyQuest},
        {u"c3MediumQuest", &c3mediumQuest},
        {u"c3WizardQuest", &c3wizardQuest},
        {u"prefshowCorrectToggle", &prefshowCorrectToggle},
        {u"prefIncorrectLimitToggle", &prefIncorrectLimitToggle},
        {u"prefIncorrect", &prefincorrect},
        {u"prefTimeLimitToggle", &prefTimeLimitToggle},
        {u"prefTimeLimit", &prefTimeLimit},
        {u"prefSpelling", &prefspelling},
        {u"prefShowCurrentScore", &prefshowCurrentScore},
        {u"prefAnnounceCorrect", &prefAnnounceCorrect},
        {u"prefAnnounceCorrectDurationMS", &prefAnnounceCorrectDurationMS},
        {u"c5number", &c5number},
        {u"c5format", &c5format},
        {u"c5includeElements", &c5includeElements},
        {u"c5smallTable", &c5smallTable},
        {u"c5includeIons", &c5includeIons},
        {u"c6Number", &c6number},
        {u"c6EasyEq", &c6EasyEq},
        {u"c6MediumEq", &c6MediumEq},
        {u"c6WizardEq", &c6WizardEq},
        {u"c7number", &c7number},
        {u"c7useTraditionalNames", &c7useTraditionalNames},
        {u"c7Format", &c7Format},
        {u"c7PosIons", &c7PosIons},
        {u"c7NegIons", &c7NegIons},
    }};
    return table;
}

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

QString thankYouMessage()
{
    return QStringLiteral(
        "Thank you for trying a new version of Orvantor's Challenge. Preferences from your earlier "
        "version have been transferred; please go to the preferences (in the Edit menu) to adjust "
        "any settings or to customize the new challenges.");
}

// One line of the file: key "=" value, without the line end.
QByteArray encodeLine(const Entry &entry)
{
    const QByteArray key = QString::fromUtf16(entry.key).toUtf8();
    const QByteArray value = std::visit(
        [](auto &&target) -> QByteArray {
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, bool *>)
                return *target ? "1" : "0";
            else if constexpr (std::is_same_v<T, int *>)
                return QByteArray::number(*target);
            else if constexpr (std::is_same_v<T, QString *>)
                return target->toUtf8();
            else if constexpr (std::is_same_v<T, LockValue>)
                return Globals::prefPrefPass.toUtf8().toBase64();
            else
                return RunningVersion.toUtf8();
        },
        entry.target);
    return key + '=' + value;
}

void assign(const Entry &entry, const QString &value)
{
    std::visit(
        [&value](auto &&target) {
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, bool *>)
                *target = oneZero(value);
            else if constexpr (std::is_same_v<T, int *>)
                *target = leadingInteger(value);
            else if constexpr (std::is_same_v<T, QString *>)
                *target = value;
            else if constexpr (std::is_same_v<T, LockValue>)
                Globals::prefPrefPass = QString::fromUtf8(QByteArray::fromBase64(value.toLatin1()));
            else
                Globals::prefLastVersion = value;
        },
        entry.target);
}

const Entry *entryForKey(const QString &key)
{
    for (const Entry &entry : entries()) {
        if (key.compare(QString::fromUtf16(entry.key), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// Reads the file's lines into the preferences: key before the first "=",
// value up to the second, both trimmed; unknown keys are passed over.
void readPreferenceLines(QByteArrayView bytes)
{
    for (QByteArrayView rawLine : splitAtCR(bytes)) {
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
        if (const Entry *entry = entryForKey(key))
            assign(*entry, value);
    }
}

// The earlier file's lines: cut at CR, LF or CR LF, whichever the file uses.
QStringList legacyLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.append(QString::fromLatin1(bytes.constData() + start, end - start));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size()
            && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

void keepWithin(int &value, int lowest, int highest)
{
    value = std::clamp(value, lowest, highest);
}

// A pool of the first N elements, lowest..highest, or 111 for any elements:
// the nearest of those values (a tie goes to the first-N range).
void keepPoolWithin(int &pool, int lowest, int highest)
{
    constexpr int anyElements = 111;
    if (pool == anyElements)
        return;
    if (pool > highest)
        pool = pool - highest <= std::abs(anyElements - pool) ? highest : anyElements;
    else
        pool = std::max(pool, lowest);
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

QString defaultPositiveIons()
{
    return QStringList{
        QStringLiteral("aluminum"),     QStringLiteral("ammonium"),       QStringLiteral("calcium"),
        QStringLiteral("cesium"),       QStringLiteral("chromium (II)"),  QStringLiteral("chromium (III)"),
        QStringLiteral("cobalt (II)"),  QStringLiteral("cobalt (III)"),   QStringLiteral("copper (I)"),
        QStringLiteral("copper (II)"),  QStringLiteral("iron (II)"),      QStringLiteral("iron (III)"),
        QStringLiteral("lead (II)"),    QStringLiteral("lead (IV)"),      QStringLiteral("lithium"),
        QStringLiteral("magnesium"),    QStringLiteral("mercury (I)"),    QStringLiteral("mercury (II)"),
        QStringLiteral("nickel (II)"),  QStringLiteral("nickel (III)"),   QStringLiteral("potassium"),
        QStringLiteral("silver"),       QStringLiteral("sodium"),         QStringLiteral("strontium"),
        QStringLiteral("tin (II)"),     QStringLiteral("tin (IV)"),       QStringLiteral("zinc"),
    }.join(QLatin1Char('\t'));
}

QString defaultNegativeIons()
{
    return QStringList{
        QStringLiteral("acetate"),      QStringLiteral("bromide"),            QStringLiteral("carbonate"),
        QStringLiteral("chlorate"),     QStringLiteral("chloride"),           QStringLiteral("chromate"),
        QStringLiteral("dichromate"),   QStringLiteral("fluoride"),           QStringLiteral("hydride"),
        QStringLiteral("hypochlorite"), QStringLiteral("hydrogen carbonate"), QStringLiteral("hydrogen sulfate"),
        QStringLiteral("hydroxide"),    QStringLiteral("iodate"),             QStringLiteral("iodide"),
        QStringLiteral("nitrate"),      QStringLiteral("nitrite"),            QStringLiteral("oxide"),
        QStringLiteral("perchlorate"),  QStringLiteral("periodate"),          QStringLiteral("permanganate"),
        QStringLiteral("phosphate"),    QStringLiteral("phosphite"),          QStringLiteral("silicate"),
        QStringLiteral("sulfate"),      QStringLiteral("sulfide"),            QStringLiteral("sulfite"),
    }.join(QLatin1Char('\t'));
}

void setDefaultPreferences()
{
    using namespace Globals;
    prefPrefPass = lock::NoPassword;
    prefLastVersion = QStringLiteral("0.0");
    prefPeriodicTablePath.clear();
    prefNameReminder = true;
    prefBlockInterface = true;
    c1number = 15;
    c1format = 0;
    c1includeElements = 54;
    c2number = 15;
    c2format = 0;
    c2easySpell = true;
    c2includeElements = 0;
    c2OldNames = false;
    c2Covalent = false;
    c2Acids = false;
    c2AnyCovalent = false;
    c2AcidNames = 0;
    c3number = 10;
    c3easyQuest = true;
    c3mediumQuest = true;
    c3wizardQuest = false;
    prefshowCorrectToggle = true;
    prefIncorrectLimitToggle = true;
    prefincorrect = 3;
    prefTimeLimitToggle = true;
    prefTimeLimit = 60;
    prefspelling = 1;
    prefshowCurrentScore = true;
    prefAnnounceCorrect = true;
    prefAnnounceCorrectDurationMS = 1250;
    c5number = 10;
    c5format = 0;
    c5includeElements = 36;
    c5smallTable = true;
    c5includeIons = false;
    c6number = 10;
    c6EasyEq = true;
    c6MediumEq = true;
    c6WizardEq = true;
    c7number = 10;
    c7useTraditionalNames = true;
    c7Format = 0;
    c7PosIons = defaultPositiveIons();
    c7NegIons = defaultNegativeIons();
}

bool oneZero(const QString &value)
{
    return value == QLatin1String("1");
}

void keepPreferencesInRange()
{
    using namespace Globals;
    keepWithin(c1number, 5, 100);
    keepPoolWithin(c1includeElements, 10, 110);
    keepWithin(c1format, 0, 2);
    keepWithin(c2number, 5, 500);
    keepWithin(c2format, 0, 2);
    keepWithin(c2AcidNames, 0, 2);
    keepWithin(c3number, 4, 20);
    if (!c3easyQuest && !c3mediumQuest && !c3wizardQuest)
        c3easyQuest = true;
    keepWithin(prefincorrect, 1, 50);
    keepWithin(prefTimeLimit, 5, 1000);
    keepWithin(c5number, 5, 100);
    keepPoolWithin(c5includeElements, 15, 109);
    keepWithin(c5format, 0, 2);
    // The Journeyman never asks an element twice in a quiz.
    if (c5includeElements != 111 && c5number > c5includeElements)
        c5number = c5includeElements;
    keepWithin(c6number, 4, 15);
    if (!c6EasyEq && !c6MediumEq && !c6WizardEq)
        c6EasyEq = true;
    keepWithin(c7number, 5, 25);
    keepWithin(c7Format, 0, 2);
}

void savePreferences()
{
    // An earlier, reversible stored lock is replaced by its hash before it
    // is written again.
    lock::upgradeStoredForm();

    QByteArray content;
    for (const Entry &entry : entries())
        content += encodeLine(entry) + '\r';

    const QString path = preferencesFilePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        file.cancelWriting();
        Messages::show(saveFailureMessage());
        return;
    }
    FileTypes::setTypeAndCreator(path, FileTypes::Preferences);
}

void loadPreferences()
{
    setDefaultPreferences();
    const QString path = preferencesFilePath();
    if (!QFileInfo::exists(path)) {
        if (!loadLegacyPreferences())
            Globals::isNewUser = true;
        keepPreferencesInRange();
        savePreferences();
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
    savePreferences();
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
    auto line = [&lines](int number) { return lines.value(number - 1); };
    auto integer = [&line](int number) { return leadingInteger(line(number)); };
    auto boolean = [&line](int number) { return oneZero(line(number)); };

    using namespace Globals;
    prefPrefPass = line(3);
    if (prefPrefPass.left(lock::passwordLeadIn.size())
            .compare(lock::passwordLeadIn, Qt::CaseInsensitive) == 0)
        prefPrefPass += lock::passwordLeadOut;
    c1number = integer(4);
    c1format = integer(5);
    prefspelling = integer(6);
    c1includeElements = integer(7);
    c2number = integer(8);
    c2format = integer(9);
    c2easySpell = boolean(10);
    c2includeElements = integer(11);
    c2OldNames = boolean(12);
    c2Covalent = boolean(13);
    c2Acids = boolean(14);
    c2AnyCovalent = boolean(15);
    c3number = integer(16);
    c3easyQuest = boolean(17);
    c3mediumQuest = boolean(18);
    c3wizardQuest = boolean(19);
    c5number = integer(20);
    c5format = integer(21);
    c5includeElements = integer(22);
    c5smallTable = boolean(23);
    c5includeIons = boolean(24);
    prefshowCorrectToggle = boolean(25);
    prefIncorrectLimitToggle = boolean(26);
    prefincorrect = integer(27);
    prefTimeLimitToggle = boolean(28);
    prefTimeLimit = integer(29);
    c2AcidNames = integer(30);
    c6number = integer(31);
    c6EasyEq = boolean(32);
    c6MediumEq = boolean(33);
    c6WizardEq = boolean(34);
    // Earlier versions had fewer equations: a count below 4 brings back the
    // Apothecary's defaults.
    if (c6number < 4) {
        c6number = 10;
        c6EasyEq = c6MediumEq = c6WizardEq = true;
    }
    prefshowCurrentScore = boolean(35);

    Messages::show(thankYouMessage());
    return true;
}

} // namespace orvantor
