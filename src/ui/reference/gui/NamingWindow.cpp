/*
 * Builds the naming reference window, which keeps one fixed size: its four tab pages place their
 * labels, lists and formula canvases at set rectangles of the window's content. The constructor
 * makes every control, then fills the lists from the global data tables and counts the ions. Only
 * then does it create the example generator from those counts and draw the first examples. The
 * Show More Examples button calls showRandomFormulas, which asks the generator for a new set and
 * redraws the four canvases.
 */
#include "ui/reference/gui/NamingWindow.h"

#include "app/gui/Windows.h"
#include "data/Globals.h"
#include "ui/formula/FormulaStyles.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/reference/NamingTables.h"
#include "ui/reference/NamingTexts.h"
#include "ui/widgets/gui/ShadedListbox.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A copy of the font with its size given in pixels, so each text has one known size inside the
// fixed rectangle it is placed in.
QFont pixelFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// A tab's page whose controls keep fixed places in the window's content,
// wherever the tab panel puts the page.
class FixedPage : public QWidget
{
public:
    explicit FixedPage(QWidget *content) : content_(content) {}

    // Reparents the control to the page and records the rectangle it must keep in content
    // coordinates. The first geometry set here stands only until the page's first resize moves it.
    template <class W>
    W *place(W *control, const QRect &inContent)
    {
        control->setParent(this);
        control->setGeometry(inContent);
        places_.append({control, inContent});
        return control;
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // Where the page's top-left lies in the content; shifting each rectangle back by it keeps
        // the control at the same spot of the content. With the page at (1, 30), a rect at (15,
        // 43) is set at (14, 13) within the page.
        const QPoint origin = mapTo(content_, QPoint(0, 0));
        for (const auto &[control, rect] : places_)
            control->setGeometry(rect.translated(-origin));
    }

private:
    QWidget *content_;
    QList<QPair<QWidget *, QRect>> places_;
};

QLabel *makeLabel(const QString &text, int pixels, bool wrapped = true)
{
    auto *label = new QLabel(text);
    label->setFont(pixelFont(label->font(), pixels));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrapped);
    return label;
}

