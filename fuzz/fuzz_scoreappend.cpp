// Recording a score onto any existing file keeps every old byte and adds
// exactly one whole record on a line of its own (after the header when the
// file was empty); the loaded lines then match the file.
//
// Input: challenge, right answers, questions, name length (0-15), the name
// (UTF-8), then the file's bytes.
#include "FuzzSupport.h"

#include "app/ScoreFile.h"
#include "data/Globals.h"
#include "data/ScoreRecord.h"

#include <cstddef>
#include <cstdint>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    Globals::specialChar = QStringLiteral("\u25CA");
    if (size < 4)
        return 0;
    const int challenge = data[0] % 8;
    const int right = data[1];
    const int questions = data[2];
    const size_t nameLength = std::min<size_t>(data[3] % 16, size - 4);
    const QByteArray old(reinterpret_cast<const char *>(data + 4 + nameLength),
                         qsizetype(size - 4 - nameLength));
    const QString path = orvantor::scoreFilePath();
    fuzz::writeFile(path, old);

    Globals::lastScoreIndex = 0;
    orvantor::loadScores();
    const qint64 before = Globals::lastScoreIndex;
    Globals::userName = QString::fromUtf8(reinterpret_cast<const char *>(data + 4), qsizetype(nameLength));
    Globals::storedScore = false;
    orvantor::recordScore(challenge, right, questions, 1000.0 * right);
    FUZZ_CHECK(fuzz::takeMessages().isEmpty());

    const QByteArray after = fuzz::readFile(path);
    FUZZ_CHECK(after.startsWith(old));
    QByteArray added = after.mid(old.size());
    if (old.isEmpty()) {
        const QByteArray header = "Orvantor's Challege Score File.  Do not edit.\r";
        FUZZ_CHECK(added.startsWith(header));
        added = added.mid(header.size());
    } else if (!old.endsWith('\r') && !old.endsWith('\n')) {
        FUZZ_CHECK(added.startsWith('\r'));
        added = added.mid(1);
    }
    FUZZ_CHECK(added.endsWith('\r') && added.count('\r') == 1 && !added.contains('\n'));
    FUZZ_CHECK(added.count('\xD7') == 5);
    const qint64 next = before < std::numeric_limits<qint64>::max() ? before + 1 : before;
    FUZZ_CHECK(added.startsWith(QByteArray::number(next) + '\xD7'));
    FUZZ_CHECK(Globals::lastScoreIndex == next);

    // The loaded lines, with the new record added, are what the file holds.
    const ScoreLines inMemory = Globals::scoreFile;
    orvantor::loadScores();
    FUZZ_CHECK(Globals::scoreFile == inMemory);
    Globals::userName.clear();
    return 0;
}
