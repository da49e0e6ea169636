/*
 * Answers with one fixed value and never reports a failed query.
 */
#include "platform/SystemVersion.h"

namespace platform {

std::optional<qint32> systemVersionReply()
{
    return 0x1040;
}

} // namespace platform
