/*
 * Holds one handler in a function-local static; show passes each text to it, else prints the text
 * to stderr.
 */
#include "app/Messages.h"

#include <cstdio>

namespace Messages {
namespace {
Handler &current()
{
    static Handler handler;
    return handler;
}
} // namespace

void setHandler(Handler handler)
{
    current() = std::move(handler);
}

void show(const QString &text)
{
    if (current())
        current()(text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace Messages
