// The score file reader: any bytes load without a message; every line after
// the first becomes one loaded line that turns back into its own bytes; the
// next index lies above every index read; a second load gives the same lines.
#include "FuzzSupport.h"

#include "app/ScoreFile.h"
#include "app/StorageCommon.h"
#include "data/Globals.h"
#include "data/ScoreRecord.h"
#include "platform/MacRoman.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    Globals::specialChar = QStringLiteral("\u25CA");
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = orvantor::scoreFilePath();
    fuzz::writeFile(path, input);

    Globals::lastScoreIndex = 0;
    orvantor::loadScores();
    FUZZ_CHECK(fuzz::takeMessages().isEmpty());
    const ScoreLines loaded = Globals::scoreFile;
    const QList<QByteArrayView> lines = orvantor::splitLines(input);
    FUZZ_CHECK(!loaded.isEmpty() && loaded.first().isEmpty());
    FUZZ_CHECK(loaded.size() == std::max<qsizetype>(lines.size(), 1));
    for (qsizetype i = 1; i < loaded.size(); ++i) {
        FUZZ_CHECK(MacRoman::encode(loaded[i]) == lines[i]);
        FUZZ_CHECK(ScoreRecord::parse(loaded[i], Globals::specialChar).index <= Globals::lastScoreIndex);
    }
    FUZZ_CHECK(Globals::lastScoreIndex >= 0);

    orvantor::loadScores();
    FUZZ_CHECK(Globals::scoreFile == loaded);
    return 0;
}
