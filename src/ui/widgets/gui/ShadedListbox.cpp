#include "ui/widgets/gui/ShadedListbox.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class ShadingDelegate : public QStyledItemDelegate
{
public:
    explicit ShadingDelegate(ShadedListbox *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (index.row() % 2 == 0)
            painter->fillRect(option.rect, ShadedListbox::Shade);
        QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (list_->rowHeight() > 0)
            size.setHeight(list_->rowHeight());
        return size;
    }

private:
    ShadedListbox *list_;
};

} // namespace

ShadedListbox::ShadedListbox(QWidget *parent) : QTreeWidget(parent)
{
    setItemDelegate(new ShadingDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setSortingEnabled(false);
    setIndentation(0);
}

void ShadedListbox::setColumnFractions(const QList<double> &fractions)
{
    fractions_ = fractions;
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(false);
    applyColumnWidths();
}

void ShadedListbox::setRowHeight(int pixels)
{
    rowHeight_ = pixels;
    doItemsLayout();
}

void ShadedListbox::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

void ShadedListbox::applyColumnWidths()
{
    if (fractions_.isEmpty())
        return;
    const int total = viewport()->width();
    int used = 0;
    for (int c = 0; c < fractions_.size(); ++c) {
        // The last column takes what is left, so the columns fill the width.
        const int width = c + 1 == fractions_.size() ? total - used
                                                     : qRound(total * fractions_.at(c));
        header()->resizeSection(c, width);
        used += width;
    }
}
