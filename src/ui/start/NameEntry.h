#pragma once

#include <QString>

// What the start window's name field keeps of a typed or pasted name: what a
// score record's name can hold. It drops the record separator
// (Globals::specialChar) and every control character (CR, LF, Tab and the
// like), so that the name shown is the name recorded.
namespace NameEntry {

// True for a character the name field drops.
bool drops(QChar c);

// True when the text holds a character the name field drops.
bool dropsAny(const QString &text);

// The text without the characters the name field drops.
QString kept(const QString &text);

} // namespace NameEntry
