#include "ui/reference/gui/HelpWindow.h"

#include "app/gui/Windows.h"
#include "data/Globals.h"
#include "ui/reference/HelpTexts.h"

#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// A tab's page: keeps its text area 13 pixels from the sides, 44 from the
// top and 11 from the bottom of the window's content, whatever the panel's
// own margins.
class HelpPage : public QWidget
{
public:
    HelpPage(QWidget *content, QTextEdit *edit) : content_(content), edit_(edit)
    {
        edit_->setParent(this);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const QPoint origin = mapTo(content_, QPoint(0, 0));
        edit_->setGeometry(13 - origin.x(), 44 - origin.y(), content_->width() - 26,
                           content_->height() - 55);
    }

private:
    QWidget *content_;
    QTextEdit *edit_;
};

QFont pixelFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

HelpWindow::HelpWindow()
{
    setWindowTitle(QStringLiteral("Orvantor's Challenge Help..."));
    // Usable and closable over a running quiz and the other modal windows.
    Windows::keepUsableOverModalWindows(this);

    auto *content = new QWidget(this);
    content->setMinimumSize(600, 300);
    content->setMaximumSize(4000, 3000);
    setCentralWidget(content);

    tabPanel1_ = new QTabWidget(content);
    tabPanel1_->tabBar()->setFont(pixelFont(tabPanel1_->font(), 12));
    const QStringList captions = help::tabCaptions();
    const QStringList texts = help::texts();
    for (int t = 0; t < 5; ++t) {
        auto *edit = new QTextEdit;
        edit->setReadOnly(true);
        edit->setPlainText(texts.at(t));
        edit->setFont(pixelFont(edit->font(), 11));
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setTabChangesFocus(true);
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        passTabKeys(edit);
        editFields_[t] = edit;
        tabPanel1_->addTab(new HelpPage(content, edit), captions.at(t));
    }
    tabPanel1_->setCurrentIndex(Introduction);
    setTabPanel(tabPanel1_);
    resize(650, 370 + menuBar()->sizeHint().height());

    // The window has opened: the start-up's licence notice, or the usual tab.
    if (Globals::globalOpenToLicense) {
        tabPanel1_->setCurrentIndex(License);
        Globals::globalOpenToLicense = false;
    } else {
        tabPanel1_->setCurrentIndex(Use);
    }
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // Opened over a window that blocks the rest of the program (a running
    // quiz, whose backdrop leaves the window manager no free place), it
    // opens in the middle of that window's screen, wholly on it; otherwise
    // where the platform puts a new window.
    if (!placed_) {
        placed_ = true;
        if (const QWidget *blocking = Windows::frontModalWindow())
            Windows::centreOnScreen(this, blocking->screen());
    }
    ReferenceWindow::showEvent(event);
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeControls();
}

// The tab panel overhangs the window's content by 3 pixels left and right
// and 6 below.
void HelpWindow::placeControls()
{
    QWidget *content = centralWidget();
    tabPanel1_->setGeometry(-3, 10, content->width() + 6, content->height() - 4);
}

HelpWindow *helpWindow()
{
    static QPointer<HelpWindow> instance;
    return Windows::instance(instance);
}
