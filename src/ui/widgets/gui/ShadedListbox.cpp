#include "ui/widgets/gui/ShadedListbox.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// A start of a cell's text that is wider than `width` pixels, so that the
// style still cuts it at the cell's edge and ends it with "…". A cell of a
// thousand characters is not laid out to its end at every paint for the
// few dozen that show. The characters' own advances are whole pixels each,
// and their sum can run well past the width that the same characters take
// laid out together: it only guesses the length, which grows until the
// start laid out as a whole is wider than the cell.
QString visiblePart(const QString &text, const QFontMetrics &metrics, int width)
{
    constexpr qsizetype Short = 64; // laid out whole at little cost
    if (text.size() <= Short)
        return text;
    qsizetype length = 1;
    for (int used = 0; length < text.size() && used <= width; ++length)
        used += metrics.horizontalAdvance(text.at(length - 1));
    while (length < text.size() && metrics.horizontalAdvance(text.left(length)) <= width)
        length *= 2;
    return text.left(length);
}

class ShadingDelegate : public QStyledItemDelegate
{
public:
    ShadingDelegate(QTreeView *list, const ShadedRows *rows)
        : QStyledItemDelegate(list), list_(list), rows_(rows)
    {
    }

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

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Without a cell to paint in (a size asked for), the list's width
        // is the most any cell shows.
        const int width = option->rect.width() > 0 ? option->rect.width() : list_->viewport()->width();
        option->text = visiblePart(option->text, option->fontMetrics, width);
    }

private:
    const QTreeView *list_;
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
