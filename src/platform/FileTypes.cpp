/*
 * Records a file's type and creator codes as two extended attributes, each code stored as its Mac
 * Roman bytes, and reads them back; a pair counts only when both attributes are present.
 */
#include "platform/FileTypes.h"

#include "platform/MacRoman.h"

#include <QFile>

#include <sys/xattr.h>

namespace FileTypes {

namespace {

constexpr const char *TypeAttribute = "user.orvantor.type";
constexpr const char *CreatorAttribute = "user.orvantor.creator";

bool setAttribute(const QByteArray &path, const char *name, const QString &code)
{
    const QByteArray value = MacRoman::encode(code);
    // Flags 0: the attribute is created if missing and replaced if present.
    return ::setxattr(path.constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

std::optional<QString> attribute(const QByteArray &path, const char *name)
{
    char buffer[16];
    // A value longer than 16 bytes fails here just as a missing attribute does, so it reads as
    // none.
    const ssize_t n = ::getxattr(path.constData(), name, buffer, sizeof buffer);
    if (n < 0)
        return std::nullopt;
    return MacRoman::decode(QByteArrayView(buffer, n));
}

} // namespace

bool setTypeAndCreator(const QString &path, const FileType &fileType)
{
    const QByteArray native = QFile::encodeName(path);
    // Both attributes are attempted even when the first fails; the result is true only when both
    // were set.
    const bool typeSet = setAttribute(native, TypeAttribute, fileType.type);
    const bool creatorSet = setAttribute(native, CreatorAttribute, fileType.creator);
    return typeSet && creatorSet;
}

std::optional<FileType> typeAndCreator(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const auto type = attribute(native, TypeAttribute);
    const auto creator = attribute(native, CreatorAttribute);
    if (!type || !creator)
        return std::nullopt;
    return FileType{*type, *creator};
}

} // namespace FileTypes
