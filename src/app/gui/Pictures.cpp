/*
 * Loads the application's PNG pictures lazily from one folder and caches each in its own slot, so
 * repeated calls return the same QPixmap object. One list macro expands twice. First it makes one
 * accessor per picture, each owning a static slot that load fills. Then it makes the ByName table,
 * which lets byName and isPictureName find an accessor by its name. folder supplies the directory,
 * either from setFolder's override or derived from the executable's folder. masked and
 * maskedProgramIcon build new, uncached pixmaps whose transparency comes from a separate mask
 * picture.
 */
#include "app/gui/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace Pictures {
namespace {

// A function-local static, so the override exists before its first use whatever the order of
// static initialisation; empty means no override.
QString &folderOverride()
{
    static QString path;
    return path;
}

// One cache slot per picture: empty until its file loads once.
const QPixmap *load(std::unique_ptr<QPixmap> &slot, const char *fileName)
{
    // Once a slot is filled, its picture is returned without consulting the folder again, so a
    // later setFolder leaves loaded pictures unchanged.
    if (slot)
        return slot.get();
    const QString dir = folder();
    // No folder, or a failed load below, leaves the slot empty and returns nullptr, so the next
    // call tries the file again.
    if (dir.isEmpty())
        return nullptr;
    auto picture = std::make_unique<QPixmap>();
    // The path joins the folder and the file name, and the file is read as PNG.
    if (!picture->load(QDir(dir).filePath(QString::fromLatin1(fileName)), "PNG"))
        return nullptr;
    slot = std::move(picture);
    return slot.get();
}

} // namespace

// Every picture: its accessor's name (also its name for byName) and its file.
#define ORV_PICTURES(X)                                                                            \
    X(ScribeLabel, "Scribe-Label.png")                                                             \
    X(ScribeHilite, "Scribe-Hilite.png")                                                           \
    X(Scribescore, "Scribe-score.png")                                                             \
    X(smithylabel, "smithy-label.png")                                                             \
    X(smithyhighlight, "smithy-highlight.png")                                                     \
    X(smithyscore, "smithy-score.png")                                                             \
    X(ApprenticeLabel, "Apprentice-Label.png")                                                     \
    X(ApprenticeHilite, "Apprentice-Hilite.png")                                                   \
    X(Apprenticescore, "Apprentice-score.png")                                                     \
    X(ApothecaryLabel, "Apothecary-Label.png")                                                     \
    X(ApothecaryHilite, "Apothecary-Hilite.png")                                                   \
    X(Apothecaryscore, "Apothecary-score.png")                                                     \
    X(JourneymanLabel, "Journeyman-Label.png")                                                     \
    X(JourneymanHilite, "Journeyman-Hilite.png")                                                   \
    X(Journeymanscore, "Journeyman-score.png")                                                     \
    X(OrvantorLabel, "Orvantor-Label.png")                                                         \
    X(OrvantorHilite, "Orvantor-Hilite.png")                                                       \
    X(Orvantor2score, "Orvantor2-score.png")                                                       \
    X(PeriodicTableLink, "PeriodicTableLink.png")                                                  \
    X(namingLink, "namingLink.png")                                                                \
    X(OrvantorPicIcon, "Orvantor-PicIcon.png")                                                     \
    X(OrvantorPicMask, "Orvantor-PicMask.png")                                                     \
    X(smallblacklogo, "smallblacklogo.png")                                                        \
    X(smallpt1, "smallpt1.png")                                                                    \
    X(smallpt2, "smallpt2.png")                                                                    \
    X(smallpt3, "smallpt3.png")                                                                    \
    X(smallpt4, "smallpt4.png")                                                                    \
    X(smallpt5, "smallpt5.png")                                                                    \
    X(smallpt6, "smallpt6.png")                                                                    \
    X(smallpt7, "smallpt7.png")                                                                    \
    X(vantorelLogo, "vantorelLogo1.png")                                                           \
    X(vantorelLogoMask, "vantorelLogo1Mask.png")

