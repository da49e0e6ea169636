// Writes a small seed corpus for each fuzz target into <folder>/<target>/,
// made by the program's own writers (the earlier versions' file, which the
// program only reads, comes from the test fixtures).
#include "FuzzSupport.h"

#include "app/Lock.h"
#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "data/Globals.h"

#include <QDir>
#include <QFile>

namespace {

QString root;

void seed(const char *target, const char *name, const QByteArray &bytes)
{
    const QString folder = root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(folder);
    fuzz::writeFile(folder + QLatin1Char('/') + QLatin1String(name), bytes);
}

QByteArray savedPreferences()
{
    orvantor::savePreferences();
    return fuzz::readFile(orvantor::preferencesFilePath());
}

QByteArray framed(const QByteArray &password)
{
    QByteArray out = lock::passwordLeadIn.toLatin1();
    for (char c : password)
        out += QByteArray::number(uchar(c), 16).toUpper().rightJustified(2, '0') + ' ';
    return out + lock::passwordLeadOut.toLatin1();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    root = QFile::decodeName(argv[1]);
    fuzz::setUp();
    Globals::specialChar = QStringLiteral("\u25CA");

    // Preferences: the defaults, changed values, a framed lock, one that does
    // not read back, other line ends.
    Globals::resetToInitialState();
    orvantor::setDefaultPreferences();
    const QByteArray defaults = savedPreferences();
    seed("preferences", "defaults", defaults);
    seed("preferences", "lf", QByteArray(defaults).replace('\r', '\n'));
    seed("preferences", "crlf", QByteArray(defaults).replace("\r", "\r\n"));
    Globals::c1number = 40;
    Globals::c5includeElements = 111;
    Globals::c7PosIons = QStringLiteral("zinc\tsilver");
    Globals::prefPrefPass = QString::fromLatin1(framed("Secret 1"));
    QByteArray framedFile = defaults;
    framedFile.replace(defaults.left(defaults.indexOf('\r')),
                       "prefPrefPass=" + Globals::prefPrefPass.toLatin1().toBase64());
    seed("preferences", "framed-lock", framedFile);
    QByteArray unreadableFile = framedFile;
    unreadableFile.replace(framedFile.left(framedFile.indexOf('\r')),
                           "prefPrefPass=" + QByteArray("4F 52 56 53 65 6Z 43 48 4C 47").toBase64());
    seed("preferences", "unreadable-lock", unreadableFile);
    // Locks that start like the framed form and do not read back whole: cut
    // off after 57 bytes as an earlier file's shape leaves a long password
    // (no lead-out), and a code cut in half.
    const auto withLock = [&framedFile](const QByteArray &value) {
        QByteArray file = framedFile;
        return file.replace(framedFile.left(framedFile.indexOf('\r')), "prefPrefPass=" + value.toBase64());
    };
    seed("preferences", "cut-off-lock", withLock(framed("correcthorsebattery").left(57)));
    seed("preferences", "half-code-lock", withLock("4F 52 56 63 6F 7 43 48 4C 47"));
    // Hand-edited locks of some size: "$" throughout, a record's start then
    // "$", the lead-in then codes without end.
    seed("preferences", "dollars-lock", withLock(QByteArray(8192, '$')));
    seed("preferences", "argon2-dollars-lock", withLock("$argon2id$" + QByteArray(4096, '$')));
    seed("preferences", "long-codes-lock", withLock("4F 52 56 " + QByteArray("41 ").repeated(2000)));
    seed("preferences", "changed", savedPreferences());
    seed("preferences", "short", "C1NUMBER = 7 = 3\rc6EasyEq=0\rc6MediumEq=0\rc6WizardEq=0\rprefPrefPass=!!!\r");

    // The earlier file: the complete fixture, with a framed password, with one
    // that does not read back, cut short.
    const QByteArray legacy = fuzz::readFile(QStringLiteral(ORV_FIXTURES "/storage_legacy_complete.txt"));
    seed("legacypreferences", "complete", legacy);
    QByteArray legacyLocked = legacy;
    legacyLocked.replace("!!!!unsetGuard", framed("Tea Pot"));
    seed("legacypreferences", "framed-lock", legacyLocked);
    seed("legacypreferences", "unreadable-lock",
         QByteArray(legacy).replace("!!!!unsetGuard", "4F 52 56 54 65 61 20 50 6keisF 74 "));
    seed("legacypreferences", "crlf", QByteArray(legacy).replace("\r", "\r\n"));
    // Password lines that start like the framed form without its exact
    // lead-in, or with a code cut in half.
    seed("legacypreferences", "blank-before-lock",
         QByteArray(legacy).replace("!!!!unsetGuard", " 4F 52 56 54 65 61 20 50 6F 74 "));
    seed("legacypreferences", "run-together-lock", QByteArray(legacy).replace("!!!!unsetGuard", "4F5256546561"));
    seed("legacypreferences", "half-code-lock", QByteArray(legacy).replace("!!!!unsetGuard", "4F 52 56 54 6"));
    seed("legacypreferences", "short", legacy.left(40));

    // Score files written by recordScore, and a damaged one.
    const QString scores = orvantor::scoreFilePath();
    fuzz::removeFile(scores);
    orvantor::loadScores();
    const QByteArray headerOnly = fuzz::readFile(scores);
    const char *names[] = {"Ann", "Ren\xc3\xa9", "", "Zo\xc3\xab \xc3\x85", "Li \xe4\xb8\xad"};
    for (int i = 0; i < 12; ++i) {
        Globals::storedScore = false;
        Globals::userName = QString::fromUtf8(names[i % 5]);
        orvantor::recordScore(1 + i % 7, i % 11, 10, 1000.0 * (30 + i));
    }
    const QByteArray twelve = fuzz::readFile(scores);
    const QByteArray damaged = fuzz::readFile(QStringLiteral(ORV_FIXTURES "/storage_scores_damaged.txt"));
    const QByteArray params("\x01\x08\x0a\x03" "Kim", 7);
    for (const auto &[name, bytes] : {std::pair{"header", headerOnly}, std::pair{"twelve", twelve},
                                      std::pair{"damaged", damaged},
                                      std::pair{"crlf", QByteArray(twelve).replace("\r", "\r\n")},
                                      std::pair{"cut-off", twelve.chopped(7)}}) {
        seed("scorefile", name, bytes);
        seed("scoreappend", name, params + bytes);
    }
    seed("scoreappend", "empty", params);
    // Indexes at and beyond the 64-bit range, and with leading zeros.
    QByteArray huge = headerOnly;
    for (const char *index : {"9223372036854775806", "9223372036854775807", "9223372036854775808",
                              "99999999999999999999999", "0009223372036854775807", "-9223372036854775809"})
        huge += QByteArray(index) + "\xD7" "Ann\xD7" "1\xD7" "d\xD7" "8/10\xD7" "95000\r";
    seed("scorefile", "huge-indexes", huge);
    seed("scoreappend", "huge-indexes", params + huge);
    std::printf("seeds written to %s\n", argv[1]);
    return 0;
}
