// Draws every picture of the application into the folder given on the
// command line (normally resources/). All artwork is drawn here with
// QPainter: nothing is read from elsewhere.
//
//   build-pictures/drawpictures resources
//
// Masks are grey-level images of their picture's size: black marks the
// pixels that cover what lies beneath, white the ones that let it show
// through, grey the edge pixels in between (alpha = 255 - grey). The
// masked pictures also carry the same transparency in their own alpha
// channel.

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

QString gOutDir;
int gFailures = 0;

// Fonts: DejaVu comes with fonts-dejavu-core, the others with
// fonts-urw-base35, which installs each of them twice; the foundry
// "UKWN" picks its OpenType files.
const char *const kSerif = "P052 [UKWN]";         // Palatino-like: challenge names
const char *const kSans = "DejaVu Sans";          // small captions
const char *const kGothic = "URW Gothic [UKWN]";  // the maker's word mark
const char *const kScript = "Z003 [UKWN]";        // the scribe's hand

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGold(255, 214, 92);

// ---------------------------------------------------------------- helpers

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Blends each channel, alpha included, in floating point: t = 0 gives a and t = 1 gives b. For
    // example mix(kGold, kWhite, 0.6) keeps red at 255 and lifts green from 214 to about 239 and
    // blue from 92 to about 190.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Takes the colour by value, so the caller's colour is left as it was and a copy with the new
// alpha (0..255) comes back.
QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

QImage newImage(int w, int h)
{
    // Every picture starts premultiplied, which QPainter renders into directly. It is filled fully
    // transparent, so pixels that are never painted stay clear in the PNG and in maskOf.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void save(const QImage &img, const QString &name)
{
    // gOutDir must already hold the folder set in main; each name is joined onto it.
    const QString path = QDir(gOutDir).filePath(name);
    // Greyscale masks are written as they are. Every other picture is first turned into straight,
    // non-premultiplied ARGB32, so the PNG holds plain colours next to their alpha.
    const QImage out = img.format() == QImage::Format_Grayscale8
                           ? img
                           : img.convertToFormat(QImage::Format_ARGB32);
    // A failed write is reported and counted but does not stop the run, so the remaining pictures
    // are still produced and main's exit status tells of the failure.
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++gFailures;
        return;
    }
    // Logs each written file with its size, the name left-aligned in 24 columns.
    std::printf("%-24s %3d x %3d\n", qPrintable(name), img.width(), img.height());
}

// The mask of a picture: black where it is opaque, white where it is clear.
QImage maskOf(const QImage &img)
{
    // Converting to straight ARGB32 lets qAlpha read each pixel's coverage directly, whatever
    // format the picture was drawn in.
    const QImage src = img.convertToFormat(QImage::Format_ARGB32);
    QImage mask(src.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *out = mask.scanLine(y);
        // Alpha 255 becomes 0 (black, covering) and alpha 0 becomes 255 (white, see-through). An
        // edge pixel of alpha 200 gives grey 55.
        for (int x = 0; x < src.width(); ++x)
            out[x] = uchar(255 - qAlpha(in[x]));
    }
    return mask;
}

