#pragma once

#include <QColor>
#include <QTreeView>
#include <QTreeWidget>

// What a shaded list is, for the list of items (ShadedListbox) and the list
// over a model (ShadedListView): even rows (0, 2, 4, ...) filled light grey
// across every column, odd rows with the plain background; plain rows with
// a heading, no tree decoration; column widths that keep their shares of
// the list's width; rows of one height.
class ShadedRows
{
public:
    static inline const QColor Shade = QColor(236, 236, 236);

    explicit ShadedRows(QTreeView *list);

    void setColumnFractions(const QList<double> &fractions);
    void setRowHeight(int pixels);
    int rowHeight() const { return rowHeight_; }
    // After the list was resized.
    void applyColumnWidths();

private:
    QTreeView *list_;
    QList<double> fractions_;
    int rowHeight_ = 0;
};

// A shaded list box of items.
class ShadedListbox : public QTreeWidget
{
    Q_OBJECT

public:
    static inline const QColor Shade = ShadedRows::Shade;

    explicit ShadedListbox(QWidget *parent = nullptr);

    // Sets the column widths as fractions of the list's width (they are
    // kept when the list is resized).
    void setColumnFractions(const QList<double> &fractions) { rows_.setColumnFractions(fractions); }

    // Every row gets this height in pixels (0: the style's default).
    void setRowHeight(int pixels) { rows_.setRowHeight(pixels); }
    int rowHeight() const { return rows_.rowHeight(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ShadedRows rows_;
};

// A shaded list over a model of rows, for lists too long to hold an item a
// row.
class ShadedListView : public QTreeView
{
    Q_OBJECT

public:
    explicit ShadedListView(QWidget *parent = nullptr);

    void setColumnFractions(const QList<double> &fractions) { rows_.setColumnFractions(fractions); }
    void setRowHeight(int pixels) { rows_.setRowHeight(pixels); }
    int rowHeight() const { return rows_.rowHeight(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ShadedRows rows_;
};
