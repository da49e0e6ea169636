// The preferences file reader: any bytes load without a message, leave every
// value within its range, and are rewritten in the current format; loading
// and saving that file again gives the same bytes. No earlier, reversible
// form of the lock is written again.
#include "FuzzSupport.h"

#include "app/Lock.h"
#include "app/Preferences.h"
#include "data/Globals.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QString path = orvantor::preferencesFilePath();
    fuzz::removeFile(orvantor::legacyPreferencesFilePath());
    fuzz::writeFile(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    Globals::resetToInitialState();
    orvantor::loadPreferences();
    FUZZ_CHECK(fuzz::takeMessages().isEmpty());
    FUZZ_CHECK(!Globals::isNewUser);
    fuzz::checkPreferenceRanges();
    FUZZ_CHECK(!lock::startsLikeFramedPassword(Globals::prefPrefPass));
    const QByteArray first = fuzz::readFile(path);
    FUZZ_CHECK(first.count('\r') == 44 && first.endsWith('\r') && !first.contains('\n'));
    FUZZ_CHECK(first.startsWith("prefPrefPass=") && first.contains("\rprefLastVersion=1.6.1\r"));

    Globals::resetToInitialState();
    orvantor::loadPreferences();
    FUZZ_CHECK(fuzz::takeMessages().isEmpty());
    FUZZ_CHECK(fuzz::readFile(path) == first);
    return 0;
}
