#pragma once

#include <QtGlobal>
#include <optional>

namespace platform {

// The running system's version in the binary-coded form that the version
// check reads: major version in the high byte, minor version and patch
// level in the two low nibbles (0x1039 is 10.3.9). Nothing on Linux answers
// in that form, and every Linux system that runs this Qt is supported, so
// the reply is the highest version the check knows (10.4.0). No value means
// the query failed.
std::optional<qint32> systemVersionReply();

} // namespace platform
