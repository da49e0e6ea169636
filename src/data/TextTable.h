#pragma once

#include <QList>
#include <QString>

// A fixed-size two-dimensional table of texts addressed (row, column),
// created at full size with every cell empty. Reads outside the table give
// the empty text; writes outside it are ignored, so a data text that is
// longer than its table can never write past it.
class TextTable
{
public:
    TextTable(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(qsizetype(rows) * columns) {}

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    // Upper bound of the rows, as the challenges walk the tables.
    int upperBound() const { return rows_ - 1; }

    const QString &at(int row, int column) const
    {
        static const QString empty;
        if (!contains(row, column))
            return empty;
        return cells_[index(row, column)];
    }
    const QString &operator()(int row, int column) const { return at(row, column); }

    void set(int row, int column, const QString &value)
    {
        if (contains(row, column))
            cells_[index(row, column)] = value;
    }

    void clear() { cells_.fill(QString()); }

    bool contains(int row, int column) const
    {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }

private:
    qsizetype index(int row, int column) const { return qsizetype(row) * columns_ + column; }

    int rows_;
    int columns_;
    QList<QString> cells_;
};
