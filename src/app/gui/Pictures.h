#pragma once

#include <QSize>
#include <QString>

class QPixmap;

// The application's pictures: PNG files in the Resources folder beside the
// folder of the executable (<bin>/../Resources). One accessor per picture,
// named after it. Each loads its file on first use and from then on returns
// the very same QPixmap object, so a control's current picture can be
// compared with an accessor's result by address. A picture that cannot be
// loaded gives nullptr, shows no message and is tried again at the next call.
// The pictures are shared: callers never change them.
namespace Pictures {

const QPixmap *ScribeLabel();
const QPixmap *ScribeHilite();
const QPixmap *Scribescore();
const QPixmap *smithylabel();
const QPixmap *smithyhighlight();
const QPixmap *smithyscore();
const QPixmap *ApprenticeLabel();
const QPixmap *ApprenticeHilite();
const QPixmap *Apprenticescore();
const QPixmap *ApothecaryLabel();
const QPixmap *ApothecaryHilite();
const QPixmap *Apothecaryscore();
const QPixmap *JourneymanLabel();
const QPixmap *JourneymanHilite();
const QPixmap *Journeymanscore();
const QPixmap *OrvantorLabel();
const QPixmap *OrvantorHilite();
const QPixmap *Orvantor2score();
const QPixmap *PeriodicTableLink();
const QPixmap *namingLink();
const QPixmap *OrvantorPicIcon();
const QPixmap *OrvantorPicMask();
const QPixmap *smallblacklogo();
const QPixmap *smallpt1();
const QPixmap *smallpt2();
const QPixmap *smallpt3();
const QPixmap *smallpt4();
const QPixmap *smallpt5();
const QPixmap *smallpt6();
const QPixmap *smallpt7();
const QPixmap *vantorelLogo();
const QPixmap *vantorelLogoMask();

// The picture of an accessor's name ("ScribeLabel" gives ScribeLabel()):
// the same object, nullptr for an unknown name or a picture that cannot be
// loaded.
const QPixmap *byName(const QString &name);
// True when an accessor has that name.
bool isPictureName(const QString &name);

// The folder the accessors read from: <folder of the executable>/../Resources,
// or the folder given to setFolder.
QString folder();

// Reads the pictures from another folder from now on (pictures already
// loaded stay as they are). For tests; an empty text restores the default.
void setFolder(const QString &path);

// A 32-bit picture of the picture's size: the picture drawn at (0, 0) with
// the mask drawn at (0, 0) as its transparency. A mask pixel's grey level is
// its opacity reversed: black covers, white lets the background through,
// greys in between; mask pixels outside the mask's size are transparent. An
// own alpha channel of the picture is kept. Null when the picture is null.
QPixmap masked(const QPixmap *picture, const QPixmap *mask);

// The program icon (OrvantorPicIcon) with the transparency of its mask
// (OrvantorPicMask), both scaled to the size (the icon's own size when the
// size is empty): what the about box, the confirmation dialog, the Lock
// dialog and the password prompt show. Null when either cannot be loaded.
QPixmap maskedProgramIcon(QSize size = QSize());

} // namespace Pictures
