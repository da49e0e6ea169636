#include "ui/widgets/gui/ShadedListbox.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class ShadingDelegate : public QStyledItemDelegate
{
public:
    ShadingDelegate(QObject *parent, const ShadedRows *rows) : QStyledItemDelegate(parent), rows_(rows) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (index.row() % 2 == 0)
            painter->fillRect(option.rect, ShadedRows::Shade);
        QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (rows_->rowHeight() > 0)
            size.setHeight(rows_->rowHeight());
        return size;
    }

private:
    const ShadedRows *rows_;
};

} // namespace

ShadedRows::ShadedRows(QTreeView *list) : list_(list)
{
    list->setItemDelegate(new ShadingDelegate(list, this));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragEnabled(false);
    list->setSortingEnabled(false);
    list->setIndentation(0);
}

void ShadedRows::setColumnFractions(const QList<double> &fractions)
{
    fractions_ = fractions;
    list_->header()->setSectionResizeMode(QHeaderView::Fixed);
    list_->header()->setStretchLastSection(false);
    applyColumnWidths();
}

void ShadedRows::setRowHeight(int pixels)
{
    rowHeight_ = pixels;
    list_->doItemsLayout();
}

void ShadedRows::applyColumnWidths()
{
    if (fractions_.isEmpty())
        return;
    const int total = list_->viewport()->width();
    int used = 0;
    for (int c = 0; c < fractions_.size(); ++c) {
        // The last column takes what is left, so the columns fill the width.
        const int width = c + 1 == fractions_.size() ? total - used
                                                     : qRound(total * fractions_.at(c));
        list_->header()->resizeSection(c, width);
        used += width;
    }
}

ShadedListbox::ShadedListbox(QWidget *parent) : QTreeWidget(parent), rows_(this) {}

void ShadedListbox::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    rows_.applyColumnWidths();
}

ShadedListView::ShadedListView(QWidget *parent) : QTreeView(parent), rows_(this) {}

void ShadedListView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    rows_.applyColumnWidths();
}
