/*
 * Decides, one character at a time, what the name field drops: control characters and the record
 * separator. dropsAny and kept apply that test to a whole text.
 */
#include "ui/start/NameEntry.h"

#include "data/Globals.h"

#include <algorithm>

namespace NameEntry {

bool drops(QChar c)
{
    return c.category() == QChar::Other_Control || Globals::specialChar.contains(c);
}

bool dropsAny(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), drops);
}

QString kept(const QString &text)
{
    QString result;
    result.reserve(text.size());
    std::copy_if(text.cbegin(), text.cend(), std::back_inserter(result),
                 [](QChar c) { return !drops(c); });
    return result;
}

} // namespace NameEntry
