#pragma once

#include <QColor>
#include <QTreeWidget>

// A list box whose even rows (0, 2, 4, ...) are filled light grey across
// every column; odd rows keep the plain background. Plain rows with a
// heading, no tree decoration.
class ShadedListbox : public QTreeWidget
{
    Q_OBJECT

public:
    static inline const QColor Shade = QColor(236, 236, 236);

    explicit ShadedListbox(QWidget *parent = nullptr);

    // Sets the column widths as fractions of the list's width (they are
    // kept when the list is resized).
    void setColumnFractions(const QList<double> &fractions);

    // Every row gets this height in pixels (0: the style's default).
    void setRowHeight(int pixels);
    int rowHeight() const { return rowHeight_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyColumnWidths();

    QList<double> fractions_;
    int rowHeight_ = 0;
};
