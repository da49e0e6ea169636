/*
 * Builds the scores window and keeps its list in step with the loaded score lines. The constructor
 * makes every control and anchors each one to edges of a 630 x 450 layout, so placeControls can
 * stretch or shift it on a resize; it then wires the controls to their handlers and lists every
 * record. Listing, deletion and export each run inside a Busy guard, which shows the busy label
 * and bar and counts nesting in busyDepth_; when the outermost guard ends, it replays a filter
 * change that listByFilters put off. Deleting one record writes the file, reloads it and lists
 * again in the current Displaymode; deleting all goes through the confirmation dialog, which lists
 * this window again itself. The single window is held in a guarded pointer that turns null once
 * the window is deleted on close.
 */
#include "ui/scores/gui/ScoresDialog.h"

#include "app/Messages.h"
#include "app/ScoreFile.h"
#include "app/gui/Windows.h"
#include "data/Globals.h"
#include "data/ScoreRecord.h"
#include "ui/scores/ConfirmationTexts.h"
#include "ui/scores/ScoreExport.h"
#include "ui/scores/ScoreListing.h"
#include "ui/scores/ScoreTable.h"
#include "ui/scores/gui/GeneralDialog.h"
#include "ui/widgets/gui/SelectEditField.h"
#include "ui/widgets/gui/ShadedListbox.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// The window's content in its layout size; controls keep their distance to
// the edges they are anchored to.
constexpr int LayoutWidth = 630;
constexpr int LayoutHeight = 450;
// How far the content may shrink and grow.
constexpr int MinimumHeight = 420;
constexpr int MaximumWidth = 2000;
constexpr int MaximumHeight = 1500;

// The busy label's usual text. Busy puts it back when the outermost work ends, so a later listing
// does not show the export text.
const QString RebuildingText = QStringLiteral("Rebuilding List...");
const QString ExportingText = QStringLiteral("Exporting File...");

// Bit flags for placeControls. A control anchored to both opposite edges stretches with the
// content; one anchored to the far edge alone moves with it; otherwise it keeps its layout
// position and size on that axis.
enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8, AllEdges = Left | Top | Right | Bottom };

// A copy of the widget's own font with a fixed pixel size; the family and the other attributes
// stay as they were.
QFont pixelFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// Plain text, so a typed name that reaches a label (the filtered count) is never read as rich text
// markup.
QLabel *label(QWidget *parent, const QString &text, int pixels, Qt::Alignment alignment)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(pixelFont(l->font(), pixels));
    l->setAlignment(alignment);
    return l;
}

// The blank area over the hidden export type pop-up: it paints the window's
// background and reports the release of a press on it with the keys held.
class BlankCanvas : public QWidget
{
public:
    explicit BlankCanvas(QWidget *parent) : QWidget(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
    }

    std::function<void(Qt::KeyboardModifiers)> released;

protected:
    // The press is accepted so that the release comes to this widget and does not pass on to the
    // parent.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (released)
            released(event->modifiers());
    }
};

// The default asker: the Qt save dialog, which returns an empty string when the user cancels.
QString standardSaveDialog(QWidget *parent, const QString &title, const QString &suggestedPath)
{
    return QFileDialog::getSaveFileName(parent, title, suggestedPath);
}

// Shared by every scores window and set through setSaveDialog. While it is empty, exportScores
// uses standardSaveDialog.
ScoresDialog::SaveDialog &saveDialog()
{
    static ScoresDialog::SaveDialog dialog;
    return dialog;
}

// QPointer turns null when the window is deleted, which WA_DeleteOnClose does when it closes, so
// openScoresDialog then returns nullptr.
QPointer<ScoresDialog> &instanceSlot()
{
    static QPointer<ScoresDialog> slot;
    return slot;
}

} // namespace

// Shows the busy label and bar for as long as it lives (the outermost one
// of nested work hides them), and lists again afterwards when a filter
// changed meanwhile.
class ScoresDialog::Busy
{
public:
    // The first Busy shows the label and bar and repaints them at once, so they appear before the
    // work that follows. Nested ones only raise the count.
    explicit Busy(ScoresDialog *window, const QString &text = RebuildingText) : window_(window)
    {
        if (window_->busyDepth_++ > 0)
            return;
        window_->listingText_->setText(text);
        window_->listingText_->show();
        window_->progressBar1_->show();
        window_->listingText_->repaint();
        window_->progressBar1_->repaint();
    }
    // Only the outermost Busy hides the label and bar and resets the text. busyDepth_ is already
    // back to zero when the deferred filter change is listed, so listByFilters does not defer it
    // again.
    ~Busy()
    {
        if (--window_->busyDepth_ > 0)
            return;
        window_->listingText_->hide();
        window_->progressBar1_->hide();
        window_->listingText_->setText(RebuildingText);
        if (window_->listAgain_) {
            window_->listAgain_ = false;
            window_->listByFilters();
        }
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    ScoresDialog *window_;
};

ScoresDialog::ScoresDialog()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Menu::attachTo(this);
    setWindowTitle(QStringLiteral("Scores Overview"));

