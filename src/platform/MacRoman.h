#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Mac Roman text, one byte per character, as the score file stores it.
// Conversion goes through the system's codec (ICU behind QStringConverter,
// else glibc iconv).
namespace MacRoman {

// The program's one decoder. Every byte is one character: the 128 above
// ASCII are asked of the system's codec once, when the decoder is first
// used, and kept, so that a file of many lines is decoded line by line
// without a call into the codec per line.
class Decoder
{
public:
    static const Decoder &instance();
    QString decode(QByteArrayView bytes) const;
    // The same into `text`, whose storage is used again when it is not
    // shared: for a reader that decodes many short texts one after another.
    void decode(QByteArrayView bytes, QString &text) const;

private:
    Decoder();
    char16_t table_[256]; // the character of every byte
    bool ready_ = false;  // false: every call goes to the codec
};

// Every byte maps to one character, so decoding never fails.
QString decode(QByteArrayView bytes);

// A character that Mac Roman cannot hold becomes "?".
QByteArray encode(QStringView text);

// The iconv route on its own, used when Qt offers no Mac Roman codec
// (exposed so that it can be checked directly).
namespace detail {
QString iconvDecode(QByteArrayView bytes);
QByteArray iconvEncode(QStringView text);
} // namespace detail

} // namespace MacRoman
