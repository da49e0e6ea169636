#include "challenges/journeyman/SmallTable.h"

namespace journeyman {

std::optional<SmallTableCell> smallTableCell(int z)
{
    // Each period's elements in runs of consecutive columns: the first
    // atomic number of the run and its column.
    struct Run
    {
        int first;
        int last;
        int row;
        int firstColumn;
    };
    static constexpr Run runs[] = {
        {1, 1, 0, 0},     {2, 2, 0, 31},                          // hydrogen, helium
        {3, 4, 1, 0},     {5, 10, 1, 26},                         // period 2
        {11, 12, 2, 0},   {13, 18, 2, 26},                        // period 3
        {19, 21, 3, 0},   {22, 36, 3, 17},                        // period 4
        {37, 39, 4, 0},   {40, 54, 4, 17},                        // period 5
        {55, 86, 5, 0},                                           // period 6
        {87, 118, 6, 0},                                          // period 7
    };
    for (const Run &run : runs) {
        if (z >= run.first && z <= run.last)
            return SmallTableCell{run.firstColumn + (z - run.first), run.row};
    }
    return std::nullopt;
}

QRect smallTableCellRect(const SmallTableCell &cell)
{
    return QRect(cell.column * SmallTablePitch, cell.row * SmallTablePitch, SmallTableCellSize,
                 SmallTableCellSize);
}

} // namespace journeyman