    auto *content = new QWidget(this);
    content->setMinimumSize(LayoutWidth, MinimumHeight);
    content->setMaximumSize(MaximumWidth, MaximumHeight);
    setCentralWidget(content);

    // In tab order.
    limitField_ = new SelectEditField(content);
    limitField_->setFont(pixelFont(limitField_->font(), 12));

    listBox1_ = new ShadedListView(content);
    listBox1_->setFont(pixelFont(listBox1_->font(), 11));
    table_ = new ScoreTable(this);
    listBox1_->setModel(table_);
    listBox1_->setColumnFractions({scores::ColumnWidths.begin(), scores::ColumnWidths.end()});
    listBox1_->header()->setSectionResizeMode(QHeaderView::Interactive);
    listBox1_->header()->setSectionsClickable(true);
    // No indicator until a heading is clicked. listed() hides it again after each listing.
    listBox1_->header()->setSortIndicatorShown(false);
    listBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listBox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listBox1_->setAttribute(Qt::WA_MacShowFocusRect, false);

    deleteAllButton_ = new QPushButton(QStringLiteral("Delete All Scores..."), content);
    deleteSelectedButton_ = new QPushButton(QStringLiteral("Delete Selected Score"), content);
    staticText1_ = label(content, QStringLiteral("Show only scores for [name]:"), 11,
                         Qt::AlignRight | Qt::AlignVCenter);
    fileSizeField_ = label(content, QStringLiteral("Total Scores in File:"), 10, Qt::AlignLeft | Qt::AlignTop);
    nameSizeField_ = label(content, QString(), 10, Qt::AlignLeft | Qt::AlignTop);
    nameSizeField_->setWordWrap(true);

    progressBar1_ = new QProgressBar(content);
    // A range of 0 to 0 turns the bar into an endless busy indicator, since the work reports no
    // progress.
    progressBar1_->setRange(0, 0);
    progressBar1_->setTextVisible(false);
    progressBar1_->hide();
    listingText_ = label(content, RebuildingText, 10, Qt::AlignCenter);
    listingText_->hide();

    challengeLimitPopup_ = new QComboBox(content);
    challengeLimitPopup_->addItems(scores::challengeFilterItems());
    // Index 0 narrows nothing: listByFilters lists every record only while this is 0 and the name
    // field is empty.
    challengeLimitPopup_->setCurrentIndex(0);
    staticText2_ = label(content, QStringLiteral("Show only scores for [challenge]:"), 11,
                         Qt::AlignRight | Qt::AlignVCenter);

    pushButton1_ = new QPushButton(QStringLiteral("Export Score File..."), content);
    exportTypePopup_ = new QComboBox(content);
    for (const scores::ExportType &type : scores::exportTypes())
        exportTypePopup_->addItem(type.caption);
    exportTypePopup_->setCurrentIndex(0);
    // Hidden until a Control-click on the blank area over it. Until then the export uses the first
    // type.
    exportTypePopup_->hide();
    exportLabel_ = label(content, QStringLiteral("Export File Type"), 12, Qt::AlignLeft | Qt::AlignVCenter);
    exportLabel_->hide();

    // Raised above the hidden pop-up and its label, which share its area; Canvas1_MouseUp uncovers
    // them.
    auto *blank = new BlankCanvas(content);
    blank->released = [this](Qt::KeyboardModifiers modifiers) { Canvas1_MouseUp(modifiers); };
    canvas1_ = blank;
    canvas1_->raise();

    for (QWidget *w : {static_cast<QWidget *>(deleteAllButton_), static_cast<QWidget *>(deleteSelectedButton_),
                       static_cast<QWidget *>(challengeLimitPopup_), static_cast<QWidget *>(pushButton1_),
                       static_cast<QWidget *>(exportTypePopup_)})
        w->setFont(pixelFont(w->font(), 12));