// Each accessor has its own function-local static slot that lives for the rest of the program, so
// a loaded picture keeps its address.
#define ORV_PICTURE_ACCESSOR(accessor, file)                                                       \
    const QPixmap *accessor()                                                                      \
    {                                                                                              \
        static std::unique_ptr<QPixmap> slot;                                                      \
        return load(slot, file);                                                                   \
    }
// Expands to one accessor definition per entry of the list.
ORV_PICTURES(ORV_PICTURE_ACCESSOR)
#undef ORV_PICTURE_ACCESSOR

namespace {
struct Named
{
    const char *name;
    const QPixmap *(*accessor)();
};
// #accessor turns the accessor's identifier into its lookup string, so the names in the table
// always match the functions.
#define ORV_PICTURE_NAMED(accessor, file) {#accessor, &accessor},
const Named ByName[] = {ORV_PICTURES(ORV_PICTURE_NAMED)};
#undef ORV_PICTURE_NAMED
} // namespace

#undef ORV_PICTURES

const QPixmap *byName(const QString &name)
{
    // Linear, case-sensitive search. Calling the accessor loads the picture if needed, so a known
    // name can still give nullptr when its file fails to load.
    for (const Named &entry : ByName) {
        if (name == QLatin1String(entry.name))
            return entry.accessor();
    }
    return nullptr;
}

bool isPictureName(const QString &name)
{
    // The same search as byName, but it never calls the accessor. It therefore loads nothing and
    // answers true even when the file is missing.
    for (const Named &entry : ByName) {
        if (name == QLatin1String(entry.name))
            return true;
    }
    return false;
}

QString folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // With no override, the folder is derived from the executable's folder: /opt/app/bin gives
    // /opt/app/Resources once cleanPath removes the .. step.
    const QString bin = QCoreApplication::applicationDirPath();
    if (bin.isEmpty())
        return QString();
    return QDir::cleanPath(bin + QStringLiteral("/../Resources"));
}

void setFolder(const QString &path)
{
    folderOverride() = path;
}

QPixmap masked(const QPixmap *picture, const QPixmap *mask)
{
    if (!picture || picture->isNull())
        return QPixmap();
    // ARGB32 lets each scan line be read and written as QRgb values, one per pixel, whatever the
    // picture's own format.
    QImage result = picture->toImage().convertToFormat(QImage::Format_ARGB32);
    // A null mask gives a null image, so every pixel below ends fully transparent.
    const QImage alpha = mask ? mask->toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const auto *maskLine =
            y < alpha.height() ? reinterpret_cast<const QRgb *>(alpha.constScanLine(y)) : nullptr;
        for (int x = 0; x < result.width(); ++x) {
            // Opacity starts at 0, so pixels beyond the mask's width or height become transparent.
            int opacity = 0;
            if (maskLine && x < alpha.width())
                opacity = 255 - qGray(maskLine[x]);
            const QRgb p = line[x];
            // Scales the picture's own alpha by the opacity, rounding down: alpha 255 with opacity
            // 127 gives 255*127/255 = 127.
            line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(p) * opacity / 255);
        }
    }
    return QPixmap::fromImage(result);
}

QPixmap maskedProgramIcon(QSize size)
{
    const QPixmap *icon = OrvantorPicIcon();
    const QPixmap *mask = OrvantorPicMask();
    // Both pictures must load; a missing mask gives a null pixmap rather than an unmasked icon.
    if (!icon || !mask)
        return QPixmap();
    // The default QSize() is invalid and therefore empty, so both pictures are then used at their
    // own sizes.
    if (size.isEmpty())
        return masked(icon, mask);
    // Both are scaled to the same size, ignoring aspect ratio, so each mask pixel lines up with
    // one icon pixel.
    const QPixmap scaledIcon = icon->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPixmap scaledMask = mask->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return masked(&scaledIcon, &scaledMask);
}

} // namespace Pictures
