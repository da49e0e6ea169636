#include "ui/widgets/gui/ShadedListbox.h"

#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QtTest>

#include <memory>

// The shaded lists on their own: a cell whose text is far wider than the
// cell paints as the whole text would, cut at the cell's edge and ended
// with "…", in the list of items and in the list over a model alike.
class TestShadedListbox : public QObject
{
    Q_OBJECT

private:
    enum Kind { Items, Model };

    // A list of `width` pixels whose first column takes `share` of it,
    // with the text in row 1 (an unshaded row), column 0.
    static std::unique_ptr<QTreeView> listWith(Kind kind, int width, double share, const QString &text)
    {
        const QStringList row0{QStringLiteral("a"), QStringLiteral("b")};
        const QStringList row1{text, QStringLiteral("c")};
        std::unique_ptr<QTreeView> list;
        if (kind == Items) {
            auto *items = new ShadedListbox;
            items->setColumnCount(2);
            items->addTopLevelItems({new QTreeWidgetItem(row0), new QTreeWidgetItem(row1)});
            items->setColumnFractions({share, 1.0 - share});
            list.reset(items);
        } else {
            auto *view = new ShadedListView;
            auto *model = new QStandardItemModel(0, 2, view);
            for (const QStringList &cells : {row0, row1}) {
                QList<QStandardItem *> rowItems;
                for (const QString &cell : cells)
                    rowItems << new QStandardItem(cell);
                model->appendRow(rowItems);
            }
            view->setModel(model);
            view->setColumnFractions({share, 1.0 - share});
            list.reset(view);
        }
        QFont font = list->font();
        font.setPixelSize(11);
        list->setFont(font);
        list->resize(width, 120);
        return list;
    }

private slots:
    void longTextEndsWithAnEllipsis_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("text");
        const QString startAndTail =
            QStringLiteral("Start ") + QString(3000, QLatin1Char('x')) + QStringLiteral(" Tail");
        const QString capitals(300, QLatin1Char('T'));
        for (int kind : {Items, Model}) {
            const char *name = kind == Items ? "items" : "model";
            // The start window's Name column, and a wide one.
            QTest::addRow("%s, narrow, x", name) << kind << 618 << 0.35 << startAndTail;
            QTest::addRow("%s, narrow, T", name) << kind << 618 << 0.35 << capitals;
            QTest::addRow("%s, wide, x", name) << kind << 1000 << 0.6 << startAndTail;
            QTest::addRow("%s, wide, T", name) << kind << 1000 << 0.6 << capitals;
        }
    }
    void longTextEndsWithAnEllipsis()
    {
        QFETCH(int, kind);
        QFETCH(int, width);
        QFETCH(double, share);
        QFETCH(QString, text);
        const std::unique_ptr<QTreeView> list = listWith(Kind(kind), width, share, text);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        const QModelIndex cell = list->model()->index(1, 0);
        const QRect rect = list->visualRect(cell);
        QVERIFY(rect.width() > 100 && rect.width() < width);
        const QImage shown = list->viewport()->grab(rect).toImage();

        // The same cell painted by the plain delegate from the whole text.
        QStyledItemDelegate plain;
        list->setItemDelegateForRow(1, &plain);
        const QImage whole = list->viewport()->grab(rect).toImage();
        list->setItemDelegateForRow(1, nullptr);
        QCOMPARE(shown, whole);
    }
};

QTEST_MAIN(TestShadedListbox)
#include "tst_shadedlistbox.moc"