    connect(limitField_, &QLineEdit::textChanged, this, [this] { limitField_TextChange(); });
    connect(challengeLimitPopup_, &QComboBox::currentIndexChanged, this,
            [this] { challengeLimitPopup_Change(); });
    connect(deleteAllButton_, &QPushButton::clicked, this, [this] { DeleteAllButton_Action(); });
    connect(deleteSelectedButton_, &QPushButton::clicked, this, [this] { DeleteSelectedButton_Action(); });
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(listBox1_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortByHeading(column); });

    // The window's own limits too: the content's maximum alone leaves the
    // window free to grow, with an empty margin around the content.
    const int menuHeight = menuBar()->sizeHint().height();
    setMaximumSize(MaximumWidth, MaximumHeight + menuHeight);
    resize(LayoutWidth, LayoutHeight + menuHeight);
    // Places the controls for the starting size directly instead of waiting for a resize event.
    placeControls();

    // The window has opened: every record, no filter.
    displayAllScores();
}

ScoresDialog::~ScoresDialog() = default;

// Replaces the asker for every scores window, because the slot is static. An empty function brings
// back the standard dialog.
void ScoresDialog::setSaveDialog(SaveDialog dialog)
{
    saveDialog() = std::move(dialog);
}

void ScoresDialog::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeControls();
}

void ScoresDialog::placeControls()
{
    const QWidget *content = centralWidget();
    // dw and dh are how much the content has grown past the layout size. dw is never negative,
    // because the minimum width is LayoutWidth; dh can fall to -30 at the minimum height of 420.
    const int dw = content->width() - LayoutWidth;
    const int dh = content->height() - LayoutHeight;
    // Example: with the content 730 wide (dw 100), the list view, anchored left and right, grows
    // from 590 to 690 wide, and the limit field, anchored top and right only, moves from left 428
    // to 528.
    const auto place = [dw, dh](QWidget *w, int left, int top, int width, int height, int anchors) {
        if (anchors & Right) {
            if (anchors & Left)
                width += dw;
            else
                left += dw;
        }
        if (anchors & Bottom) {
            if (anchors & Top)
                height += dh;
            else
                top += dh;
        }
        w->setGeometry(left, top, width, height);
    };
    place(limitField_, 428, 12, 182, 22, Top | Right);
    place(listBox1_, 20, 78, 590, 295, AllEdges);
    place(deleteAllButton_, 421, 385, 189, 20, Right | Bottom);
    place(deleteSelectedButton_, 20, 385, 189, 20, Left | Bottom);
    place(staticText1_, 166, 14, 252, 20, Top | Right);
    place(fileSizeField_, 20, 9, 189, 12, Left | Top);
    place(nameSizeField_, 20, 25, 189, 47, Left | Top);
    place(progressBar1_, 227, 383, 176, 12, Left | Right | Bottom);
    place(listingText_, 227, 396, 176, 20, Left | Right | Bottom);
    place(challengeLimitPopup_, 428, 45, 182, 20, Top | Right);
    place(staticText2_, 196, 46, 222, 20, Top | Right);
    place(pushButton1_, 20, 417, 189, 20, Left | Bottom);
    place(exportTypePopup_, 221, 417, 236, 20, Left | Bottom);
    place(exportLabel_, 469, 417, 141, 20, Left | Bottom);
    // The blank area stays over the pop-up it hides.
    place(canvas1_, 212, 413, 402, 36, Left | Bottom);
}

void ScoresDialog::displayAllScores()
{
    // Running inside Busy means a filter change made during the listing is put off and listed
    // afterwards.
    Busy busy(this);
    // deleteSelected reads Displaymode to list again in the same view.
    Displaymode = 0;
    table_->listAll(Globals::scoreFile, Globals::specialChar);
    listed();
    // With nothing filtered, the row count is the file's total.
    fileSizeField_->setText(scores::totalRecordedText(table_->rowCount()));
    nameSizeField_->setText(QString());
}

void ScoresDialog::displayOnlyName(const QString &namePart)
{
    Busy busy(this);
    Displaymode = 1;
    // listByFilters also comes here with an empty name part when only the challenge narrows the
    // list.
    const scores::ScoreFilter filter(namePart, challengeLimitPopup_->currentIndex());
    table_->listFiltered(Globals::scoreFile, Globals::specialChar, filter);
    listed();
    // The total stays what it was while only the filters change; after a
    // deletion the loaded lines hold fewer records, and it says so.
    fileSizeField_->setText(
        scores::totalRecordedText(scores::recordCount(Globals::scoreFile, Globals::specialChar)));
    // Shows the field's current text, the chosen challenge's caption and the number of rows
    // listed.
    nameSizeField_->setText(scores::filteredCountText(limitField_->text(), challengeLimitPopup_->currentText(),
                                                      table_->rowCount()));
}

void ScoresDialog::listed()
{
    // -1 means no column is sorted, so the next click on a heading sorts it ascending.
    sortColumn_ = -1;
    listBox1_->header()->setSortIndicatorShown(false);
}

