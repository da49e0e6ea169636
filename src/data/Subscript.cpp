/*
 * Turns the ASCII digits of a text into Unicode subscript digits and back by a fixed offset from
 * subscript zero, leaving every other character as it is, and tells whether a text holds an ASCII
 * digit.
 */
#include "data/Globals.h"

namespace Globals {

namespace {
constexpr char16_t SubscriptZero = u'\u2080';
}

QString subscript(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(SubscriptZero + (c.unicode() - u'0')));
    }
    return out;
}

QString removesubscripts(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.unicode() >= SubscriptZero && c.unicode() <= SubscriptZero + 9)
            c = QChar(char16_t(u'0' + (c.unicode() - SubscriptZero)));
    }
    return out;
}

bool hasdigit(const QString &text)
{
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            return true;
    }
    return false;
}

} // namespace Globals
