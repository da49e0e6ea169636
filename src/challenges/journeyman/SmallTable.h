#pragma once

#include <QRect>
#include <optional>

// The small periodic table of the Journeyman's window: 32 columns (the long
// form, with the f-block inline) by 7 periods of 8 × 8 cells, one pixel
// apart. Columns 0-1 hold groups 1-2, column 2 scandium, yttrium, lanthanum
// and actinium, columns 3-16 cerium to lutetium and thorium to lawrencium,
// columns 17-25 groups 4 to 12 and columns 26-31 groups 13 to 18.
namespace journeyman {

inline constexpr int SmallTableColumns = 32;
inline constexpr int SmallTableRows = 7;
inline constexpr int SmallTableCellSize = 8;
inline constexpr int SmallTablePitch = SmallTableCellSize + 1;
// The marks' canvas: 287 × 62.
inline constexpr int SmallTableWidth = SmallTableColumns * SmallTablePitch - 1;
inline constexpr int SmallTableHeight = SmallTableRows * SmallTablePitch - 1;

struct SmallTableCell
{
    int column = 0; // 0 to 31
    int row = 0;    // 0 to 6, the period less one

    friend bool operator==(const SmallTableCell &, const SmallTableCell &) = default;
};

// The cell of an atomic number; none outside 1 to 118.
std::optional<SmallTableCell> smallTableCell(int atomicNumber);

// The square a cell fills on the marks' canvas.
QRect smallTableCellRect(const SmallTableCell &cell);

} // namespace journeyman