QFont font(const char *family, int px, int weight = QFont::Bold, bool italic = false)
{
    // Every font goes through here, so hinting and antialiasing are set the same way for all
    // lettering. The weight defaults to bold unless the caller asks otherwise.
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(px);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Draws a text whose ink is centred on cx, on a whole-pixel baseline.
void textCentred(QPainter &p, const QFont &f, const QString &s, double cx, int baseline,
                 const QColor &c)
{
    // The tight bounding box measures the drawn ink rather than the advance, so side bearings do
    // not pull the text off centre.
    const QRect ink = QFontMetrics(f).tightBoundingRect(s);
    // Example: ink with left 1 and width 40, centred on cx 59, gives x = qRound(59 - 21) = 38, so
    // the ink spans 39..79. Rounding keeps glyphs on whole pixels.
    const int x = qRound(cx - (ink.left() + ink.width() / 2.0));
    p.setFont(f);
    p.setPen(c);
    p.drawText(QPoint(x, baseline), s);
}

// Largest pixel size, at most maxPx, at which every text fits maxWidth.
int fittingSize(const char *family, int weight, const QStringList &texts, int maxWidth,
                int maxPx)
{
    // Counts down from maxPx and returns the first size at which every text fits, so the largest
    // fitting size wins. Only sizes from maxPx down to 7 are measured; if none of them fits, 6 is
    // returned unchecked.
    for (int px = maxPx; px > 6; --px) {
        bool fits = true;
        // The && short-circuits, so once one text is too wide the rest are not measured at that
        // size. An empty list fits at maxPx.
        for (const QString &s : texts)
            fits = fits && QFontMetrics(font(family, px, weight)).tightBoundingRect(s).width()
                               <= maxWidth;
        if (fits)
            return px;
    }
    return 6;
}

// A chemical formula: digits after a letter or ")" are subscripts, the
// text after "^" is a raised charge. Returns the width it takes.
int formula(QPainter *p, const char *family, int px, const QString &text, int x, int baseline,
            const QColor &c)
{
    // Small characters use 0.68 of the size, lowered by 0.22 of it or lifted by 0.42. At px 14
    // that gives a 10 px small font, 3 px down and 6 px up.
    const QFont big = font(family, px);
    const QFont small = font(family, qRound(px * 0.68));
    const int down = qRound(px * 0.22);
    const int up = qRound(px * 0.42);
    bool raised = false;
    int pos = x;
    // Every digit before any "^" is drawn small and lowered, whatever comes before it. The "^"
    // itself is never drawn. After it, all remaining characters are small and raised, since raised
    // is never reset.
    for (const QChar ch : text) {
        if (ch == QLatin1Char('^')) {
            raised = true;
            continue;
        }
        const bool isSmall = raised || ch.isDigit();
        const QFont &f = isSmall ? small : big;
        const int y = raised ? baseline - up : (ch.isDigit() ? baseline + down : baseline);
        const QString s(ch);
        // With a null painter nothing is drawn and only the width is summed. formulaCentred relies
        // on this to measure before it draws.
        if (p) {
            p->setFont(f);
            p->setPen(c);
            p->drawText(QPoint(pos, y), s);
        }
        // Advances by each character's width in its own font, so the pen moves only the small
        // width after a subscript.
        pos += QFontMetrics(f).horizontalAdvance(s);
    }
    // The width is measured from the starting x, so it does not depend on where the formula is
    // placed.
    return pos - x;
}

void formulaCentred(QPainter &p, const char *family, int px, const QString &text, double cx,
                    int baseline, const QColor &c)
{
    // The first pass measures at x 0 without a painter. The second draws starting half that width
    // left of cx. Unlike textCentred, this centres on advances, not on ink.
    const int w = formula(nullptr, family, px, text, 0, baseline, c);
    formula(&p, family, px, text, qRound(cx - w / 2.0), baseline, c);
}

QPainterPath starPath(QPointF c, double r, int points = 5, double inner = 0.45)
{
    QPainterPath path;
    // The star has 2 * points vertices, 180 / points degrees apart. They alternate between radius
    // r and r * inner, starting straight above the centre (-90 degrees, since y grows downwards).
    // Five points give ten vertices 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double rr = (i % 2 == 0) ? r : r * inner;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A four-pointed glint with a soft halo.
void sparkle(QPainter &p, QPointF c, double r, const QColor &col)
{
    // The halo fades from alpha 150 to clear over 1.4 r. It is drawn first so the glint sits on
    // top; the glint's colour is mixed 60 % towards white.
    QRadialGradient halo(c, r * 1.4);
    halo.setColorAt(0, alpha(col, 150));
    halo.setColorAt(1, alpha(col, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 1.4, r * 1.4);
    p.setBrush(mix(col, kWhite, 0.6));
    // Four points with an inner ratio of 0.22 give a thin, cross-shaped glint.
    p.drawPath(starPath(c, r, 4, 0.22));
}

// Runs draw with the painter mapped from a w x h design box onto r.
void inBox(QPainter &p, const QRectF &r, double w, double h, const std::function<void()> &draw)
{
    // save and restore undo the translation and scale once draw returns, so pieces drawn one after
    // another do not stack their transforms.
    p.save();
    p.translate(r.topLeft());
    // Scaling by the ratio of box to design size maps design point (w, h) onto r's bottom right.
    // For example, an inkwell's 30 x 28 design in a 28 x 26 box is drawn at about 0.93 scale. Pen
    // widths scale too.
    p.scale(r.width() / w, r.height() / h);
    draw();
    p.restore();
}

// ---------------------------------------------------------------- motifs

// A feather quill from its nib to the tip of its vane.
void quill(QPainter &p, QPointF nib, QPointF top, const QColor &light, const QColor &dark)
{
    const QLineF line(nib, top);
    // All parts are sized as fractions of the nib-to-top length L. h, roughly the vane's
    // half-width, is 0.19 L.
    const double L = line.length();
    const double h = 0.19 * L;
    p.save();
    p.translate(nib);
    // QLineF::angle counts degrees anticlockwise from the positive x axis, while QPainter::rotate
    // turns clockwise on screen. This turns the local -y axis onto the nib-to-top direction, so
    // local (0, -L) lands on top. A quill pointing straight up gets no rotation.
    p.rotate(90 - line.angle());

    QPainterPath vane;
    // The vane runs from 0.2 L along the shaft to the tip at L, bulging a little further to the
    // left than to the right.
    vane.moveTo(0, -0.2 * L);
    vane.cubicTo(-1.15 * h, -0.32 * L, -1.2 * h, -0.76 * L, 0, -L);
    vane.cubicTo(0.95 * h, -0.78 * L, 0.9 * h, -0.38 * L, 0, -0.27 * L);
    vane.closeSubpath();
    // The gradient runs across the vane: dark at both edges and light in the middle band from 0.42
    // to 0.58.
    QLinearGradient g(-h, 0, h, 0);
    g.setColorAt(0, dark);
    g.setColorAt(0.42, light);
    g.setColorAt(0.58, light);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.setPen(QPen(dark.darker(150), 0.7));
    p.drawPath(vane);

    // barbs
    p.save();
    // Clipping to the vane trims the barbs to its outline. The inner save and restore drop that
    // clip before the shaft is drawn.
    p.setClipPath(vane);
    p.setPen(QPen(alpha(dark.darker(130), 150), 0.6));
    // Eight barb pairs, 0.085 L apart from 0.3 L up, each slanting towards the tip. The right-hand
    // barb starts 0.03 L higher, so the two sides do not meet in a point.
    for (double t = 0.3; t < 0.95; t += 0.085) {
        p.drawLine(QPointF(0, -t * L), QPointF(-1.3 * h, -(t + 0.09) * L));
        p.drawLine(QPointF(0, -(t + 0.03) * L), QPointF(1.3 * h, -(t + 0.11) * L));
    }
    p.restore();

    // shaft, barrel and nib
    p.setPen(QPen(QColor(250, 244, 226), qMax(0.9, 0.03 * L), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -0.1 * L), QPointF(0, -0.96 * L));
    p.setPen(QPen(QColor(150, 130, 90), 0.6));
    p.setBrush(QColor(236, 224, 190));
    p.drawRoundedRect(QRectF(-0.035 * L, -0.21 * L, 0.07 * L, 0.12 * L), 0.8, 0.8);
    // The nib is a dark triangle with its point at the origin, which is where the caller's nib
    // point lies.
    QPainterPath tip;
    tip.moveTo(0, 0);
    tip.lineTo(-0.036 * L, -0.1 * L);
    tip.lineTo(0.036 * L, -0.1 * L);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 26, 40));
    p.drawPath(tip);
    // Restores the translation and rotation set at the start, so the caller's painter is
    // unchanged.
    p.restore();
}

// A squat ink bottle; design box 30 x 28.
void inkwell(QPainter &p, const QRectF &r, const QColor &glass)
{
    inBox(p, r, 30, 28, [&] {
        // From here on, every coordinate is in the 30 x 28 design box that inBox maps onto r.
        QLinearGradient g(0, 0, 30, 0);
        g.setColorAt(0, glass.darker(170));
        g.setColorAt(0.35, glass.lighter(135));
        g.setColorAt(1, glass.darker(200));
        p.setPen(QPen(glass.darker(260), 0.9));
        p.setBrush(g);
        // The neck is drawn first, then the body over it, then the cap over the neck's top, so
        // each later part hides the joint beneath it.
        p.drawRect(QRectF(10, 3.5, 10, 8));
        p.drawRoundedRect(QRectF(0.5, 10, 29, 17.5), 6, 6);
        p.setBrush(glass.darker(220));
        p.drawRoundedRect(QRectF(8, 1, 14, 4), 1.5, 1.5);
        // paper label
        p.setPen(QPen(QColor(120, 96, 60), 0.6));
        p.setBrush(QColor(238, 226, 196));
        p.drawRect(QRectF(6, 15.5, 18, 7));
        p.setPen(QPen(QColor(120, 96, 60), 0.7));
        p.drawLine(QPointF(9, 19), QPointF(21, 19));
        // glint
        p.setPen(QPen(alpha(kWhite, 170), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 14), QPointF(3.5, 23));
    });
}

// A parchment sheet between two rolls; design box 64 x 52 (drawn 1:1 so
// that the writing on it stays sharp).
void scroll(QPainter &p, QPoint at, bool hi)
{
    // The painter is only translated, never scaled, so half-pixel coordinates put 1 px pens on
    // pixel centres and the writing stays sharp.
    p.save();
    p.translate(at);
    QLinearGradient sheet(0, 6, 0, 46);
    sheet.setColorAt(0, hi ? QColor(255, 250, 230) : QColor(252, 242, 212));
    sheet.setColorAt(1, hi ? QColor(247, 232, 190) : QColor(236, 216, 168));
    p.setPen(QPen(QColor(160, 122, 66), 1));
    p.setBrush(sheet);
    p.drawRect(QRectF(5.5, 6.5, 53, 39));

    // Each roll is an 8 px tube with a darker knob at each end. The sheet is drawn before the
    // rolls, so they cover its top and bottom edges.
    auto roll = [&](double y) {
        QLinearGradient g(0, y, 0, y + 8);
        g.setColorAt(0, QColor(214, 178, 112));
        g.setColorAt(0.35, QColor(255, 238, 196));
        g.setColorAt(1, QColor(168, 124, 60));
        p.setPen(QPen(QColor(118, 82, 36), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1.5, y + 0.5, 61, 8), 4, 4);
        p.setBrush(QColor(150, 108, 50));
        p.drawEllipse(QRectF(0.5, y + 1.5, 4, 6));
        p.drawEllipse(QRectF(59.5, y + 1.5, 4, 6));
    };
    roll(1);
    roll(42);

    const QColor ink(52, 30, 14);
    // The word is centred on the sheet's middle, x 32, with its baseline at 31. The two ruled
    // lines below stand for further writing.
    textCentred(p, font(kScript, 26, QFont::Medium, true), QStringLiteral("Au"), 32, 31, ink);
    p.setPen(QPen(alpha(ink, 120), 1));
    p.drawLine(QPointF(14, 35.5), QPointF(50, 35.5));
    p.drawLine(QPointF(14, 38.5), QPointF(40, 38.5));
    p.restore();
}

// An anvil; design box 90 x 36.
void anvil(QPainter &p, const QRectF &r, const QColor &light, const QColor &dark)
{
    inBox(p, r, 90, 36, [&] {
        // The outline starts at the horn's point on the left, runs along the flat face to the
        // right end, down through the waist curves to the wide foot, and back up to the horn.
        QPainterPath a;
        a.moveTo(0, 3);
        a.cubicTo(10, 1, 17, 0, 24, 0);
        a.lineTo(90, 0);
        a.lineTo(90, 8);
        a.lineTo(72, 9.5);
        a.cubicTo(64, 11, 61, 17, 63, 24);
        a.lineTo(75, 28);
        a.lineTo(77, 36);
        a.lineTo(21, 36);
        a.lineTo(23, 28);
        a.lineTo(35, 24);
        a.cubicTo(37, 17, 34, 11, 26, 10);
        a.cubicTo(16, 9, 7, 6, 0, 3);
        a.closeSubpath();
        QLinearGradient g(0, 0, 0, 36);
        g.setColorAt(0, light);
        g.setColorAt(0.3, mix(light, dark, 0.45));
        g.setColorAt(1, dark);
        p.setPen(QPen(dark.darker(180), 1));
        p.setBrush(g);
        p.drawPath(a);
        // A light line just under the face and a dark one across the foot give the steel its
        // highlight and shadow.
        p.setPen(QPen(alpha(kWhite, 190), 1.2));
        p.drawLine(QPointF(22, 1.2), QPointF(89, 1.2));
        p.setPen(QPen(alpha(kBlack, 70), 1));
        p.drawLine(QPointF(23, 29), QPointF(75, 29));
    });
}

// A smith's hammer lying along the line from the head's centre to the end
// of its handle.
void hammer(QPainter &p, QPointF head, QPointF handleEnd, double size)
{
    const QLineF line(head, handleEnd);
    p.save();
    p.translate(head);
    // The extra 180 degrees beyond quill's rotation turns local +y towards the handle end. The
    // handle therefore runs from the head's centre along +y for the full length L.
    p.rotate(90 - line.angle() + 180);
    const double L = line.length();
    // All sizes come from size, the head's width; the handle is 0.18 of it wide. The handle is
    // drawn before the head, so the head covers its top end.
    QLinearGradient wood(-size * 0.09, 0, size * 0.09, 0);
    wood.setColorAt(0, QColor(110, 62, 28));
    wood.setColorAt(0.5, QColor(196, 136, 78));
    wood.setColorAt(1, QColor(96, 54, 24));
    p.setPen(QPen(QColor(70, 38, 16), 0.8));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(-size * 0.09, 0, size * 0.18, L), size * 0.08, size * 0.08);
    QLinearGradient steel(0, -size * 0.25, 0, size * 0.25);
    steel.setColorAt(0, QColor(214, 220, 228));
    steel.setColorAt(0.5, QColor(140, 148, 160));
    steel.setColorAt(1, QColor(72, 78, 88));
    p.setPen(QPen(QColor(40, 44, 50), 0.9));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(-size * 0.5, -size * 0.25, size, size * 0.5), size * 0.07,
                      size * 0.07);
    p.setBrush(QColor(100, 106, 116));
    // A darker band near one end of the head, slightly taller than the head itself.
    p.drawRect(QRectF(size * 0.38, -size * 0.27, size * 0.14, size * 0.54));
    p.restore();
}