// One header column per given column, each heading aligned like its cells; the columns' shares go
// to setColumnFractions. The header can be dragged to resize but not clicked or reordered, and no
// horizontal scroll bar is shown.
ShadedListbox *makeList(const QList<naming::Column> &columns)
{
    auto *list = new ShadedListbox;
    list->setFont(pixelFont(list->font(), 12));
    list->header()->setFont(list->font());
    list->setColumnCount(int(columns.size()));
    QList<double> shares;
    for (int c = 0; c < columns.size(); ++c) {
        list->headerItem()->setText(c, columns[c].heading);
        list->headerItem()->setTextAlignment(c, columns[c].alignment | Qt::AlignVCenter);
        shares.append(columns[c].share);
    }
    list->setColumnFractions(shares);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    list->header()->setSectionsMovable(false);
    list->header()->setSectionsClickable(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// Empties the list and gives it the rows, each cell aligned as its column.
void fillList(ShadedListbox *list, const QList<naming::Column> &columns, const naming::Rows &rows)
{
    list->clear();
    for (const QStringList &cells : rows) {
        auto *item = new QTreeWidgetItem(list, cells);
        for (int c = 0; c < columns.size(); ++c)
            item->setTextAlignment(c, columns[c].alignment | Qt::AlignVCenter);
    }
}

} // namespace

NamingWindow::NamingWindow()
{
    setWindowTitle(naming::windowTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto *content = new QWidget(this);
    content->setFixedSize(ContentWidth, ContentHeight);
    setCentralWidget(content);
    // The main window's layout sizes the window from its fixed content and the menu bar, so the
    // user cannot resize it; no maximize button is asked for either.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    tabPanel1_ = new QTabWidget(content);
    tabPanel1_->tabBar()->setFont(pixelFont(tabPanel1_->font(), 12));
    // Set once, because the window never resizes and so the panel needs no later placing. It spans
    // -3 to 677 across and 8 to 463 down of the 670 by 460 content, so its frame edges fall
    // outside the content.
    tabPanel1_->setGeometry(-3, 8, 680, 455);
    const QStringList captions = naming::tabCaptions();
    QList<FixedPage *> pages;
    for (const QString &caption : captions) {
        auto *page = new FixedPage(content);
        tabPanel1_->addTab(page, caption);
        pages.append(page);
    }

    FixedPage *ions = pages[Ions];
    staticText1_ = ions->place(makeLabel(naming::ionsText(), 11), QRect(15, 43, 640, 93));
    staticText2_ = ions->place(makeLabel(QStringLiteral("Positive Ions"), 10, false),
                               QRect(11, 139, 215, 20));
    staticText8_ = ions->place(makeLabel(QStringLiteral("Negative Ions"), 10, false),
                               QRect(339, 139, 226, 20));
    posListbox_ = ions->place(makeList(naming::ionColumns()), QRect(11, 157, 320, 292));
    negListbox_ = ions->place(makeList(naming::ionColumns()), QRect(338, 157, 320, 292));

    FixedPage *ionic = pages[IonicCompounds];
    staticText4_ = ionic->place(makeLabel(naming::ionicCompoundsText(), 11), QRect(11, 43, 644, 111));
    staticText7_ = ionic->place(makeLabel(QStringLiteral("Examples:"), 12, false),
                                QRect(25, 165, 100, 20));
    pushButton1_ = ionic->place(new QPushButton(QStringLiteral("Show More Examples")),
                                QRect(141, 165, 206, 20));
    pushButton1_->setFont(pixelFont(pushButton1_->font(), 12));
    pushButton1_->setAutoDefault(false);
    connect(pushButton1_, &QPushButton::clicked, this, [this] { showRandomFormulas(); });
    // One canvas per example slot, 62 pixels apart: the first at y 204, the fourth at y 390, each
    // 50 high.
    for (int k = 0; k < int(samples_.size()); ++k) {
        auto *canvas = new FormulaCanvas(formula::styles::NamingExample);
        canvas->setFont(pixelFont(canvas->font(), formula::styles::NamingExampleSize));
        samples_[k] = ionic->place(canvas, QRect(17, 204 + 62 * k, 635, 50));
    }

    FixedPage *covalent = pages[CovalentCompounds];
    staticText5_ = covalent->place(makeLabel(naming::covalentCompoundsText(), 11),
                                   QRect(11, 43, 436, 136));
    prefixList_ = covalent->place(makeList(naming::prefixColumns()), QRect(460, 46, 190, 200));
    // The prefix list is filled once here from its fixed rows; buildHelpFromArrays refills only
    // the lists drawn from the data tables.
    fillList(prefixList_, naming::prefixColumns(), naming::prefixRows());
    staticText6_ = covalent->place(makeLabel(naming::alternateNamesNote(), 11),
                                   QRect(460, 256, 190, 186));
    covalentListBox_ = covalent->place(makeList(naming::covalentColumns()),
                                       QRect(13, 184, 434, 256));

    FixedPage *acids = pages[Acids];
    staticText3_ = acids->place(makeLabel(naming::acidsText(), 11), QRect(13, 41, 645, 180));
    acidListBox_ = acids->place(makeList(naming::acidColumns()), QRect(25, 221, 620, 217));

    tabPanel1_->setCurrentIndex(Ions);
    setTabPanel(tabPanel1_);

    // The window opens with the lists filled and four examples.
    buildHelpFromArrays();
    // The generator takes the ion counts, so it is made only after buildHelpFromArrays has set
    // them, and before showRandomFormulas uses it.
    examples_ = std::make_unique<naming::ExampleGenerator>(Globals::ePosIons, totalPosIons_,
                                                           Globals::eNegIons, totalNegIons_);
    showRandomFormulas();
}

NamingWindow::~NamingWindow() = default;

void NamingWindow::buildHelpFromArrays()
{
    fillList(posListbox_, naming::ionColumns(), naming::ionRows(Globals::ePosIons));
    fillList(negListbox_, naming::ionColumns(), naming::ionRows(Globals::eNegIons));
    fillList(acidListBox_, naming::acidColumns(), naming::acidRows(Globals::eAcids));
    fillList(covalentListBox_, naming::covalentColumns(),
             naming::covalentRows(Globals::eCommonCovalent, Globals::eAnyCovalent));
    totalPosIons_ = naming::filledRowCount(Globals::ePosIons);
    totalNegIons_ = naming::filledRowCount(Globals::eNegIons);
}

void NamingWindow::showRandomFormulas()
{
    examples_->makeExamples();
    // The generator's samples are read at indexes 1 to the number of canvases, and sample(k) maps
    // k to canvas k-1. An empty text clears its canvas, so no earlier formula stays shown there.
    for (int k = 1; k <= int(samples_.size()); ++k) {
        const QString &text = examples_->samples().at(k);
        if (text.isEmpty())
            sample(k)->clearFormula();
        else
            sample(k)->showFormula(text);
    }
}

NamingWindow *namingWindow()
{
    // The pointer turns null when the window, deleted on close, is destroyed, so Windows::instance
    // can make a new one.
    static QPointer<NamingWindow> instance;
    return Windows::instance(instance);
}
