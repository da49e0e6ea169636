#pragma once

#include <QString>

// Small routines shared by windows all over the program.
namespace orvantor {

// One of twelve consolation texts shown in place of a failed question's
// answer. Indexes 0 and 11 come up half as often as the others.
QString randomSorry();

// A uniform whole number from lo to hi, both included.
int randInt(int lo, int hi);

// True when the text is exactly one ASCII decimal digit.
bool isDigit(const QString &text);

// Trims the text, then removes every blank and every hyphen.
QString removeChars(const QString &text);

// Rounds a uniform fraction times the range to the nearest whole number:
// 0..range, with the two end values half as likely as the others. Most
// question draws pick this way.
int roundedPick(int range);

// Picks as roundedPick until the pick is accepted. The caller makes sure
// that some value of 0..range is, so the draw ends.
template <typename Accept>
int roundedPickUntil(int range, Accept accepted)
{
    int pick = 0;
    do {
        pick = roundedPick(range);
    } while (!accepted(pick));
    return pick;
}

} // namespace orvantor
