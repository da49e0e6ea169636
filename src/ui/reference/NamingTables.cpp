/*
 * Turns the naming data tables into the rows of the naming reference lists, and gives each list's
 * column headings, width shares and alignments. Each row function reads a table only up to its
 * first row with an empty first field. Only formulas pass through Globals::subscript; every other
 * cell is copied as it stands. The cell order of each row function matches the column list of the
 * same kind.
 */
#include "ui/reference/NamingTables.h"

#include "data/Globals.h"

namespace naming {

int filledRowCount(const TextTable &table)
{
    int rows = 0;
    // Stops at the first empty first field even when later rows are filled; an empty table gives
    // 0.
    while (rows < table.rowCount() && !table.at(rows, 0).isEmpty())
        ++rows;
    return rows;
}

Rows ionRows(const TextTable &ions)
{
    Rows rows;
    const int count = filledRowCount(ions);
    for (int r = 0; r < count; ++r) {
        rows.append({ions.at(r, 0), ions.at(r, 1), Globals::subscript(ions.at(r, 2)),
                     ions.at(r, 3)});
    }
    return rows;
}

Rows acidRows(const TextTable &acids)
{
    Rows rows;
    const int count = filledRowCount(acids);
    for (int r = 0; r < count; ++r) {
        // Table column 1 is the traditional name, column 2 an optional alternate and column 0 the
        // formula. A row with an alternate shows "traditional, alternate" in its first cell.
        QString names = acids.at(r, 1);
        if (!acids.at(r, 2).isEmpty())
            names += QStringLiteral(", ") + acids.at(r, 2);
        rows.append({names, Globals::subscript(acids.at(r, 0)), acids.at(r, 3)});
    }
    return rows;
}

Rows covalentRows(const TextTable &basic, const TextTable &difficult)
{
    Rows rows;
    // Each table is cut at its own first empty row. A gap in the basic table therefore does not
    // stop the difficult rows from following.
    for (const TextTable *table : {&basic, &difficult}) {
        const int count = filledRowCount(*table);
        for (int r = 0; r < count; ++r) {
            rows.append({table->at(r, 1), Globals::subscript(table->at(r, 0)), table->at(r, 2)});
        }
    }
    return rows;
}

Rows prefixRows()
{
    static const char *const prefixes[] = {"mon-",   "di-",   "tri-",  "tetra-", "penta-",
                                           "hexa-",  "hepta-", "octa-", "nona-",  "deca-"};
    Rows rows;
    // Counts up as each prefix is added: "mon-" gets "1" and "deca-" gets "10".
    int atoms = 0;
    for (const char *prefix : prefixes)
        rows.append({QString::fromLatin1(prefix), QString::number(++atoms)});
    return rows;
}

QList<Column> ionColumns()
{
    // The shares of each list add up to 1.0, here 0.34 + 0.16 + 0.19 + 0.31.
    return {{QStringLiteral("Name"), 0.34, Qt::AlignRight},
            {QStringLiteral("Charge"), 0.16, Qt::AlignHCenter},
            {QStringLiteral("Symbol"), 0.19, Qt::AlignLeft},
            {QStringLiteral("Old Name"), 0.31, Qt::AlignLeft}};
}

QList<Column> covalentColumns()
{
    return {{QStringLiteral("Name"), 0.38, Qt::AlignRight},
            {QStringLiteral("Formula"), 0.24, Qt::AlignHCenter},
            {QStringLiteral("Alternate Name"), 0.38, Qt::AlignLeft}};
}

QList<Column> acidColumns()
{
    return {{QStringLiteral("Traditional Name(s)"), 0.40, Qt::AlignRight},
            {QStringLiteral("Formula"), 0.20, Qt::AlignHCenter},
            {QStringLiteral("IUPAC Name"), 0.40, Qt::AlignLeft}};
}

QList<Column> prefixColumns()
{
    return {{QStringLiteral("Prefix"), 0.60, Qt::AlignRight},
            {QStringLiteral("Atoms"), 0.40, Qt::AlignHCenter}};
}

} // namespace naming