void ScoresDialog::sortByHeading(int column)
{
    if (column < 0 || column >= scores::ColumnCount)
        return;
    // A second click on the same heading turns the order round.
    sortOrder_ = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                          : Qt::AscendingOrder;
    // Remembered so that the next click can tell a repeat. Example: a click on column 2 sorts
    // ascending, a second descending, a third ascending again, and a click on column 3 after that
    // starts ascending.
    sortColumn_ = column;
    table_->sort(column, sortOrder_);
    listBox1_->header()->setSortIndicator(column, sortOrder_);
    listBox1_->header()->setSortIndicatorShown(true);
}

void ScoresDialog::listByFilters()
{
    // While a listing, a deletion or an export runs, the change is only noted. The outermost
    // Busy's destructor then lists once, however many changes came meanwhile.
    if (isBusy()) {
        listAgain_ = true;
        return;
    }
    // Example: an empty name field with challenge index 0 lists every record; the same index with
    // the name "an" lists through the filters.
    if (limitField_->text().isEmpty() && challengeLimitPopup_->currentIndex() == 0)
        displayAllScores();
    else
        displayOnlyName(limitField_->text());
}

void ScoresDialog::limitField_TextChange()
{
    listByFilters();
}

void ScoresDialog::challengeLimitPopup_Change()
{
    listByFilters();
}

void ScoresDialog::DeleteAllButton_Action()
{
    // Ignored while work runs. The confirmation dialog does the deletion and lists this window
    // again through openScoresDialog, so its result is not needed here.
    if (isBusy())
        return;
    Globals::whichGeneralDialog = scores::DeleteAllScoresMode;
    showGeneralDialog(this);
}

void ScoresDialog::DeleteSelectedButton_Action()
{
    deleteSelected();
}

void ScoresDialog::deleteSelected()
{
    const QModelIndexList selected = listBox1_->selectionModel()->selectedRows();
    if (selected.isEmpty() || isBusy())
        return;
    // Only the first selected row counts. Its index cell gives the record index, and every record
    // with that index is deleted.
    const qint64 index = ScoreRecord::leadingIndex(table_->cell(selected.first().row(), scores::IndexColumn));
    // This guard covers the deletion, the reload and the listing again. The listing runs nested
    // inside it, so only this guard hides the bar.
    Busy busy(this);
    if (!orvantor::deleteScoreRecords(index)) {
        // On failure the loaded lines and the list stay as they were. Busy still ends and may list
        // a deferred filter change.
        Messages::show(orvantor::scoreDeletionFailureMessage());
        return;
    }
    // The file has changed on disk, so the loaded lines are read again before the list is made.
    orvantor::loadScores();
    if (Displaymode == 0)
        displayAllScores();
    else
        displayOnlyName(limitField_->text());
}

void ScoresDialog::PushButton1_Action()
{
    exportScores();
}

void ScoresDialog::exportScores()
{
    if (isBusy())
        return;
    // The busy label shows the export text from the moment the save dialog opens until the file is
    // written.
    Busy busy(this, ExportingText);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no usable documents folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(scores::exportFileName(QDate::currentDate()));
    const SaveDialog &ask = saveDialog() ? saveDialog() : SaveDialog(standardSaveDialog);
    const QString path = ask(this, scores::ExportDialogTitle, suggested);
    // An empty path means the user cancelled: nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    const QString creator = scores::exportTypes().value(exportTypePopup_->currentIndex()).creator;
    const scores::ExportOutcome outcome = scores::exportScoreFile(path, creator);
    // Only a failed outcome is told; a successful export shows nothing.
    if (outcome != scores::ExportOutcome::Written)
        Messages::show(scores::exportMessage(outcome, path));
}

void ScoresDialog::Canvas1_MouseUp(Qt::KeyboardModifiers modifiers)
{
    // Only a Control-click uncovers the export type pop-up; a plain click does nothing.
    if (!(modifiers & Qt::ControlModifier))
        return;
    // The area is taken before hiding and repainted at once, so the pop-up and the label show at
    // once, where the blank area was.
    const QRect area = canvas1_->geometry();
    canvas1_->hide();
    centralWidget()->repaint(area);
    exportLabel_->show();
    exportTypePopup_->show();
    Messages::show(scores::exportTypeWarning());
}

void ScoresDialog::enableMenuItems()
{
    // Close Window is the only menu item this window enables.
    Menu::enable(QStringLiteral("FileCloseWindow"));
}

bool ScoresDialog::menuAction(const QString &itemName)
{
    // Returns false for every other item and so leaves it unhandled.
    if (itemName != QLatin1String("FileCloseWindow"))
        return false;
    close();
    return true;
}

ScoresDialog *scoresDialog()
{
    return Windows::instance(instanceSlot());
}

ScoresDialog *openScoresDialog()
{
    return instanceSlot().data();
}
