#include "data/ScoreLines.h"

#include "data/LineEnds.h"
#include "platform/MacRoman.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

namespace {

bool isLineEndByte(char c)
{
    return c == '\r' || c == '\n';
}

quint64 nextGeneration()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

ScoreLines::ScoreLines(std::initializer_list<QString> lines)
{
    for (const QString &line : lines)
        append(line);
}

ScoreLines::ScoreLines(const QStringList &lines)
{
    for (const QString &line : lines)
        append(line);
}

ScoreLines ScoreLines::fromFile(QByteArray bytes, FirstLine first)
{
    ScoreLines lines;
    // A line end for every line after the first, at most.
    lines.starts_.reserve(orvantor::countLineEndBytes(bytes) + 2);
    const orvantor::LineEnd firstEnd = orvantor::findLineEnd(bytes, 0);
    if (first == FirstLine::EmptyPlace) {
        // The first line's place runs over its line end only, which reads
        // as an empty line; its text stays in the bytes, unused.
        lines.starts_.append(firstEnd.end);
    }
    qsizetype start = firstEnd.next;
    while (start < bytes.size()) {
        lines.starts_.append(start);
        start = orvantor::findLineEnd(bytes, start).next;
    }
    lines.starts_.append(bytes.size());
    lines.bytes_ = std::move(bytes);
    lines.generation_ = nextGeneration();
    return lines;
}

QByteArrayView ScoreLines::withLineEnd(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    return QByteArrayView(bytes_).sliced(starts_[i], starts_[i + 1] - starts_[i]);
}

QByteArrayView ScoreLines::bytesAt(qsizetype i) const
{
    QByteArrayView line = withLineEnd(i);
    // One line end closes the line: CR LF, CR or LF. The text before it
    // holds none of them unless it was added with one at its end, and an
    // added line is closed by a CR alone.
    if (line.endsWith("\r\n"))
        line.chop(2);
    else if (!line.isEmpty() && isLineEndByte(line.back()))
        line.chop(1);
    return line;
}

QString ScoreLines::at(qsizetype i) const
{
    return MacRoman::Decoder::instance().decode(bytesAt(i));
}

void ScoreLines::decodeLine(qsizetype i, QString &text) const
{
    decode(bytesAt(i), text);
}

void ScoreLines::decode(QByteArrayView bytes, QString &text)
{
    MacRoman::Decoder::instance().decode(bytes, text);
}

namespace {

// Every byte's character folded as QString compares text without regard to
// case (simple case folding, one character for one).
const std::array<char16_t, 256> &foldedBytes()
{
    static const std::array<char16_t, 256> table = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString characters = MacRoman::decode(all);
        std::array<char16_t, 256> folded{};
        for (int b = 0; b < 256; ++b)
            folded[size_t(b)] = characters.at(b).toCaseFolded().unicode();
        return folded;
    }();
    return table;
}

// Every byte's place in the order of the characters it decodes to, folded
// (from 1: 0 stands for no character, before every other) or as they are
// (from 0), and among the characters that fold alike as it (from 0). Equal
// characters have the same place.
struct ByteOrders
{
    std::array<quint8, 256> folded{};
    std::array<quint8, 256> asWritten{};
    std::array<quint8, 256> alike{};
};

const ByteOrders &byteOrders()
{
    static const ByteOrders orders = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString characters = MacRoman::decode(all);
        std::array<char16_t, 256> written{};
        for (int b = 0; b < 256; ++b)
            written[size_t(b)] = characters.at(b).unicode();
        // Each value's place among the distinct values, from `first`: at
        // most 256 places, and the folded ones fewer (letters of two cases
        // share one), so that each fits in a byte.
        const auto places = [](const std::array<char16_t, 256> &values, int first) {
            std::array<char16_t, 256> distinct = values;
            std::sort(distinct.begin(), distinct.end());
            const auto end = std::unique(distinct.begin(), distinct.end());
            std::array<quint8, 256> place{};
            for (size_t b = 0; b < 256; ++b)
                place[b] = quint8(first + (std::lower_bound(distinct.begin(), end, values[b]) - distinct.begin()));
            return place;
        };
        ByteOrders made{places(foldedBytes(), 1), places(written, 0), {}};
        for (size_t b = 0; b < 256; ++b) {
            for (size_t other = 0; other < 256; ++other)
                made.alike[b] += made.folded[other] == made.folded[b] && made.asWritten[other] < made.asWritten[b];
        }
        return made;
    }();
    return orders;
}

} // namespace

