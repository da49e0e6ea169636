/*
 * Serves listed score lines to a Qt view as a table. list() takes the lines, the listed line
 * numbers and an identity row order, and drops the old sort keys and cached cells. data() maps a
 * row through order_ to a position in listed_ and builds that row's cells from the line's bytes on
 * demand, through a small cache. sort() builds ColumnKeys for a column once, reuses them while
 * that column stays the sort column, and moves persistent indexes along with their records.
 */
#include "ui/scores/ScoreTable.h"

#include <utility>

ScoreTable::ScoreTable(QObject *parent) : QAbstractTableModel(parent) {}

void ScoreTable::listAll(const ScoreLines &lines, const QString &separator)
{
    list(lines, separator, scores::listedLines(lines, separator));
}

void ScoreTable::listFiltered(const ScoreLines &lines, const QString &separator, const scores::ScoreFilter &filter)
{
    list(lines, separator, scores::filteredLines(lines, separator, filter));
}

void ScoreTable::list(const ScoreLines &lines, const QString &separator, QList<qsizetype> &&listed)
{
    beginResetModel();
    lines_ = lines;
    separator_ = separator;
    separatorBytes_ = ScoreLines::separatorBytes(separator);
    listed_ = std::move(listed);
    // Starting from identity lets ColumnKeys::sorted return its ascending_ list directly on the
    // first ascending sort.
    order_.resize(listed_.size());
    for (qsizetype p = 0; p < order_.size(); ++p)
        order_[p] = p;
    // Keys and cached cells describe the previous listed_; kept, they would order or show the
    // wrong lines.
    keys_ = scores::ColumnKeys();
    cache_.clear();
    // Nothing listed, nothing kept of the lines.
    if (listed_.isEmpty())
        lines_ = ScoreLines();
    endResetModel();
}

const std::array<QString, scores::ColumnCount> &ScoreTable::cellsAt(qsizetype position) const
{
    // The cache is sized only on first use, so list() can empty it with clear().
    if (cache_.isEmpty())
        cache_.resize(CacheSlots);
    // One slot per position modulo CacheSlots: positions 3 and 259 share slot 3, and each evicts
    // the other.
    CachedRow &slot = cache_[position % CacheSlots];
    if (slot.position != position) {
        slot.position = position;
        slot.cells = scores::scoreRow(lines_.bytesAt(listed_.at(position)), separatorBytes_).cells;
    }
    return slot.cells;
}

QString ScoreTable::cell(int row, int column) const
{
    // Rows or columns out of range give an empty text rather than failing.
    if (row < 0 || row >= order_.size() || column < 0 || column >= scores::ColumnCount)
        return QString();
    return cellsAt(order_.at(row))[size_t(column)];
}

int ScoreTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : int(order_.size());
}

int ScoreTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : scores::ColumnCount;
}

namespace {

int alignment(int column)
{
    return scores::isCentred(column) ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

QVariant ScoreTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= order_.size() || index.column() >= scores::ColumnCount)
        return QVariant();
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column());
    return QVariant();
}

QVariant ScoreTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= scores::ColumnCount)
        return QVariant();
    if (role == Qt::DisplayRole)
        return scores::headings().at(section);
    if (role == Qt::TextAlignmentRole)
        return alignment(section);
    return QVariant();
}

Qt::ItemFlags ScoreTable::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ScoreTable::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= scores::ColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Keys depend only on the column and listed_, not on direction or present order, so sorting
    // the same column again reuses them.
    if (keys_.column() != column)
        keys_ = scores::ColumnKeys(column, lines_, separator_, listed_);
    QList<qsizetype> sorted = keys_.sorted(order_, order);

    // Selected and current rows stay with their records.
    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        // This inverts sorted; an index's old row maps through the still-old order_ to a position,
        // then to its new row, so order_ must change only afterwards.
        QList<int> rowOfPosition(listed_.size());
        for (qsizetype r = 0; r < sorted.size(); ++r)
            rowOfPosition[sorted[r]] = int(r);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &index : before)
            after.append(this->index(rowOfPosition[order_[index.row()]], index.column()));
        changePersistentIndexList(before, after);
    }
    order_ = std::move(sorted);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