// A glowing bar of hot iron.
void hotBar(QPainter &p, const QRectF &r, bool hi)
{
    // Highlighted bars get a wider and stronger glow. The glow ellipse's vertical radius is half
    // the bar's width, whatever the bar's height.
    QRadialGradient glow(r.center(), r.width() * (hi ? 0.95 : 0.8));
    glow.setColorAt(0, QColor(255, 170, 60, hi ? 170 : 120));
    glow.setColorAt(1, QColor(255, 120, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(r.center(), r.width() * (hi ? 0.95 : 0.8), r.width() * 0.5);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, QColor(200, 50, 10));
    g.setColorAt(0.5, hi ? QColor(255, 250, 200) : QColor(255, 214, 110));
    g.setColorAt(1, QColor(220, 70, 10));
    p.setPen(QPen(QColor(120, 30, 4), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, 1.5, 1.5);
}

void sparks(QPainter &p, QPointF from, int count, double length, unsigned seed)
{
    // Each spark takes two steps of a linear congruential generator, one for its direction and one
    // for its length. A given seed therefore always gives the same sparks, and the pictures come
    // out the same on every run.
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The angle lies between 200 and 339 degrees. With y growing downwards, all of these point
        // upwards, from up-left round to up-right.
        const double a = (200 + (seed >> 8) % 140) * M_PI / 180.0;
        seed = seed * 1103515245u + 12345u;
        // The length is between 0.45 and 1.0 of length, since 99/180 is the largest addition. Each
        // streak starts 0.35 of its length away from the source, leaving a gap there.
        const double len = length * (0.45 + ((seed >> 8) % 100) / 180.0);
        const QPointF a0(from.x() + std::cos(a) * len * 0.35, from.y() + std::sin(a) * len * 0.35);
        const QPointF a1(from.x() + std::cos(a) * len, from.y() + std::sin(a) * len);
        QLinearGradient g(a0, a1);
        g.setColorAt(0, QColor(255, 250, 200, 230));
        g.setColorAt(1, QColor(255, 140, 30, 40));
        // The gradient fades from a bright core near the source to a faint orange end.
        p.setPen(QPen(QBrush(g), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a0, a1);
    }
}

// An open book seen from above; design box 94 x 50.
void book(QPainter &p, const QRectF &r, const QColor &cover, bool hi)
{
    inBox(p, r, 94, 50, [&] {
        p.setPen(QPen(cover.darker(170), 1));
        p.setBrush(cover);
        p.drawRoundedRect(QRectF(0.5, 7, 93, 42.5), 3, 3);
        const QColor page = hi ? QColor(255, 252, 238) : QColor(252, 246, 226);
        const QColor pageEdge = hi ? QColor(236, 224, 188) : QColor(222, 206, 164);
        // side -1 draws the left page and +1 the right, mirrored about the spine at x 47.
        for (int side = -1; side <= 1; side += 2) {
            // stacked page edges, then the open page
            for (int layer = 2; layer >= 0; --layer) {
                // Layers go from 2 down to 0, each deeper one shifted 1.3 lower. The page edges
                // are painted first and the open page (layer 0) ends on top.
                const double dy = layer * 1.3;
                QPainterPath pg;
                pg.moveTo(47, 10 + dy);
                pg.cubicTo(47 + side * 11, 4 + dy, 47 + side * 33, 4 + dy, 47 + side * 44, 8 + dy);
                pg.lineTo(47 + side * 44, 44 + dy);
                pg.cubicTo(47 + side * 33, 40 + dy, 47 + side * 11, 40 + dy, 47, 46 + dy);
                pg.closeSubpath();
                QLinearGradient g(47, 0, 47 + side * 44, 0);
                g.setColorAt(0, layer == 0 ? pageEdge : pageEdge.darker(108));
                g.setColorAt(0.18, layer == 0 ? page : pageEdge);
                g.setColorAt(1, layer == 0 ? page : pageEdge);
                p.setPen(QPen(QColor(170, 150, 110), 0.7));
                p.setBrush(g);
                p.drawPath(pg);
            }
        }
        p.setPen(QPen(QColor(160, 136, 96), 0.9));
        // The spine line is drawn last, over both pages.
        p.drawLine(QPointF(47, 10), QPointF(47, 46));
    });
}

// A candle with its flame; design box 12 x 40.
void candle(QPainter &p, const QRectF &r, bool hi)
{
    inBox(p, r, 12, 40, [&] {
        // The glow is painted first, so the wax, wick and flame lie over it.
        QRadialGradient glow(QPointF(6, 9), hi ? 12 : 9);
        glow.setColorAt(0, QColor(255, 220, 120, hi ? 160 : 110));
        glow.setColorAt(1, QColor(255, 200, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(6, 9), hi ? 12 : 9, hi ? 12 : 9);
        QLinearGradient wax(1, 0, 11, 0);
        wax.setColorAt(0, QColor(222, 206, 170));
        wax.setColorAt(0.4, QColor(255, 250, 236));
        wax.setColorAt(1, QColor(200, 182, 140));
        p.setPen(QPen(QColor(150, 128, 90), 0.7));
        p.setBrush(wax);
        p.drawRoundedRect(QRectF(2, 16, 8, 24), 1, 1);
        p.setPen(QPen(QColor(40, 30, 20), 0.8));
        p.drawLine(QPointF(6, 16), QPointF(6, 13));
        QPainterPath flame;
        flame.moveTo(6, 2);
        flame.cubicTo(9.5, 7, 9, 13, 6, 14);
        flame.cubicTo(3, 13, 2.5, 7, 6, 2);
        QRadialGradient fg(QPointF(6, 11), 7);
        fg.setColorAt(0, QColor(255, 255, 230));
        fg.setColorAt(0.5, QColor(255, 210, 90));
        fg.setColorAt(1, QColor(240, 120, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(fg);
        p.drawPath(flame);
    });
}

// Glassware. Each draws glass over its liquid; liquid fills up to the
// given fraction of the vessel's height.
const QColor kGlassOnDark(240, 250, 255, 235);
// Edge colours for glassware: the first for the dark label cards, this one for the light results
// panel.
const QColor kGlassOnLight(70, 84, 104, 235);

void glass(QPainter &p, const QPainterPath &shape, double level, double height,
           const QColor &liquid, double width, const QColor &edge)
{
    // A faint white fill tints the empty part of the glass before the liquid is painted.
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(kWhite, 45));
    p.drawPath(shape);
    p.save();
    // Clipping to the vessel lets the liquid be a plain oversized rectangle, running 5 units past
    // each side and the bottom, which the clip cuts to the glass.
    p.setClipPath(shape);
    QLinearGradient lg(0, level, width, height);
    lg.setColorAt(0, liquid.lighter(135));
    lg.setColorAt(1, liquid.darker(130));
    p.setBrush(lg);
    // level is the design-box y of the liquid's surface, and everything below it down to height is
    // filled. For the erlenmeyer, 26 of 44 leaves the top 26 units empty.
    p.drawRect(QRectF(-5, level, width + 10, height - level + 5));
    // A lighter line just under the surface marks the meniscus.
    p.setPen(QPen(alpha(liquid.lighter(170), 220), 1));
    p.drawLine(QPointF(-5, level + 0.5), QPointF(width + 5, level + 0.5));
    p.restore();
    // The outline is stroked last, after the clip is dropped, so the whole edge shows over the
    // liquid.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 1.3));
    p.drawPath(shape);
}

void erlenmeyer(QPainter &p, const QRectF &r, const QColor &liquid,
                const QColor &edge = kGlassOnDark)
{
    inBox(p, r, 34, 44, [&] {
        QPainterPath s;
        s.moveTo(12, 1);
        s.lineTo(22, 1);
        s.lineTo(22, 14);
        s.lineTo(33, 39);
        s.quadTo(34.5, 43.5, 29.5, 43.5);
        s.lineTo(4.5, 43.5);
        s.quadTo(-0.5, 43.5, 1, 39);
        s.lineTo(12, 14);
        s.closeSubpath();
        // A surface at y 26 fills only the wide part of the flask, below where the neck ends at
        // 14.
        glass(p, s, 26, 44, liquid, 34, edge);
        p.setPen(QPen(edge, 1.3));
        // The lip reaches 1.5 units past the neck on each side.
        p.drawLine(QPointF(10.5, 1), QPointF(23.5, 1));
        p.setPen(QPen(alpha(kWhite, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13.5, 17), QPointF(6, 35));
    });
}

void roundFlask(QPainter &p, const QRectF &r, const QColor &liquid,
                const QColor &edge = kGlassOnDark)
{
    inBox(p, r, 36, 58, [&] {
        QPainterPath neck;
        neck.addRect(QRectF(13, 1, 10, 24));
        QPainterPath bulb;
        bulb.addEllipse(QPointF(18, 40), 17.3, 17.3);
        // Uniting neck and bulb and then simplifying gives one outline, so the glass edge has no
        // seam where the two overlap.
        const QPainterPath s = neck.united(bulb).simplified();
        glass(p, s, 37, 58, liquid, 36, edge);
        p.setPen(QPen(edge, 1.3));
        p.drawLine(QPointF(11.5, 1), QPointF(24.5, 1));
        p.setPen(QPen(alpha(kWhite, 150), 1.8, Qt::SolidLine, Qt::RoundCap));
        // Arc angles are in sixteenths of a degree: 60 degrees starting at 110, a highlight on the
        // bulb's upper left.
        p.drawArc(QRectF(5, 27, 26, 26), 110 * 16, 60 * 16);
    });
}

void testTube(QPainter &p, const QRectF &r, const QColor &liquid,
              const QColor &edge = kGlassOnDark)
{
    inBox(p, r, 12, 44, [&] {
        QPainterPath body;
        body.addRect(QRectF(1, 1, 10, 30));
        QPainterPath bottom;
        bottom.addRoundedRect(QRectF(1, 20, 10, 23.5), 5, 5);
        // A rectangle over the top of a rounded rectangle gives square corners at the mouth and a
        // round bottom.
        const QPainterPath s = body.united(bottom).simplified();
        glass(p, s, 20, 44, liquid, 12, edge);
        p.setPen(QPen(edge, 1.3));
        p.drawLine(QPointF(-0.5, 1), QPointF(12.5, 1));
        p.setPen(QPen(alpha(kWhite, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 5), QPointF(3.5, 36));
    });
}

void bubbles(QPainter &p, const QList<QPointF> &at, double r)
{
    // All bubbles share one radius; each is a faint white disc inside a brighter ring.
    p.setBrush(alpha(kWhite, 60));
    p.setPen(QPen(alpha(kWhite, 210), 0.8));
    for (const QPointF &c : at)
        p.drawEllipse(c, r, r);
}

// One orbital lobe pair along an angle (degrees), centred on c.
void lobes(QPainter &p, QPointF c, double angle, double length, double width, const QColor &col,
           bool onLight)
{
    // The second pass turns a further 180 degrees, so each call draws two lobes pointing away from
    // c in opposite directions.
    for (int side = 0; side < 2; ++side) {
        p.save();
        p.translate(c);
        // Each lobe points along local -y, and rotation is clockwise on screen. Angle 0 therefore
        // gives a vertical pair and 90 a horizontal one.
        p.rotate(angle + side * 180);
        QPainterPath lobe;
        lobe.moveTo(0, 0);
        lobe.cubicTo(width, -0.2 * length, width * 1.05, -length, 0, -length);
        lobe.cubicTo(-width * 1.05, -length, -width, -0.2 * length, 0, 0);
        // The highlight sits 0.62 of the way out along the lobe and fades to the base colour at
        // alpha 170.
        QRadialGradient g(QPointF(0, -0.62 * length), length * 0.6);
        g.setColorAt(0, alpha(col.lighter(150), 235));
        g.setColorAt(1, alpha(col, 170));
        p.setBrush(g);
        // On light backgrounds the outline is darker than the lobe; on dark ones it is lighter and
        // slightly transparent.
        p.setPen(QPen(onLight ? col.darker(150) : alpha(col.lighter(170), 230), 0.9));
        p.drawPath(lobe);
        p.restore();
    }
}

void orbitals(QPainter &p, QPointF c, double R, bool hi, bool onLight = false)
{
    // Later lobe pairs cover earlier ones: the pink diagonal lies underneath, then the cyan, then
    // the gold on top.
    const QColor cyan(60, 210, 245), gold(246, 196, 64), pink(236, 96, 178);
    if (hi) {
        QRadialGradient g(c, R * 1.15);
        g.setColorAt(0, QColor(190, 245, 255, 120));
        g.setColorAt(1, QColor(120, 220, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, R * 1.15, R * 1.15);
    }
    lobes(p, c, 45, R * 0.78, R * 0.3, pink, onLight);
    lobes(p, c, 90, R, R * 0.34, cyan, onLight);
    lobes(p, c, 0, R * 0.92, R * 0.32, gold, onLight);
    // A soft white core covers the point where the lobes meet. On light backgrounds a small dark
    // dot then marks the centre.
    QRadialGradient s(c, R * 0.36);
    s.setColorAt(0, QColor(255, 255, 255, 250));
    s.setColorAt(0.5, QColor(200, 240, 255, 200));
    s.setColorAt(1, QColor(120, 200, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(s);
    p.drawEllipse(c, R * 0.36, R * 0.36);
    if (onLight) {
        p.setBrush(QColor(20, 80, 120));
        p.drawEllipse(c, R * 0.1, R * 0.1);
    }
}

void atom(QPainter &p, QPointF c, double R, const QColor &ring, const QColor &electron)
{
    p.setBrush(Qt::NoBrush);
    // Three orbit ellipses 60 degrees apart, each 0.36 as tall as it is wide. Each carries one
    // electron, at 30, 130 and 230 degrees along it, so the electrons do not line up.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 60);
        p.setPen(QPen(ring, 1.4));
        p.drawEllipse(QPointF(0, 0), R, R * 0.36);
        p.setPen(Qt::NoPen);
        p.setBrush(electron);
        const double a = (30 + i * 100) * M_PI / 180.0;
        p.drawEllipse(QPointF(R * std::cos(a), R * 0.36 * std::sin(a)), R * 0.11, R * 0.11);
        p.setBrush(Qt::NoBrush);
        p.restore();
    }
    // The nucleus highlight is offset up and to the left of the centre.
    QRadialGradient n(c - QPointF(R * 0.05, R * 0.05), R * 0.2);
    n.setColorAt(0, QColor(255, 200, 170));
    n.setColorAt(1, QColor(200, 60, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(n);
    p.drawEllipse(c, R * 0.16, R * 0.16);
}

// Where the elements stand in an 18-column table (periods 1 to 7).
bool inTable(int col, int row)
{
    // Columns and rows count from 0. Row 0 holds only the first and last columns, rows 1 and 2
    // hold columns 0-1 and 12-17, and rows 3 to 6 are full.
    if (row == 0)
        return col == 0 || col == 17;
    if (row <= 2)
        return col <= 1 || col >= 12;
    return true;
}

// Colours go by block: the top-left cell alone is pale grey, columns 0-1 red, 2-11 blue, 17 purple
// and the rest gold. A bright above 0 blends towards white, so 0.22 keeps 78 % of the colour.
QColor blockColour(int col, int row, double bright)
{
    QColor c;
    if (col == 0 && row == 0)
        c = QColor(236, 236, 236);
    else if (col <= 1)
        c = QColor(234, 98, 104);
    else if (col <= 11)
        c = QColor(86, 142, 236);
    else if (col == 17)
        c = QColor(170, 128, 236);
    else
        c = QColor(244, 192, 74);
    return bright > 0 ? mix(c, kWhite, bright) : c;
}

// An 18-column periodic table of square cells, optionally with its two
// f-block rows below; drawn on whole pixels.
void miniTable(QPainter &p, QPoint at, int cell, int gap, bool fBlock, double bright,
               const QColor &edge = QColor())
{
    p.save();
    // With antialiasing off and every cell an integer rectangle, cells have hard edges on whole
    // pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    // pitch is the distance from one cell to the next. For example, 5 px cells with a 1 px gap sit
    // 6 px apart, so 18 columns span 17 * 6 + 5 = 107 px.
    const int pitch = cell + gap;
    auto box = [&](int x, int y, const QColor &c) {
        p.fillRect(QRect(x, y, cell, cell), c);
        // Any valid edge colour turns on a one-pixel darker line along each cell's bottom and
        // right side, but only for cells of 5 px or more. The edge colour itself is never painted.
        if (edge.isValid() && cell >= 5) {
            p.fillRect(QRect(x, y + cell - 1, cell, 1), c.darker(125));
            p.fillRect(QRect(x + cell - 1, y, 1, cell), c.darker(115));
        }
    };
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 18; ++col)
            if (inTable(col, row))
                box(at.x() + col * pitch, at.y() + row * pitch, blockColour(col, row, bright));
    // The two f-block rows have 14 cells under columns 3 to 16. They sit below row 6 with an extra
    // gap + 1 px of space.
    if (fBlock) {
        const QColor f = bright > 0 ? mix(QColor(96, 196, 120), kWhite, bright)
                                    : QColor(96, 196, 120);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 14; ++col)
                box(at.x() + (col + 3) * pitch, at.y() + (7 + row) * pitch + gap + 1, f);
    }
    // restore also turns antialiasing back on for the caller.
    p.restore();
}

// A pointed hat; design box 48 x 40.
void wizardHat(QPainter &p, const QRectF &r, const QColor &cloth, bool hi)
{
    inBox(p, r, 48, 40, [&] {
        QLinearGradient brimG(0, 30, 0, 40);
        brimG.setColorAt(0, cloth.lighter(120));
        brimG.setColorAt(1, cloth.darker(160));
        p.setPen(QPen(cloth.darker(220), 0.9));
        p.setBrush(brimG);
        // The brim is drawn first, then the cone over it. The gold band is clipped to the cone, so
        // it does not spill onto the brim.
        p.drawEllipse(QRectF(0.5, 30, 47, 9.5));
        QPainterPath cone;
        cone.moveTo(9, 35);
        cone.cubicTo(14, 24, 20, 11, 37, 1);
        cone.cubicTo(32, 11, 33, 23, 40, 35);
        cone.quadTo(24.5, 38.5, 9, 35);
        cone.closeSubpath();
        QLinearGradient cg(8, 0, 40, 0);
        cg.setColorAt(0, cloth.lighter(hi ? 165 : 140));
        cg.setColorAt(0.6, cloth);
        cg.setColorAt(1, cloth.darker(170));
        p.setBrush(cg);
        p.drawPath(cone);
        p.save();
        p.setClipPath(cone);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 186, 60));
        p.drawRect(QRectF(0, 28, 48, 4.2));
        p.restore();
        const QColor star = hi ? QColor(255, 240, 160) : QColor(246, 206, 90);
        p.setPen(Qt::NoPen);
        p.setBrush(star);
        p.drawPath(starPath(QPointF(23, 19), 3.6));
        p.drawPath(starPath(QPointF(30.5, 10), 2.3));
        p.drawPath(starPath(QPointF(17.5, 27.5), 0.0 + 1.0, 5));
    });
}

// A magic wand with a star at its tip.
void wand(QPainter &p, QPointF handle, QPointF tip)
{
    const QLineF line(handle, tip);
    p.setPen(QPen(QColor(40, 30, 60), 3, Qt::SolidLine, Qt::RoundCap));
    // The dark shaft stops at 0.88 of the way, so the star at the tip covers its end. A white band
    // runs from 0.7 to 0.86 along it.
    p.drawLine(handle, line.pointAt(0.88));
    p.setPen(QPen(QColor(250, 246, 236), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(line.pointAt(0.7), line.pointAt(0.86));
    p.setPen(QPen(QColor(170, 120, 30), 0.8));
    p.setBrush(QColor(248, 200, 70));
    p.drawPath(starPath(tip, 7.5));
    // The two glints sit at fixed offsets from the tip, whatever the wand's direction.
    sparkle(p, tip + QPointF(7, 10), 2.6, QColor(240, 180, 40));
    sparkle(p, tip + QPointF(-9, -7), 2.2, QColor(240, 180, 40));
}

// ---------------------------------------------------------------- themes

struct Theme {
    QString name;           // lettered on the label
    // Top and bottom of the label card's gradient, and the card's outline, which also rings the
    // plaque when it is not highlighted.
    QColor cardTop, cardBottom, border;
    // Fill and lettering colour of the name plaque.
    QColor plaque, plaqueText;
    // For the results picture: the frame gradient, the light panel's colour, and the accent used
    // for the panel border and the dividers.
    QColor frameTop, frameBottom, panel, accent;
};

// Each theme gives its colours in the struct's field order.
const Theme kScribe{QStringLiteral("Scribe's"),
                    QColor(128, 74, 42), QColor(60, 32, 16), QColor(42, 22, 10),
                    QColor(250, 238, 206), QColor(74, 36, 14),
                    QColor(120, 70, 38), QColor(70, 38, 18), QColor(253, 247, 232),
                    QColor(168, 120, 60)};
const Theme kBlacksmith{QStringLiteral("Blacksmith's"),
                        QColor(70, 62, 60), QColor(22, 18, 18), QColor(12, 10, 10),
                        QColor(238, 232, 226), QColor(52, 26, 12),
                        QColor(78, 74, 76), QColor(34, 32, 34), QColor(246, 243, 240),
                        QColor(196, 96, 36)};
const Theme kApprentice{QStringLiteral("Apprentice's"),
                        QColor(66, 128, 78), QColor(24, 66, 36), QColor(14, 40, 20),
                        QColor(236, 245, 230), QColor(24, 62, 32),
                        QColor(52, 104, 62), QColor(22, 58, 32), QColor(244, 250, 241),
                        QColor(190, 160, 80)};
const Theme kApothecary{QStringLiteral("Apothecary's"),
                        QColor(128, 46, 86), QColor(56, 14, 36), QColor(36, 8, 22),
                        QColor(247, 233, 240), QColor(76, 16, 46),
                        QColor(112, 40, 76), QColor(52, 14, 34), QColor(251, 244, 247),
                        QColor(200, 150, 90)};
const Theme kJourneyman{QStringLiteral("Journeyman's"),
                        QColor(26, 112, 146), QColor(8, 44, 64), QColor(4, 28, 42),
                        QColor(228, 243, 248), QColor(8, 52, 72),
                        QColor(24, 98, 130), QColor(8, 42, 62), QColor(242, 249, 251),
                        QColor(120, 200, 230)};
const Theme kOrvantor{QStringLiteral("Orvantor's"),
                      QColor(72, 50, 132), QColor(26, 16, 64), QColor(16, 8, 40),
                      QColor(238, 232, 250), QColor(40, 20, 88),
                      QColor(64, 44, 122), QColor(24, 14, 58), QColor(245, 242, 252),
                      QColor(226, 186, 82)};

// ---------------------------------------------------------------- scenes
// Each scene fills the top of a 118 x 101 label, above its name plaque.

void sceneScribe(QPainter &p, bool hi)
{
    // Scenes draw in label coordinates, clipped to the card by label. Their parts overlap in
    // drawing order, so the quill drawn last lies over the inkwell.
    scroll(p, QPoint(7, 8), hi);
    inkwell(p, QRectF(79, 40, 28, 26), QColor(46, 60, 96));
    quill(p, QPointF(92.5, 42), QPointF(108, 3), hi ? QColor(255, 255, 250) : QColor(250, 246, 236),
          hi ? QColor(214, 200, 170) : QColor(196, 180, 150));
    if (hi) {
        sparkle(p, QPointF(73, 10), 4.5, kGold);
        sparkle(p, QPointF(112, 26), 3.2, kGold);
    }
}

void sceneBlacksmith(QPainter &p, bool hi)
{
    // The ember glow fills the whole label rectangle; label's clip limits it to the rounded card.
    QRadialGradient ember(QPointF(59, 70), 64);
    ember.setColorAt(0, QColor(255, 110, 20, hi ? 190 : 120));
    ember.setColorAt(1, QColor(255, 80, 10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ember);
    p.drawRect(QRectF(0, 0, 118, 101));
    anvil(p, QRectF(12, 34, 92, 32), QColor(196, 204, 214), QColor(52, 56, 64));
    hotBar(p, QRectF(42, 29, 36, 5.5), hi);
    // With the seed fixed at 7, both label versions share the first nine spark directions, and the
    // highlighted one adds five more.
    sparks(p, QPointF(63, 29), hi ? 14 : 9, hi ? 26 : 20, 7);
    hammer(p, QPointF(84, 13), QPointF(109, 36), 24);
    if (hi)
        sparkle(p, QPointF(30, 14), 3.5, QColor(255, 200, 120));
}

void sceneApprentice(QPainter &p, bool hi)
{
    if (hi) {
        QRadialGradient g(QPointF(59, 36), 52);
        g.setColorAt(0, QColor(255, 246, 200, 120));
        g.setColorAt(1, QColor(255, 240, 180, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(0, 0, 118, 101));
    }
    book(p, QRectF(6, 14, 94, 50), QColor(120, 40, 30), hi);
    const QColor ink(30, 46, 34);
    // Each formula is centred on its page, at x 30 and x 76, on baseline 38; the 2 in "H2O" is
    // drawn as a subscript.
    formulaCentred(p, kSerif, 14, QStringLiteral("NaCl"), 30, 38, ink);
    formulaCentred(p, kSerif, 14, QStringLiteral("H2O"), 76, 38, ink);
    p.setPen(QPen(alpha(ink, 110), 1));
    p.drawLine(QPointF(17, 46.5), QPointF(44, 46.5));
    p.drawLine(QPointF(17, 50.5), QPointF(38, 50.5));
    p.drawLine(QPointF(62, 46.5), QPointF(89, 46.5));
    p.drawLine(QPointF(62, 50.5), QPointF(83, 50.5));
    candle(p, QRectF(101, 24, 12, 40), hi);
    if (hi) {
        sparkle(p, QPointF(16, 11), 3.6, kGold);
        sparkle(p, QPointF(53, 7), 4.2, kGold);
    }
}

void sceneApothecary(QPainter &p, bool hi)
{
    // a shelf for the glassware
    QLinearGradient shelf(0, 64, 0, 69);
    shelf.setColorAt(0, QColor(170, 116, 72));
    shelf.setColorAt(1, QColor(90, 54, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(shelf);
    // The shelf's top at y 64 is where all three vessels' boxes end, so they stand on it.
    p.drawRect(QRectF(4, 64, 110, 4));
    erlenmeyer(p, QRectF(8, 22, 34, 42), QColor(80, 220, 110));
    roundFlask(p, QRectF(42, 6, 36, 58), QColor(236, 76, 176));
    testTube(p, QRectF(86, 20, 13, 44), QColor(255, 178, 60));
    bubbles(p, {QPointF(56, 49), QPointF(63, 44), QPointF(22, 56)}, 1.6);
    if (hi) {
        bubbles(p, {QPointF(58, 4), QPointF(63, 11), QPointF(23, 15), QPointF(92, 13)}, 2.1);
        sparkle(p, QPointF(108, 8), 3.6, kGold);
        sparkle(p, QPointF(36, 6), 3.2, kGold);
    }
}

void sceneJourneyman(QPainter &p, bool hi)
{
    // faint stars of a dark sky
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(kWhite, 120));
    for (const QPointF &s : {QPointF(12, 10), QPointF(100, 14), QPointF(20, 52), QPointF(104, 56),
                             QPointF(90, 6), QPointF(30, 26)})
        p.drawEllipse(s, 0.8, 0.8);
    // the axes the orbitals lie along
    p.setPen(QPen(alpha(kWhite, hi ? 110 : 80), 1));
    p.drawLine(QPointF(20, 36.5), QPointF(98, 36.5));
    // The axes cross at the orbitals' centre (59.5, 36.5); half-pixel positions keep the 1 px
    // lines sharp.
    p.drawLine(QPointF(59.5, 3), QPointF(59.5, 68));
    orbitals(p, QPointF(59.5, 36.5), 31, hi);
    if (hi) {
        sparkle(p, QPointF(96, 12), 3.6, QColor(200, 250, 255));
        sparkle(p, QPointF(22, 60), 3.0, QColor(200, 250, 255));
    }
}

void sceneOrvantor(QPainter &p, bool hi)
{
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(kWhite, hi ? 200 : 140));
    for (const QPointF &s : {QPointF(10, 8), QPointF(24, 18), QPointF(96, 8), QPointF(108, 20),
                             QPointF(84, 18), QPointF(106, 4), QPointF(8, 22)})
        p.drawEllipse(s, 0.8, 0.8);
    // 18 columns at a 5 px pitch span 89 px, so the table runs from x 15 to 104. The hat drawn
    // next covers part of its top.
    miniTable(p, QPoint(15, 29), 4, 1, false, hi ? 0.22 : 0.0);
    wizardHat(p, QRectF(27, 2, 46, 42), QColor(86, 96, 216), hi);
    sparkle(p, QPointF(70, 5), hi ? 4.4 : 3.0, kGold);
    if (hi) {
        sparkle(p, QPointF(88, 22), 3.0, kGold);
        sparkle(p, QPointF(14, 14), 2.6, kGold);
    }
}

// ---------------------------------------------------------------- labels

int gNamePx = 0;  // one lettering size for all six labels

// hi gives the highlighted version: a lighter card, the scene's brighter variant, gold rings, a
// gold plaque and a gold edge.
QImage label(const Theme &t, void (*scene)(QPainter &, bool), bool hi)
{
    QImage img = newImage(118, 101);
    QPainter p(&img);
    smooth(p);
    QPainterPath card;
    // The half-pixel offset puts the 1 px outline on pixel centres.
    card.addRoundedRect(QRectF(0.5, 0.5, 117, 100), 9, 9);
    QLinearGradient bg(0, 0, 0, 101);
    bg.setColorAt(0, hi ? mix(t.cardTop, kWhite, 0.2) : t.cardTop);
    bg.setColorAt(1, hi ? mix(t.cardBottom, kWhite, 0.12) : t.cardBottom);
    // fillPath draws no outline. The outline is stroked last, so it lies over both the scene and
    // the plaque.
    p.fillPath(card, bg);

    p.save();
    p.setClipPath(card);
    // The clip keeps each scene inside the rounded card, whatever the scene fills.
    scene(p, hi);
    if (hi) {
        // Five nested gold rings, 1 px apart, fade from alpha 110 down to 22 towards the middle,
        // giving a glow just inside the edge.
        for (int i = 0; i < 5; ++i) {
            p.setPen(QPen(alpha(kGold, 110 - i * 22), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(2.5 + i, 2.5 + i, 113 - 2 * i, 96 - 2 * i), 7.5 - i * 0.8,
                              7.5 - i * 0.8);
        }
    }
    p.restore();

    // name plaque
    const QRectF plate(4.5, 70.5, 109, 26);
    QLinearGradient pg(0, plate.top(), 0, plate.bottom());
    // The highlighted plaque is gold whatever the theme; otherwise it blends the theme's own
    // plaque colour.
    if (hi) {
        pg.setColorAt(0, QColor(255, 242, 186));
        pg.setColorAt(1, QColor(242, 190, 72));
    } else {
        pg.setColorAt(0, mix(t.plaque, kWhite, 0.5));
        pg.setColorAt(1, t.plaque.darker(106));
    }
    p.setPen(QPen(hi ? QColor(150, 100, 20) : t.border, 1));
    p.setBrush(pg);
    p.drawRoundedRect(plate, 5, 5);
    p.setPen(QPen(alpha(kWhite, 170), 1));
    p.drawLine(QPointF(9, 71.5), QPointF(109, 71.5));

    // gNamePx must already be set by main. It is the same for every label, so all six names are
    // lettered at one size.
    const QFont f = font(kSerif, gNamePx);
    const int cap = QFontMetrics(f).capHeight();
    // Centres the capitals vertically in the plaque. For a cap height of 12, 70.5 + (26 + 12) / 2
    // - 0.5 = 89, so the capitals span about y 77 to 89.
    const int baseline = qRound(plate.top() + (plate.height() + cap) / 2.0 - 0.5);
    // Centred horizontally by ink on the card's middle.
    textCentred(p, f, t.name, 59, baseline, t.plaqueText);

    // edge of the card
    p.setBrush(Qt::NoBrush);
    // The highlighted edge is a 2 px gold line. The normal edge is the theme's border with a faint
    // white line just inside it.
    if (hi) {
        p.setPen(QPen(QColor(255, 206, 70), 2));
        p.drawRoundedRect(QRectF(1, 1, 116, 99), 8.5, 8.5);
    } else {
        p.setPen(QPen(t.border, 1));
        p.drawPath(card);
        p.setPen(QPen(alpha(kWhite, 60), 1));
        p.drawRoundedRect(QRectF(1.5, 1.5, 115, 98), 8, 8);
    }
    return img;
}

// ---------------------------------------------------------------- results

// The three texts lie over the light panel at x 13..287 and y 10..52,
// 59..108 and 116..165; the panel is kept plain there. The window shows
// x 0..299 of the picture, so everything is centred on x = 150.
const QRectF kPanel(8.5, 6.5, 283, 158);
const QRectF kLeftEmblem(17, 61, 32, 46);
const QRectF kRightEmblem(251, 61, 32, 46);

using Emblem = std::function<void(QPainter &, const QRectF &)>;

void divider(QPainter &p, double y, const QColor &c)
{
    QLinearGradient g(95, 0, 205, 0);
    g.setColorAt(0, alpha(c, 0));
    g.setColorAt(0.5, alpha(c, 230));
    g.setColorAt(1, alpha(c, 0));
    p.setPen(QPen(QBrush(g), 1));
    p.drawLine(QPointF(95, y), QPointF(205, y));
    QPainterPath d;
    d.moveTo(150, y - 2.5);
    d.lineTo(153.5, y);
    d.lineTo(150, y + 2.5);
    d.lineTo(146.5, y);
    d.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(d);
}

// Draws a 304 x 167 results picture. First come the frame gradient and the theme's motif along the
// frame, then the panel over them, two dividers between the three text areas, and finally the two
// emblems beside the middle area.
QImage results(const Theme &t, const Emblem &left, const Emblem &right,
               const std::function<void(QPainter &)> &frameMotif)
{
    QImage img = newImage(304, 167);
    QPainter p(&img);
    smooth(p);
    QLinearGradient fg(0, 0, 0, 167);
    fg.setColorAt(0, t.frameTop);
    fg.setColorAt(1, t.frameBottom);
    p.fillRect(img.rect(), fg);
    // The motif goes first, so the panel drawn next covers any part of it that reaches underneath.
    frameMotif(p);

    // panel with a bevel around it
    p.setPen(QPen(alpha(kBlack, 90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kPanel.adjusted(-1, -1, 1, 1), 7, 7);
    QLinearGradient pg(0, kPanel.top(), 0, kPanel.bottom());
    pg.setColorAt(0, mix(t.panel, kWhite, 0.6));
    pg.setColorAt(1, t.panel);
    p.setPen(QPen(t.accent, 1));
    p.setBrush(pg);
    p.drawRoundedRect(kPanel, 6, 6);
    p.setPen(QPen(alpha(t.accent, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kPanel.adjusted(2, 2, -2, -2), 4.5, 4.5);

    // The dividers at 55.5 and 111.5 lie in the gaps between the text areas: after 52 and before
    // 59, and after 108 and before 116.
    divider(p, 55.5, t.accent);
    divider(p, 111.5, t.accent);
    // Each emblem gets its own 32 x 46 box, left and right of the middle text area.
    left(p, kLeftEmblem);
    right(p, kRightEmblem);
    return img;
}

// Repeats a small ornament along the top and both sides of the frame.
void alongFrame(int step, const std::function<void(QPointF)> &one)
{
    // x starts at 150 minus the largest multiple of step not above 130, so the top row is
    // symmetric about 150. Step 20 gives 30, 50, ... 270; step 26 gives 20, ... 280; step 14 gives
    // 24, ... 276.
    for (int x = 150 - (130 / step) * step; x <= 280; x += step)
        one(QPointF(x, 3.4));
    // The side columns start at y 20 and stop at 158 or before, at x 4.2 and 295.8, which are
    // symmetric about 150.
    for (int y = 20; y <= 158; y += step) {
        one(QPointF(4.2, y));
        one(QPointF(295.8, y));
    }
}

void diamonds(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 186, 98));
    // Each diamond is 4 px wide and 4.8 px tall around its point.
    alongFrame(20, [&](QPointF c) {
        QPainterPath d;
        d.moveTo(c.x(), c.y() - 2.4);
        d.lineTo(c.x() + 2, c.y());
        d.lineTo(c.x(), c.y() + 2.4);
        d.lineTo(c.x() - 2, c.y());
        d.closeSubpath();
        p.drawPath(d);
    });
}

void rivets(QPainter &p)
{
    alongFrame(26, [&](QPointF c) {
        // The gradient's centre is moved up and to the left, for a domed look.
        QRadialGradient g(c - QPointF(0.7, 0.7), 2.4);
        g.setColorAt(0, QColor(230, 232, 236));
        g.setColorAt(1, QColor(70, 72, 78));
        p.setPen(QPen(QColor(20, 20, 22), 0.6));
        p.setBrush(g);
        p.drawEllipse(c, 2, 2);
    });
}

void leaves(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 190, 104));
    // i counts calls, so the leaves lean alternately one way and the other, in the order
    // alongFrame visits the points.
    int i = 0;
    alongFrame(14, [&](QPointF c) {
        p.save();
        p.translate(c);
        p.rotate((i++ % 2) ? 35 : -35);
        p.drawEllipse(QPointF(0, 0), 2.6, 1.2);
        p.restore();
    });
}

void bubbleRow(QPainter &p)
{
    p.setPen(QPen(QColor(246, 176, 214, 220), 0.8));
    p.setBrush(QColor(255, 255, 255, 40));
    int i = 0;
    alongFrame(11, [&](QPointF c) {
        // Every third bubble, starting with the first, is larger.
        const double r = (i++ % 3) ? 1.3 : 2.0;
        p.drawEllipse(c, r, r);
    });
}

void electronRow(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 224, 250));
    alongFrame(12, [&](QPointF c) { p.drawEllipse(c, 1.3, 1.3); });
}

void starRow(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 92));
    alongFrame(26, [&](QPointF c) { p.drawPath(starPath(c, 2.5)); });
}

// ---------------------------------------------------------------- small pieces

// The Journeyman window's small periodic table: seven pictures laid under
// a 287 x 62 grid of 8 x 8 cells one pixel apart whose top left cell sits
// at (170, 165) in the window. Each picture is drawn in window
// coordinates: grid lines on every ninth pixel, white cells between.
QImage smallPiece(QRect canvas)
{
    // No fill is needed, since the loop sets every pixel; the result is fully opaque.
    QImage img(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    const QColor line(96, 104, 124);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const int wx = canvas.x() + x, wy = canvas.y() + y;
            // Lines fall where the window coordinate is 169 (x) or 164 (y) plus a multiple of 9,
            // so cells fill x 170..177, y 165..172 and so on. Every canvas in main starts at or
            // beyond these, which keeps the differences non-negative.
            const bool onLine = (wx - 169) % 9 == 0 || (wy - 164) % 9 == 0;
            img.setPixelColor(x, y, onLine ? line : kWhite);
        }
    }
    return img;
}

// ---------------------------------------------------------------- icon, logos

QImage programIcon()
{
    QImage img = newImage(128, 128);
    QPainter p(&img);
    smooth(p);
    // The tile sits low in the square, leaving room above it for the hat.
    const QRectF tile(12.5, 34.5, 103, 89);
    // shadow
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(kBlack, 80));
    // The shadow is the same rounded rectangle moved 1.5 right and 2 down, drawn before the tile.
    p.drawRoundedRect(tile.translated(1.5, 2), 13, 13);
    QLinearGradient g(0, tile.top(), 0, tile.bottom());
    g.setColorAt(0, QColor(92, 64, 170));
    g.setColorAt(1, QColor(30, 16, 76));
    QLinearGradient rim(tile.topLeft(), tile.bottomRight());
    rim.setColorAt(0, QColor(255, 236, 150));
    rim.setColorAt(0.5, QColor(226, 170, 54));
    rim.setColorAt(1, QColor(150, 100, 24));
    p.setPen(QPen(QBrush(rim), 3));
    p.setBrush(g);
    p.drawRoundedRect(tile, 12, 12);
    p.setPen(QPen(alpha(kWhite, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tile.adjusted(3, 3, -3, -3), 9, 9);

    // the element tile's symbol and name
    QLinearGradient gold(0, 62, 0, 104);
    gold.setColorAt(0, QColor(255, 246, 200));
    gold.setColorAt(1, QColor(236, 176, 56));
    QPainterPath sym;
    const QFont sf = font(kSerif, 48);
    const QRect ink = QFontMetrics(sf).tightBoundingRect(QStringLiteral("Or"));
    // The symbol is turned into a path so it can first be stroked, offset down and right, as a
    // dark outline, and then filled with the gold gradient on top. It is centred by ink on x 64
    // with its baseline at 102.
    sym.addText(QPointF(64 - (ink.left() + ink.width() / 2.0), 102), sf, QStringLiteral("Or"));
    p.setPen(QPen(QColor(60, 30, 6, 200), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sym.translated(1, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(sym);
    textCentred(p, font(kSans, 11), QStringLiteral("ORVANTOR"), 64, 116, QColor(236, 224, 255));

    // the wizard's hat on the tile's corner
    wizardHat(p, QRectF(8, 1, 80, 60), QColor(70, 86, 210), false);
    sparkle(p, QPointF(92, 9), 6, kGold);
    sparkle(p, QPointF(110, 26), 4, kGold);
    return img;
}

// The maker's emblem: a V inside an orbit ring. c is its centre, r its
// radius.
void vantorelEmblem(QPainter &p, QPointF c, double r, const QColor &ring, const QColor &letter,
                    const QColor &orbit)
{
    p.setBrush(Qt::NoBrush);
    // The ring's pen is 0.16 r wide, so with a radius of 0.9 r its outer edge reaches 0.98 r.
    p.setPen(QPen(ring, r * 0.16));
    p.drawEllipse(c, r * 0.9, r * 0.9);
    // the V: two tapered strokes
    QPainterPath v;
    // The V is one closed outline, with both arm tops 0.5 r above the centre and its point 0.62 r
    // below.
    v.moveTo(c.x() - r * 0.62, c.y() - r * 0.5);
    v.lineTo(c.x() - r * 0.28, c.y() - r * 0.5);
    v.lineTo(c.x(), c.y() + r * 0.22);
    v.lineTo(c.x() + r * 0.3, c.y() - r * 0.5);
    v.lineTo(c.x() + r * 0.58, c.y() - r * 0.5);
    v.lineTo(c.x() + r * 0.08, c.y() + r * 0.62);
    v.lineTo(c.x() - r * 0.1, c.y() + r * 0.62);
    v.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(letter);
    p.drawPath(v);
    // an electron orbit across the ring
    p.save();
    p.translate(c);
    // Tilts the orbit 24 degrees anticlockwise on screen; its electron sits near the orbit's right
    // end.
    p.rotate(-24);
    p.setPen(QPen(orbit, r * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r * 1.05, r * 0.32);
    p.setPen(Qt::NoPen);
    p.setBrush(orbit);
    p.drawEllipse(QPointF(r * 1.02, -r * 0.08), r * 0.12, r * 0.12);
    p.restore();
}

QImage makerLogo()
{
    QImage img = newImage(92, 70);
    QPainter p(&img);
    smooth(p);
    // the canvas shows from its fourth row down
    vantorelEmblem(p, QPointF(46, 27), 20, QColor(20, 92, 130), QColor(18, 40, 84),
                   QColor(228, 140, 30));
    // The word is centred by ink under the emblem, on x 46 with its baseline at 64.
    textCentred(p, font(kGothic, 15, QFont::DemiBold), QStringLiteral("vantorel"), 46, 64,
                QColor(18, 40, 84));
    return img;
}

QImage smallBlackLogo()
{
    // Unlike the other pictures, this one is opaque black rather than transparent.
    QImage img(84, 71, QImage::Format_ARGB32_Premultiplied);
    img.fill(kBlack);
    QPainter p(&img);
    smooth(p);
    // the "TM" label sits at (39, 48) on this picture, at the word's lower right
    vantorelEmblem(p, QPointF(21, 21), 17, QColor(110, 200, 240), QColor(240, 244, 255),
                   QColor(255, 176, 60));
    textCentred(p, font(kGothic, 10, QFont::DemiBold), QStringLiteral("vantorel"), 20, 50,
                QColor(240, 244, 255));
    return img;
}

// ---------------------------------------------------------------- reference buttons

QImage periodicTableLink()
{
    QImage img = newImage(108, 74);
    QPainter p(&img);
    smooth(p);
    // Cells of 5 px, 1 px apart, with the edge lines on. With the f-block the table fills 107 x 55
    // px, leaving the bottom for the caption.
    miniTable(p, QPoint(0, 0), 5, 1, true, 0.0, QColor(0, 0, 0));
    textCentred(p, font(kSans, 11), QStringLiteral("Quorvelantrixa"), 54, 71, QColor(30, 30, 60));
    return img;
}

QImage namingLink()
{
    QImage img = newImage(112, 52);
    QPainter p(&img);
    smooth(p);
    // Everything below is drawn 4 px lower than its coordinates say.
    p.translate(0, 4);
    // a name tag on its string, then the word
    QPainterPath tag;
    tag.moveTo(10, 14.5);
    tag.lineTo(42.5, 14.5);
    tag.lineTo(42.5, 39.5);
    tag.lineTo(10, 39.5);
    tag.lineTo(1.5, 31);
    tag.lineTo(1.5, 23);
    tag.closeSubpath();
    QLinearGradient tg(0, 14, 0, 40);
    tg.setColorAt(0, QColor(255, 251, 236));
    tg.setColorAt(1, QColor(240, 224, 182));
    p.setPen(QPen(QColor(140, 110, 60), 1));
    p.setBrush(tg);
    p.drawPath(tag);
    p.setBrush(QColor(214, 196, 156));
    p.drawEllipse(QPointF(7, 27), 1.7, 1.7);
    p.setPen(QPen(QColor(176, 58, 46), 1.3));
    p.setBrush(Qt::NoBrush);
    QPainterPath string;
    string.moveTo(7, 27);
    string.cubicTo(1, 19, 4, 9, 14, 4);
    p.drawPath(string);
    // The formula is centred on the tag, at x 26.5.
    formulaCentred(p, kSerif, 12, QStringLiteral("NaCl"), 26.5, 31, QColor(30, 46, 34));
    textCentred(p, font(kSerif, 16), QStringLiteral("Naming"), 78.5, 32, QColor(24, 62, 32));
    return img;
}

// ---------------------------------------------------------------- main

bool haveFonts()
{
    // Family names must match exactly, with the foundry suffix included as written in the
    // constants.
    const QStringList families = QFontDatabase::families();
    bool ok = true;
    // Every missing family is reported before returning, not only the first.
    for (const char *f : {kSerif, kSans, kGothic, kScript}) {
        if (!families.contains(QString::fromLatin1(f))) {
            std::fprintf(stderr, "font \"%s\" is missing (Debian: fonts-dejavu-core, "
                                 "fonts-urw-base35)\n", f);
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless the caller chose one, so the tool runs without a display.
    // It must be set before QGuiApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application is built, because QGuiApplication takes the Qt options it
    // recognises out of argc and argv. Only the output folder should remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <output folder>\n");
        return 2;
    }
    gOutDir = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(gOutDir)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    if (!haveFonts())
        return 1;

    const QList<const Theme *> themes{&kScribe, &kBlacksmith, &kApprentice,
                                      &kApothecary, &kJourneyman, &kOrvantor};
    QStringList names;
    for (const Theme *t : themes)
        names << t->name;
    // One size for all six names: the largest, up to 17 px, at which each fits in 102 px, leaving
    // room inside the 109 px plaque.
    gNamePx = fittingSize(kSerif, QFont::Bold, names, 102, 17);
    std::printf("lettering: %d px\n", gNamePx);

    // Each row pairs a theme and scene with its three output file names, the two results emblems
    // and the frame motif. theme refers to one of the global themes, which outlive the array.
    struct Challenge {
        const Theme &theme;
        void (*scene)(QPainter &, bool);
        const char *labelFile, *hiliteFile, *scoreFile;
        Emblem left, right;
        void (*motif)(QPainter &);
    };

    const Challenge challenges[] = {
        {kScribe, sceneScribe, "Scribe-Label.png", "Scribe-Hilite.png", "Scribe-score.png",
         [](QPainter &p, const QRectF &r) {
             quill(p, QPointF(r.left() + 8, r.bottom() - 3), QPointF(r.right() - 3, r.top() + 2),
                   QColor(222, 160, 128), QColor(130, 62, 44));
         },
         [](QPainter &p, const QRectF &r) {
             inkwell(p, QRectF(r.left(), r.top() + 14, 32, 30), QColor(46, 60, 96));
         },
         diamonds},
        {kBlacksmith, sceneBlacksmith, "smithy-label.png", "smithy-highlight.png",
         "smithy-score.png",
         [](QPainter &p, const QRectF &r) {
             anvil(p, QRectF(r.left(), r.top() + 22, 32, 15), QColor(170, 178, 190),
                   QColor(50, 54, 62));
         },
         [](QPainter &p, const QRectF &r) {
             hammer(p, QPointF(r.left() + 10, r.top() + 12), QPointF(r.right() - 4, r.bottom() - 6),
                    18);
         },
         rivets},
        {kApprentice, sceneApprentice, "Apprentice-Label.png", "Apprentice-Hilite.png",
         "Apprentice-score.png",
         [](QPainter &p, const QRectF &r) {
             book(p, QRectF(r.left(), r.top() + 14, 32, 19), QColor(120, 40, 30), false);
         },
         [](QPainter &p, const QRectF &r) {
             candle(p, QRectF(r.center().x() - 6, r.top() + 2, 12, 40), false);
         },
         leaves},
        {kApothecary, sceneApothecary, "Apothecary-Label.png", "Apothecary-Hilite.png",
         "Apothecary-score.png",
         [](QPainter &p, const QRectF &r) {
             erlenmeyer(p, QRectF(r.left() + 3, r.top() + 6, 27, 36), QColor(50, 190, 90),
                        kGlassOnLight);
         },
         [](QPainter &p, const QRectF &r) {
             roundFlask(p, QRectF(r.left() + 3, r.top() + 1, 26, 42), QColor(220, 60, 160),
                        kGlassOnLight);
         },
         bubbleRow},
        {kJourneyman, sceneJourneyman, "Journeyman-Label.png", "Journeyman-Hilite.png",
         "Journeyman-score.png",
         [](QPainter &p, const QRectF &r) { orbitals(p, r.center(), 16, false, true); },
         [](QPainter &p, const QRectF &r) {
             atom(p, r.center(), 15, QColor(20, 110, 150), QColor(40, 170, 220));
         },
         electronRow},
        {kOrvantor, sceneOrvantor, "Orvantor-Label.png", "Orvantor-Hilite.png",
         "Orvantor2-score.png",
         [](QPainter &p, const QRectF &r) {
             wizardHat(p, QRectF(r.left(), r.top() + 8, 32, 28), QColor(86, 96, 216), false);
         },
         [](QPainter &p, const QRectF &r) {
             wand(p, QPointF(r.left() + 4, r.bottom() - 5), QPointF(r.right() - 9, r.top() + 13));
         },
         starRow},
    };

    // Each challenge gives three pictures: the plain label, the highlighted label and the results
    // picture.
    for (const Challenge &c : challenges) {
        save(label(c.theme, c.scene, false), QString::fromLatin1(c.labelFile));
        save(label(c.theme, c.scene, true), QString::fromLatin1(c.hiliteFile));
        save(results(c.theme, c.left, c.right, c.motif), QString::fromLatin1(c.scoreFile));
    }

    save(periodicTableLink(), QStringLiteral("PeriodicTableLink.png"));
    save(namingLink(), QStringLiteral("namingLink.png"));

    // The icon is kept so its mask is taken from the same pixels that were saved.
    const QImage icon = programIcon();
    save(icon, QStringLiteral("Orvantor-PicIcon.png"));
    save(maskOf(icon), QStringLiteral("Orvantor-PicMask.png"));

    save(smallBlackLogo(), QStringLiteral("smallblacklogo.png"));

    // Seven adjoining rectangles in window coordinates, side by side from x 169 to 457. smallPiece
    // draws each one so its grid lines continue across into its neighbours.
    const QRect pieces[] = {{169, 164, 10, 64}, {179, 173, 9, 55}, {188, 191, 9, 37},
                            {197, 209, 125, 19}, {322, 191, 81, 37}, {403, 173, 45, 55},
                            {448, 164, 10, 64}};
    for (int i = 0; i < 7; ++i)
        save(smallPiece(pieces[i]), QStringLiteral("smallpt%1.png").arg(i + 1));

    // Kept, like the icon, so the mask matches the saved logo pixel for pixel.
    const QImage logo = makerLogo();
    save(logo, QStringLiteral("vantorelLogo1.png"));
    save(maskOf(logo), QStringLiteral("vantorelLogo1Mask.png"));

    // Exit status 1 if any picture failed to save, 0 otherwise.
    return gFailures == 0 ? 0 : 1;
}
