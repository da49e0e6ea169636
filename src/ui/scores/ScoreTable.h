#pragma once

#include "data/ScoreLines.h"
#include "ui/scores/ScoreListing.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <array>

// The scores window's list as a table over the loaded score lines: a row
// is the number of a listed line, and its cells are made from the line's
// bytes only when the list shows them, so that a list of 100,000 records
// costs a number a record. It keeps its own share of the lines it lists:
// scores loaded or recorded meanwhile appear at the next listing, and the
// lines' memory goes when the list does (or lists anew).
class ScoreTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ScoreTable(QObject *parent = nullptr);

    // Lists every record of the lines, in file order.
    void listAll(const ScoreLines &lines, const QString &separator);
    // Lists the records that pass the filter, in file order.
    void listFiltered(const ScoreLines &lines, const QString &separator, const scores::ScoreFilter &filter);

    // The cells of a row, as the list shows them.
    QString cell(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Orders the rows by a column's cells (scores::cellLess on the whole
    // fields), keeping the present order among equal cells.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void list(const ScoreLines &lines, const QString &separator, QList<qsizetype> &&listed);
    const std::array<QString, scores::ColumnCount> &cellsAt(qsizetype position) const;

    ScoreLines lines_;
    QString separator_;
    QByteArray separatorBytes_;
    // The listed lines in file order, and the rows' order as positions in it.
    QList<qsizetype> listed_;
    QList<qsizetype> order_;
    // The sort keys of the last column sorted by, for listed_.
    scores::ColumnKeys keys_;

    // The cells of the rows shown lately, each row in the slot of its
    // position modulo the slots: a paint asks for every cell of the shown
    // rows several times.
    struct CachedRow
    {
        qsizetype position = -1;
        std::array<QString, scores::ColumnCount> cells;
    };
    static constexpr qsizetype CacheSlots = 256;
    mutable QList<CachedRow> cache_;
};
