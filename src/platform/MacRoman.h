#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Mac Roman text, one byte per character, as the score file stores it.
// Conversion goes through the system's codec (ICU behind QStringConverter,
// else glibc iconv); no table is kept here.
namespace MacRoman {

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
