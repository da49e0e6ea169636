/*
 * Shows the preferences form's ion rows as a two-column list with a tick box in the first column,
 * and passes the user's ticks back to the form. refresh writes the form's rows into the items with
 * signals blocked, so only the user's own ticks reach the itemChanged handler and so the form.
 */
#include "ui/prefs/gui/IonListBox.h"

#include "ui/prefs/PreferencesForm.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

IonListBox::IonListBox(prefs::PreferencesForm &form, QWidget *parent)
    : ShadedListbox(parent), form_(form)
{
    setItemDelegate(new QStyledItemDelegate(this));
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Symbol"), QStringLiteral("Name")});
    setColumnFractions({0.4, 0.6});
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);

    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        // itemChanged also fires for text edits, so only column 0 is read. The row index is the
        // item's position, which matches the form's order because refresh builds the items in that
        // order.
        if (column == 0)
            form_.setIonChecked(indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });
}

void IonListBox::refresh()
{
    // Without the block, writing the form's own ticks back would call setIonChecked again.
    const QSignalBlocker blocker(this);
    const QList<prefs::IonSelection::Row> &rows = form_.ionList().rows();
    // Items are removed and added only at the end, so existing items are reused in place; 5 items
    // for 3 rows delete items 4 and 3.
    while (topLevelItemCount() > rows.size())
        delete takeTopLevelItem(topLevelItemCount() - 1);
    while (topLevelItemCount() < rows.size()) {
        auto *item = new QTreeWidgetItem(this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Set outright: a row without a check state shows no box to tick.
        item->setCheckState(0, Qt::Unchecked);
    }
    for (int r = 0; r < rows.size(); ++r) {
        QTreeWidgetItem *item = topLevelItem(r);
        const prefs::IonSelection::Row &row = rows.at(r);
        // Only differing values are written, so unchanged rows cause no item changes.
        if (item->text(0) != row.symbol)
            item->setText(0, row.symbol);
        if (item->text(1) != row.name)
            item->setText(1, row.name);
        const Qt::CheckState check = row.checked ? Qt::Checked : Qt::Unchecked;
        if (item->checkState(0) != check)
            item->setCheckState(0, check);
    }
    // The blocked signals kept the view from hearing of the changes.
    viewport()->update();
}
