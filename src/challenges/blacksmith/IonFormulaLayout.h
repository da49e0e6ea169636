#pragma once

#include <QList>
#include <QString>
#include <functional>

// Where each character of a drawn ion formula goes: the letters large, the
// formula's digits smaller and lowered, then " (charge)" smaller and raised.
// The drawing widget paints the characters at the computed places; this file
// only computes them.
namespace blacksmith {

enum class Ink { Black, Red };

// The picture drawn on and the label whose font the drawing follows.
struct IonFormulaFrame
{
    int width = 0;            // the canvas's width
    int height = 0;           // the canvas's height
    int labelSize = 0;        // the reference label's font size (pixels)
    int chargeSizeOffset = 0; // the charge characters are labelSize + this
    Ink ink = Ink::Black;
};

// The question canvas (over the question field, size 24) and the explanation
// canvas (inside the explanation label, size 16) as the window lays them out.
inline constexpr IonFormulaFrame QuestionFormulaFrame{309, 70, 24, 6, Ink::Black};
inline constexpr IonFormulaFrame ExplanationFormulaFrame{203, 50, 16, 7, Ink::Red};

// The width of a text drawn bold in the reference label's font at the given
// pixel size. The window passes its font metrics; tests pass a fixed-width
// stand-in.
using TextWidth = std::function<double(const QString &text, int pixelSize)>;

struct DrawnCharacter
{
    QString text;  // one character
    int pixelSize; // bold, in the reference label's font
    int baseline;  // y of the baseline, from the picture's top
    int x;         // left edge
};

struct IonFormulaLayout
{
    int width = 0;
    int height = 0;
    Ink ink = Ink::Black;
    QList<DrawnCharacter> characters; // in drawing order
};

// Lays out an ion formula text ("Fe/3+", "Hg2/2+") in the frame: the
// formula's characters, then a blank, "(", the charge and ")". The start is
// half the frame's width less half the width of the whole text (slash and
// charge included) at labelSize + 10; each character moves the pen on by its
// own width. Positions are whole pixels, fractions dropped.
IonFormulaLayout layoutIonFormula(const QString &ionFormula, const IonFormulaFrame &frame,
                                  const TextWidth &textWidth);

// True for the characters drawn large: every character from ":" on (the
// letters) and the parentheses; the others (digits, signs, blanks) are small.
bool isLargeFormulaCharacter(QChar c);

} // namespace blacksmith
