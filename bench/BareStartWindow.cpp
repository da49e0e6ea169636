// A bare Qt program with the start window's widgets, at their sizes and
// fonts: a menu bar of five menus, five labels, a text field, eight picture
// buttons and a picture canvas (plain buttons and a plain widget here), a
// hidden progress bar, and a four-column list of eleven rows; none of the
// program's libraries, data, pictures or files. It links Qt Widgets only,
// so bench_coldstart compares the program's start-up with what a user's
// system gives any Qt window. It prints what a start-up child prints
// (BenchStamps.h).
#include "BenchStamps.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

int main(int argc, char **argv)
{
    benchchild::Stamps stamps;
    stamps.atMain = benchchild::nowNs();
    stamps.isWatched = [](QWidget *window) { return qobject_cast<QMainWindow *>(window) != nullptr; };
    stamps.isReady = [] { return true; };
    QApplication app(argc, argv);
    app.installEventFilter(&stamps);

    QMainWindow window;
    const int menuItems[] = {3, 10, 8, 2, 5};
    for (int m = 0; m < 5; ++m) {
        QMenu *menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
        for (int i = 0; i < menuItems[m]; ++i)
            window.addAction(menu->addAction(QStringLiteral("Item %1").arg(i),
                                             QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + i))));
    }
    auto *content = new QWidget(&window);
    content->setFixedSize(772, 400);
    window.setCentralWidget(content);
    const auto pixelFont = [](QWidget *w, int pixels) {
        QFont font = w->font();
        font.setPixelSize(pixels);
        w->setFont(font);
    };
    const QRect labels[] = {{4, 16, 145, 20}, {16, 45, 582, 20}, {16, 189, 450, 20}, {646, 189, 115, 20}};
    for (const QRect &r : labels) {
        auto *label = new QLabel(QStringLiteral("Label"), content);
        label->setGeometry(r);
        pixelFont(label, 14);
    }
    auto *version = new QLabel(QStringLiteral("1.0"), content);
    version->setGeometry(742, 0, 100, 20);
    pixelFont(version, 11);
    auto *field = new QLineEdit(content);
    field->setGeometry(159, 14, 330, 22);
    pixelFont(field, 14);
    (new QWidget(content))->setGeometry(676, -3, 92, 70);
    for (int c = 0; c < 6; ++c)
        (new QPushButton(content))->setGeometry(14 + 126 * c, 70, 118, 101);
    (new QPushButton(content))->setGeometry(644, 222, 118, 92);
    (new QPushButton(content))->setGeometry(644, 321, 118, 60);
    auto *progress = new QProgressBar(content);
    progress->setGeometry(544, 193, 83, 12);
    progress->hide();
    auto *list = new QTreeWidget(content);
    list->setGeometry(14, 214, 618, 172);
    pixelFont(list, 11);
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Challenge"), QStringLiteral("Date"),
                           QStringLiteral("Score")});
    for (int i = 0; i < 11; ++i)
        new QTreeWidgetItem(list, {QString::number(i + 1)});
    window.show();
    stamps.openingDone = benchchild::nowNs();
    QTimer::singleShot(10000, [] { std::_Exit(2); });
    return app.exec();
}
