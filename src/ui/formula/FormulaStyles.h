#pragma once

#include "ui/formula/FormulaLayout.h"

// How each window draws its formulas: one FormulaStyle per drawing, all on
// the one layout. L is the base size, H the canvas height; "lowered" and
// "raised" are against the large characters' baseline.
namespace formula::styles {

// The Blacksmith's ion formula texts ("Fe/3+"), L from the reference label:
// letters and parentheses L + 10 on H - L - 3, the formula's digits L + 6
// lowered 9 pixels, then " (3+)" raised 9 pixels at L + 6 on the question
// canvas (black) or L + 7 on the revealed answer's (red); centred on the
// whole text, slash and charge included, measured at L + 10.
inline constexpr FormulaStyle BlacksmithQuestion{
    .large = {10, 3}, .small = {6, -6}, .charge = CharacterStyle{6, 12}, .ink = Ink::Black};
inline constexpr FormulaStyle BlacksmithExplanation{
    .large = {10, 3}, .small = {6, -6}, .charge = CharacterStyle{7, 12}, .ink = Ink::Red};

// The Apprentice's compound formulas, centred. On the question canvas (L from
// the question label): large L on H - (L + 6), small L - 6 lowered 6 pixels,
// black. The revealed answer (L from the explanation label): large L + 10 on
// H - (L + 10), small L + 6 lowered 9 pixels, red; on its narrow canvas a
// formula too wide for it at that size is drawn smaller, as the Apothecary's
// species are, until the whole text at the large size fits the canvas
// (never below 8 pixels), so none starts left of the canvas.
inline constexpr FormulaStyle ApprenticeQuestion{.large = {0, 6}, .small = {-6, 0}};
inline constexpr FormulaStyle ApprenticeExplanation{
    .large = {10, 10}, .small = {6, 1}, .fitMargin = 0, .fitFloor = 8, .ink = Ink::Red};

// The Apothecary's species ("2H2O  +", the last reactant ending in the arrow
// character 26), L from the coefficient box and fitted so that the whole
// text at L is at most the canvas width less 30 (never below 8 pixels):
// letters, parentheses and "+" at L on H - (L + 6), digits and blanks at
// L - 6 lowered 6 pixels; texts of 7 characters or more centred, shorter
// ones at x 15; black.
inline constexpr FormulaStyle ApothecarySpecies{.large = {0, 6},
                                                .small = {-6, 0},
                                                .extraLarge = u"+",
                                                .left = 15,
                                                .shortTextLength = 7,
                                                .arrow = true,
                                                .fitMargin = 30,
                                                .fitFloor = 8};

// The Journeyman's ion ("iron (II)   (Fe2+)"), L from the question label:
// large L on H - (L + 6), small L - 5 raised 8 pixels; centred, black.
inline constexpr FormulaStyle JourneymanIon{.large = {0, 6}, .small = {-5, 14}};

// The naming reference's examples ("Al2(SO4)3  =  aluminum sulfate"), L 26
// (the drawing's own bold font): large 26 on H + 7 - 26, small 19 lowered 8
// pixels; from x 1, not centred; black.
inline constexpr FormulaStyle NamingExample{
    .large = {0, -7}, .small = {-7, -15}, .start = Start::Left, .left = 1};
inline constexpr int NamingExampleSize = 26;

} // namespace formula::styles
