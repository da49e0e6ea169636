/*
 * Converts between Mac Roman bytes and Unicode text through Qt's codec when it offers one, else
 * through iconv, and as a last resort Latin-1. Decoding runs through the shared Decoder, which
 * asks the codec once for the 128 bytes above ASCII and then maps every byte by table; encoding
 * calls the codec each time.
 */
#include "platform/MacRoman.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace MacRoman {

namespace {

constexpr const char *QtName = "macintosh";
constexpr const char *IconvName = "MACINTOSH";

bool qtHasCodec()
{
    // Tested once, on the first call, and kept for the rest of the run.
    static const bool has = QStringDecoder(QtName).isValid() && QStringEncoder(QtName).isValid();
    return has;
}

// One iconv conversion descriptor, opened per call and closed on scope exit.
class Iconv
{
public:
    Iconv(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (ok())
            iconv_close(cd_);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    bool ok() const { return cd_ != iconv_t(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Length in bytes of the UTF-8 sequence that starts with this byte.
int utf8Length(unsigned char lead)
{
    // An invalid lead byte (a continuation byte, or 0xF8 upward) counts as one byte, so a skip
    // always moves the input forward.
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

} // namespace

namespace detail {

QString iconvDecode(QByteArrayView bytes)
{
    Iconv cd("UTF-8", IconvName);
    // When iconv has no Mac Roman table the bytes are read as Latin-1; empty input gives an empty
    // text.
    if (!cd.ok() || bytes.isEmpty())
        return QString::fromLatin1(bytes.data(), bytes.size());
    // A Mac Roman byte becomes at most three UTF-8 bytes.
    QByteArray out(bytes.size() * 3, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char *dst = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        if (iconv(cd.get(), &in, &inLeft, &dst, &outLeft) == size_t(-1)) {
            // Any other error, such as a full output buffer, ends the loop; the text converted so
            // far is kept.
            if (errno != EILSEQ && errno != EINVAL)
                break;
            // A byte without a mapping (none in Mac Roman) reads as "?".
            if (outLeft == 0)
                break;
            *dst++ = '?';
            --outLeft;
            ++in;
            --inLeft;
        }
    }
    // Cuts the buffer to the bytes written: two ASCII bytes reserve six and fill two.
    out.truncate(dst - out.data());
    return QString::fromUtf8(out);
}

QByteArray iconvEncode(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    Iconv cd(IconvName, "UTF-8");
    if (!cd.ok() || utf8.isEmpty())
        return text.toLatin1();
    QByteArray out(utf8.size(), Qt::Uninitialized); // never more bytes than UTF-8 has
    char *in = const_cast<char *>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    char *dst = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        if (iconv(cd.get(), &in, &inLeft, &dst, &outLeft) == size_t(-1)) {
            if ((errno != EILSEQ && errno != EINVAL) || outLeft == 0)
                break;
            // A character Mac Roman cannot hold: "?", then the next character.
            const size_t skip = std::min(size_t(utf8Length(uchar(*in))), inLeft);
            *dst++ = '?';
            --outLeft;
            in += skip;
            inLeft -= skip;
        }
    }
    out.truncate(dst - out.data());
    return out;
}

} // namespace detail

namespace {

QString codecDecode(QByteArrayView bytes)
{
    if (!qtHasCodec())
        return detail::iconvDecode(bytes);
    QStringDecoder decoder(QtName);
    return decoder.decode(bytes);
}

} // namespace

Decoder::Decoder()
{
    char high[128];
    for (int i = 0; i < 128; ++i)
        high[i] = char(0x80 + i);
    const QString text = codecDecode(QByteArrayView(high, 128));
    // Only a reply of one character per byte fills the table; any other length leaves ready_ false
    // and sends every decode to the codec.
    ready_ = text.size() == 128;
    for (int i = 0; i < 128; ++i)
        table_[i] = char16_t(i); // ASCII
    for (int i = 0; ready_ && i < 128; ++i)
        table_[128 + i] = text.at(i).unicode();
}

const Decoder &Decoder::instance()
{
    // Built once, on first use, and shared for the rest of the run.
    static const Decoder decoder;
    return decoder;
}

QString Decoder::decode(QByteArrayView bytes) const
{
    QString text;
    decode(bytes, text);
    return text;
}

void Decoder::decode(QByteArrayView bytes, QString &text) const
{
    if (!ready_) {
        text = codecDecode(bytes);
        return;
    }
    // The text is sized to one character per byte and filled in place, so a reused, unshared text
    // keeps its storage.
    text.resize(bytes.size());
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table_[in[i]];
}

QString decode(QByteArrayView bytes)
{
    return Decoder::instance().decode(bytes);
}

QByteArray encode(QStringView text)
{
    if (!qtHasCodec())
        return detail::iconvEncode(text);
    // The codec puts "?" in place of every character it cannot map.
    QStringEncoder encoder(QtName);
    return encoder.encode(text);
}

} // namespace MacRoman