int ScoreLines::compare(QByteArrayView a, QByteArrayView b, Qt::CaseSensitivity cs)
{
    const std::array<quint8, 256> &place = cs == Qt::CaseSensitive ? byteOrders().asWritten : byteOrders().folded;
    const auto *x = reinterpret_cast<const unsigned char *>(a.data());
    const auto *y = reinterpret_cast<const unsigned char *>(b.data());
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Equal bytes are equal characters.
        if (x[i] != y[i] && place[x[i]] != place[y[i]])
            return place[x[i]] < place[y[i]] ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

ScoreLines::TextStart ScoreLines::textStart(QByteArrayView text)
{
    const ByteOrders &orders = byteOrders();
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype n = std::min(text.size(), StartLength);
    TextStart start{{0, 0}, 0};
    // Sixteen places, the last one always empty.
    for (qsizetype i = 0; i < 16; ++i)
        start.folded[size_t(i / 8)] = start.folded[size_t(i / 8)] << 8 | (i < n ? orders.folded[bytes[i]] : 0);
    if (text.size() > StartLength) {
        start.written = quint32(1) << 31;
        return start;
    }
    // Two bits a character: in Mac Roman at most two characters fold alike.
    for (qsizetype i = 0; i < StartLength; ++i)
        start.written = start.written << 2 | (i < n ? orders.alike[bytes[i]] : 0);
    return start;
}

ScoreLines::CaseBlindText::CaseBlindText(QStringView text)
{
    folded_.reserve(text.size());
    for (QChar c : text)
        folded_.append(c.toCaseFolded().unicode());
    if (folded_.isEmpty())
        return;
    const std::array<char16_t, 256> &fold = foldedBytes();
    for (size_t b = 0; b < 256; ++b) {
        starts_[b] = fold[b] == folded_.front();
        if (starts_[b] && firstByteCount_++ < 2)
            firstBytes_[firstByteCount_ - 1] = char(b);
    }
}

bool ScoreLines::CaseBlindText::isIn(QByteArrayView bytes) const
{
    const qsizetype n = folded_.size();
    if (n == 0)
        return true;
    if (bytes.size() < n)
        return false;
    const std::array<char16_t, 256> &fold = foldedBytes();
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype last = bytes.size() - n;
    const auto matchesAt = [&](qsizetype i) {
        qsizetype k = 1;
        while (k < n && fold[data[i + k]] == folded_[k])
            ++k;
        return k == n;
    };
    // Where one or two bytes can begin a match (a digit, a letter of two
    // cases), memchr finds them: a long name is passed over at its speed.
    if (firstByteCount_ == 1 || firstByteCount_ == 2) {
        const auto next = [&](int which, qsizetype from) -> qsizetype {
            if (from > last)
                return last + 1;
            const void *at = std::memchr(data + from, firstBytes_[which], size_t(last + 1 - from));
            return at ? static_cast<const unsigned char *>(at) - data : last + 1;
        };
        qsizetype at[2] = {next(0, 0), firstByteCount_ == 2 ? next(1, 0) : last + 1};
        while (true) {
            const int which = at[0] <= at[1] ? 0 : 1;
            const qsizetype i = at[which];
            if (i > last)
                return false;
            if (matchesAt(i))
                return true;
            at[which] = next(which, i + 1);
        }
    }
    for (qsizetype i = 0; i <= last; ++i) {
        if (starts_[data[i]] && matchesAt(i))
            return true;
    }
    return false;
}

void ScoreLines::append(QStringView line)
{
    // ASCII reads the same in Mac Roman: an empty line (the first line's
    // place in Globals::scoreFile, set up before main) needs no codec.
    const bool ascii = std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x80; });
    appendBytes(ascii ? line.toLatin1() : MacRoman::encode(line));
}

void ScoreLines::appendBytes(QByteArrayView line)
{
    source_.reset();
    generation_ = nextGeneration();
    if (starts_.isEmpty()) {
        starts_.append(bytes_.size());
    } else if (!isEmpty()) {
        // The last line read from a file may have no line end yet.
        const QByteArrayView last = withLineEnd(size() - 1);
        if (last.isEmpty() || !isLineEndByte(last.back())) {
            bytes_.append('\r');
            starts_.setLast(bytes_.size());
        }
    }
    bytes_.append(line.data(), line.size());
    bytes_.append('\r');
    starts_.append(bytes_.size());
}

void ScoreLines::clear()
{
    source_.reset();
    generation_ = nextGeneration();
    bytes_ = QByteArray();
    starts_.clear();
}

QStringList ScoreLines::toStringList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

bool ScoreLines::operator==(const ScoreLines &other) const
{
    if (size() != other.size())
        return false;
    for (qsizetype i = 0; i < size(); ++i) {
        if (bytesAt(i) != other.bytesAt(i))
            return false;
    }
    return true;
}

QByteArray ScoreLines::separatorBytes(QStringView separator)
{
    const QByteArray bytes = MacRoman::encode(separator);
    return MacRoman::decode(bytes) == separator ? bytes : QByteArray();
}
