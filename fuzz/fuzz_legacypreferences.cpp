// The earlier versions' file: any bytes migrate with the thank-you message
// alone, leave every value within its range, and leave no password in the
// earlier file (a password line that holds one says "no lock" afterwards,
// every other byte stays).
// The preferences file written then reads back and saves to the same bytes.
#include "FuzzSupport.h"

#include "app/Lock.h"
#include "app/Preferences.h"
#include "app/StorageCommon.h"
#include "data/Globals.h"

#include <cstddef>
#include <cstdint>

namespace {

// The bytes with line 3 set to the given text, when the file has one that
// holds a password (not empty, not "no lock" in any letter case).
QByteArray withPasswordLine(const QByteArray &bytes, const QByteArray &text)
{
    qsizetype start = 0;
    for (int line = 1; line < 3 && start < bytes.size(); ++line)
        start = orvantor::findLineEnd(bytes, start).next;
    if (start >= bytes.size())
        return bytes;
    const qsizetype length = orvantor::findLineEnd(bytes, start).end - start;
    const QByteArrayView line = QByteArrayView(bytes).sliced(start, length);
    if (line.isEmpty() || line.compare(lock::NoPassword.toLatin1(), Qt::CaseInsensitive) == 0)
        return bytes;
    QByteArray out = bytes;
    out.replace(start, length, text);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = orvantor::preferencesFilePath();
    const QString legacy = orvantor::legacyPreferencesFilePath();
    fuzz::removeFile(path);
    fuzz::writeFile(legacy, input);

    Globals::resetToInitialState();
    orvantor::loadPreferences();
    FUZZ_CHECK(fuzz::takeMessages().size() == 1);
    FUZZ_CHECK(!Globals::isNewUser);
    fuzz::checkPreferenceRanges();
    FUZZ_CHECK(!lock::startsLikeFramedPassword(Globals::prefPrefPass));
    FUZZ_CHECK(fuzz::readFile(legacy) == withPasswordLine(input, lock::NoPassword.toLatin1()));
    const QByteArray first = fuzz::readFile(path);
    FUZZ_CHECK(first.count('\r') == 44 && !first.contains('\n'));

    Globals::resetToInitialState();
    orvantor::loadPreferences();
    FUZZ_CHECK(fuzz::takeMessages().isEmpty());
    FUZZ_CHECK(fuzz::readFile(path) == first);
    return 0;
}
