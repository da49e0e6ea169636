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

QString &folderOverride()
{
    static QString path;
    return path;
}

// One cache slot per picture: empty until its file loads once.
const QPixmap *load(std::unique_ptr<QPixmap> &slot, const char *fileName)
{
    if (slot)
        return slot.get();
    const QString dir = folder();
    if (dir.isEmpty())
        return nullptr;
    auto picture = std::make_unique<QPixmap>();
    if (!picture->load(QDir(dir).filePath(QString::fromLatin1(fileName)), "PNG"))
        return nullptr;
    slot = std::move(picture);
    return slot.get();
}

} // namespace

#define ORV_PICTURE(accessor, file)                                                                \
    const QPixmap *accessor()                                                                      \
    {                                                                                              \
        static std::unique_ptr<QPixmap> slot;                                                      \
        return load(slot, file);                                                                   \
    }

ORV_PICTURE(ScribeLabel, "Scribe-Label.png")
ORV_PICTURE(ScribeHilite, "Scribe-Hilite.png")
ORV_PICTURE(Scribescore, "Scribe-score.png")
ORV_PICTURE(smithylabel, "smithy-label.png")
ORV_PICTURE(smithyhighlight, "smithy-highlight.png")
ORV_PICTURE(smithyscore, "smithy-score.png")
ORV_PICTURE(ApprenticeLabel, "Apprentice-Label.png")
ORV_PICTURE(ApprenticeHilite, "Apprentice-Hilite.png")
ORV_PICTURE(Apprenticescore, "Apprentice-score.png")
ORV_PICTURE(ApothecaryLabel, "Apothecary-Label.png")
ORV_PICTURE(ApothecaryHilite, "Apothecary-Hilite.png")
ORV_PICTURE(Apothecaryscore, "Apothecary-score.png")
ORV_PICTURE(JourneymanLabel, "Journeyman-Label.png")
ORV_PICTURE(JourneymanHilite, "Journeyman-Hilite.png")
ORV_PICTURE(Journeymanscore, "Journeyman-score.png")
ORV_PICTURE(OrvantorLabel, "Orvantor-Label.png")
ORV_PICTURE(OrvantorHilite, "Orvantor-Hilite.png")
ORV_PICTURE(Orvantor2score, "Orvantor2-score.png")
ORV_PICTURE(PeriodicTableLink, "PeriodicTableLink.png")
ORV_PICTURE(namingLink, "namingLink.png")
ORV_PICTURE(OrvantorPicIcon, "Orvantor-PicIcon.png")
ORV_PICTURE(OrvantorPicMask, "Orvantor-PicMask.png")
ORV_PICTURE(smallblacklogo, "smallblacklogo.png")
ORV_PICTURE(smallpt1, "smallpt1.png")
ORV_PICTURE(smallpt2, "smallpt2.png")
ORV_PICTURE(smallpt3, "smallpt3.png")
ORV_PICTURE(smallpt4, "smallpt4.png")
ORV_PICTURE(smallpt5, "smallpt5.png")
ORV_PICTURE(smallpt6, "smallpt6.png")
ORV_PICTURE(smallpt7, "smallpt7.png")
ORV_PICTURE(vantorelLogo, "vantorelLogo1.png")
ORV_PICTURE(vantorelLogoMask, "vantorelLogo1Mask.png")

#undef ORV_PICTURE

QString folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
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
    QImage result = picture->toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage alpha = mask ? mask->toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const auto *maskLine =
            y < alpha.height() ? reinterpret_cast<const QRgb *>(alpha.constScanLine(y)) : nullptr;
        for (int x = 0; x < result.width(); ++x) {
            int opacity = 0;
            if (maskLine && x < alpha.width())
                opacity = 255 - qGray(maskLine[x]);
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(p) * opacity / 255);
        }
    }
    return QPixmap::fromImage(result);
}

} // namespace Pictures
