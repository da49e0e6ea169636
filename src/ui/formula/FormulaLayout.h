#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

// Formulas drawn the way chemists print them, one character at a time: the
// letters large, the digits (and blanks and signs) smaller on a baseline of
// their own, lowered like subscripts or raised like a charge. This file
// computes where each character goes; formula/gui/FormulaCanvas paints it.
//
// Every drawing follows one FormulaStyle, given relative to a base size L
// (the pixel size of a reference label's font, or of the drawing's own font)
// and to the canvas (width W, height H). The styles of the windows that draw
// formulas are in FormulaStyles.h.
namespace formula {

enum class Ink { Black, Red };

// The size and the baseline of one class of characters.
struct CharacterStyle
{
    int sizeOffset = 0;     // bold, at pixel size L + sizeOffset
    int baselineOffset = 0; // baseline at y = H - (L + baselineOffset)
};

enum class Start {
    Centred, // at W / 2 - w / 2, w the whole text measured at the large size
    Left,    // at `left`
};

struct FormulaStyle
{
    // Characters from ":" (code 58) on, so every letter, the parentheses
    // and the characters of extraLarge.
    CharacterStyle large = {};
    // Every other character: digits, blanks, signs.
    CharacterStyle small = {};
    // Characters below ":" that are large besides "(" and ")" (a literal).
    QStringView extraLarge = {};
    // Ion formula texts ("Fe/3+"): when set, the text after the first "/"
    // is a charge, drawn after the formula as a blank and the charge in
    // parentheses, every one of those characters in this style. The "/" is
    // never drawn, though the centring measures it.
    std::optional<CharacterStyle> charge = std::nullopt;

    Start start = Start::Centred;
    int left = 0;
    // A centred text of fewer characters than this starts at `left` instead.
    int shortTextLength = 0;

    // The character with code 26 is drawn as a right-pointing arrow (see
    // arrowBar and arrowHead), not as a glyph.
    bool arrow = false;

    // Fitting to the canvas: when fitMargin is 0 or more, L is lowered one
    // pixel at a time while the whole text measured at the large size is
    // wider than W - fitMargin, but the large size never below fitFloor.
    int fitMargin = -1;
    int fitFloor = 8;

    Ink ink = Ink::Black;
};

// The canvas a formula is drawn on and its base size.
struct FormulaFrame
{
    int width = 0;    // W
    int height = 0;   // H
    int baseSize = 0; // L
};

// The width of a text drawn bold in the drawing's font at a pixel size. The
// window passes its font metrics; tests pass a fixed-width stand-in.
using TextWidth = std::function<double(const QString &text, int pixelSize)>;

struct DrawnCharacter
{
    QString text;  // one character
    int pixelSize; // bold, in the drawing's font
    int baseline;  // y of the baseline, from the picture's top
    int x;         // left edge
    bool arrow = false; // the arrow shape at x instead of a glyph
};

struct FormulaLayout
{
    int width = 0;
    int height = 0;
    int baseSize = 0; // L after fitting
    Ink ink = Ink::Black;
    QList<DrawnCharacter> characters; // in drawing order
};

// Lays out the text in the frame. Each character moves the pen on by its own
// width at its own size; positions and widths are whole pixels, fractions
// dropped after every step.
FormulaLayout layoutFormula(const QString &text, const FormulaFrame &frame,
                            const FormulaStyle &style, const TextWidth &textWidth);

// True for the characters drawn large in the style: from ":" on, "(" and
// ")", and the style's extra large characters.
bool isLargeCharacter(QChar c, const FormulaStyle &style = {});

// The arrow drawn for the character with code 26 at pen position x: a bar
// from x + 3, rows 11 to 13, 20 wide, and a filled triangle pointing right
// from x + 22 to x + 30 over rows 5 to 21, whatever the text size.
QRect arrowBar(int x);
std::array<QPoint, 3> arrowHead(int x);

} // namespace formula
