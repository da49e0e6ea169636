#pragma once

#include "data/TextTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

// What the naming reference lists: the rows of its ion, covalent-compound,
// acid and prefix lists, made from the data tables in the tables' own order
// and wording, and the columns of each list.
namespace naming {

// One list's rows, each row its cells from the first column on.
using Rows = QList<QStringList>;

// The number of rows of a table before the first row whose first field is
// empty (a full table: all of its rows).
int filledRowCount(const TextTable &table);

// Ion rows (Globals::ePosIons or Globals::eNegIons): name, charge text as it
// stands ("3+"), formula with subscript digits ("NH₄"), traditional name or
// empty.
Rows ionRows(const TextTable &ions);

// Acid rows (Globals::eAcids): the traditional name, or "traditional,
// alternate" when there is an alternate name; the formula with subscript
// digits; the IUPAC name.
Rows acidRows(const TextTable &acids);

// Covalent compound rows: the basic compounds, then the difficult ones, as
// one run: name, formula with subscript digits, alternate name or empty.
Rows covalentRows(const TextTable &basic, const TextTable &difficult);

// The ten number prefixes, "mon-" 1 to "deca-" 10.
Rows prefixRows();

struct Column
{
    QString heading;
    double share; // of the list's width
    Qt::Alignment alignment;
};
QList<Column> ionColumns();
QList<Column> covalentColumns();
QList<Column> acidColumns();
QList<Column> prefixColumns();

} // namespace naming
