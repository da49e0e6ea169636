#pragma once

#include <QString>
#include <optional>

// Four-character file type and creator codes. Linux has no such codes; they
// are kept as extended attributes (user.orvantor.type, user.orvantor.creator,
// four Mac Roman bytes each) where the file system allows it, and silently
// left out where it does not. No byte of a file's content depends on them.
namespace FileTypes {

struct FileType
{
    QString type;
    QString creator;
    bool operator==(const FileType &) const = default;
};

// The preferences file and the score file.
inline const FileType Preferences{QStringLiteral("pref"), QStringLiteral("\u00F8ntz")};
// The companion periodic-table application.
inline const FileType QuorvelantrixaApp{QStringLiteral("APPL"), QStringLiteral("\u00B5qkw")};

// Records the codes on the file; false where they cannot be kept (no file,
// or a file system without user extended attributes).
bool setTypeAndCreator(const QString &path, const FileType &fileType);

// The codes recorded on the file, if any.
std::optional<FileType> typeAndCreator(const QString &path);

} // namespace FileTypes
