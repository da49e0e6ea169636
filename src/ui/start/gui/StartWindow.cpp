/*
 * Builds the start window's controls at fixed pixel places and keeps the recent high scores list
 * in step with the typed name. Each activation of the window is queued once and then runs
 * activate, which calls orvantor::loadScores, refreshes the name field and calls displayTop10. An
 * edit to the name calls displayTop10 only when the name changes by more than letter case.
 * displayTop10 has the RecentHighScores member rebuild its slots and, while the window is visible,
 * replaces the list's rows. Hovering a challenge button swaps its picture and the prompt text, and
 * holdActivations lets the application suppress activations until it releases them.
 */
#include "ui/start/gui/StartWindow.h"

#include "app/ScoreFile.h"
#include "app/gui/PeriodicTableLaunch.h"
#include "app/gui/Pictures.h"
#include "app/gui/Windows.h"
#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"
#include "ui/reference/gui/AboutDialog.h"
#include "ui/reference/gui/NamingWindow.h"
#include "ui/start/NameEntry.h"
#include "ui/start/gui/ChallengeLaunch.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"
#include "ui/widgets/gui/ShadedListbox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>

namespace {

// A QPointer turns null when the window is deleted, so holdActivations reads either the live
// window or nullptr, never a dangling pointer.
QPointer<StartWindow> &instanceSlot()
{
    static QPointer<StartWindow> slot;
    return slot;
}

// One flag for every call of holdActivations and activationRequested; as a function-local static
// it is initialised at first use.
bool &activationsHeld()
{
    static bool held = false;
    return held;
}

// The prompt above the buttons while none is hovered; challengeMouseExit puts it back.
const QString SelectChallengeText = QStringLiteral("Select a challenge:");

// A pixel size keeps the text the same height in pixels whatever the screen's point-to-pixel
// scale, matching the fixed pixel geometry of the controls.
QFont pixelFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// Plain text so that a heading carrying a typed name with markup in it shows as typed rather than
// as rich text; vertical centring is always added to the given horizontal alignment.
QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &geometry, int pixels,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(pixelFont(label->font(), pixels));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

StartWindow::StartWindow()
{
    // Quitting is left to closeEvent, which calls QCoreApplication::quit itself.
    setAttribute(Qt::WA_QuitOnClose, false);
    Menu::attachTo(this);
    setWindowTitle(QStringLiteral("Orvantor's Challenge™"));
    // CustomizeWindowHint drops the default decorations, so only the listed hints apply: a title,
    // system menu, minimise and close button, with no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto *content = new QWidget(this);
    content->setFixedSize(772, 400);
    setCentralWidget(content);
    // The fixed-size constraint makes the window take the content's 772 by 400 size and keeps it
    // from being resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    typeNameStatic_ = makeLabel(content, QStringLiteral("Type your name:"), QRect(4, 16, 145, 20),
                                14, Qt::AlignRight);

    nameEntryField_ = new SelectEditField(content);
    nameEntryField_->setGeometry(159, 14, 330, 22);
    nameEntryField_->setFont(pixelFont(nameEntryField_->font(), 14));
    // Every change of the text, typed or set by code, runs the handler, except the one the handler
    // makes itself under a QSignalBlocker.
    connect(nameEntryField_, &QLineEdit::textChanged, this, [this] { nameEntryField_TextChange(); });

    aboutButtonCanvas_ = new Canvas(content);
    aboutButtonCanvas_->setGeometry(676, -3, 92, 70);
    // Canvas takes the press, so a release after a press on the logo opens the About dialog
    // wherever the pointer then is; the coordinates are ignored.
    connect(aboutButtonCanvas_, &Canvas::mouseReleased, this,
            [] { Windows::show(aboutDialog()); });

    challengeSelectField_ =
        makeLabel(content, SelectChallengeText, QRect(16, 45, 582, 20), 14, Qt::AlignLeft);

    // One button a challenge, in the catalogue's order, 126 pixels apart.
    const QList<quiz::ChallengeRow> &rows = quiz::challenges();
    // Button c sits at x = 14 + 126·c, so with 118-pixel buttons there is an 8-pixel gap; c = 2
    // starts at 266. Hover handlers take the position c, while a click passes the challenge
    // number.
    for (int c = 0; c < rows.size(); ++c) {
        auto *button = new BevelButton(content);
        button->setObjectName(rows[c].startButton);
        button->setGeometry(14 + 126 * c, 70, 118, 101);
        button->setPicture(Pictures::byName(rows[c].labelPicture));
        const int number = rows[c].number;
        connect(button, &BevelButton::mouseEntered, this, [this, c] { challengeMouseEnter(c); });
        connect(button, &BevelButton::mouseExited, this, [this, c] { challengeMouseExit(c); });
        connect(button, &QAbstractButton::clicked, this, [number] { startChallenge(number); });
        buttons_.append(button);
    }

    topScoreStatic_ = makeLabel(content, RecentHighScores::EveryoneHeading, QRect(16, 189, 450, 20),
                                14, Qt::AlignLeft);

    progressBar1_ = new QProgressBar(content);
    progressBar1_->setGeometry(544, 193, 83, 12);
    // A range of 0 to 0 makes an indeterminate busy bar; displayTop10 shows it only while the list
    // is rebuilt.
    progressBar1_->setRange(0, 0);
    progressBar1_->setTextVisible(false);
    progressBar1_->hide();

    refStaticText_ =
        makeLabel(content, QStringLiteral("References:"), QRect(646, 189, 115, 20), 14, Qt::AlignLeft);

    listBox1_ = new ShadedListbox(content);
    listBox1_->setGeometry(14, 214, 618, 172);
    listBox1_->setFont(pixelFont(listBox1_->font(), 11));
    listBox1_->header()->setFont(listBox1_->font());
    listBox1_->setColumnCount(4);
    listBox1_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Challenge"),
                                QStringLiteral("Date"), QStringLiteral("Score")});
    listBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listBox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listBox1_->setColumnFractions({0.35, 0.25, 0.25, 0.15});
    listBox1_->header()->setSectionsMovable(false);
    listBox1_->header()->setSectionsClickable(false);
    listBox1_->header()->setDefaultAlignment(Qt::AlignCenter);
    // Eleven rows and the heading fill the list's height without scrolling.
    const int headerHeight = listBox1_->header()->sizeHint().height();
    // Integer division: for example with a frame width of 1 and a 20-pixel header, (172 − 2 − 20)
    // / 11 = 13 pixels a row, leaving 7 pixels spare.
    listBox1_->setRowHeight((172 - 2 * listBox1_->frameWidth() - headerHeight)
                            / RecentHighScores::SlotCount);
    // These placeholder items carry only the slot number in the first column; displayTop10 clears
    // them and adds rows with all four fields the first time it runs while the window is visible.
    for (int i = 0; i < RecentHighScores::SlotCount; ++i)
        new QTreeWidgetItem(listBox1_, {QString::number(i + 1)});

    bevelPTRef_ = new BevelButton(content);
    bevelPTRef_->setGeometry(644, 222, 118, 92);
    bevelPTRef_->setPicture(Pictures::PeriodicTableLink());
    bevelPTRef_->setPictureOffset(0, 5);
    connect(bevelPTRef_, &QAbstractButton::clicked, this, [] { orvantor::launchPeriodicTable(); });

    bevelNamingRef_ = new BevelButton(content);
    bevelNamingRef_->setGeometry(644, 321, 118, 60);
    bevelNamingRef_->setPicture(Pictures::namingLink());
    connect(bevelNamingRef_, &QAbstractButton::clicked, this,
            [] { Windows::show(namingWindow()); });

    staticText1_ = makeLabel(content, QStringLiteral("1.6.1"), QRect(742, 0, 100, 20), 11,
                             Qt::AlignLeft);
}

// When NameEntry drops characters, the caret goes back to where the selection began or the caret
// was, capped at the new length: a caret at 10 in text kept to 6 characters ends at 6. The blocker
// keeps setText from re-entering this handler. The comparison ignores case, so changing "ann" to
// "Ann" updates Globals::userName but does not rebuild the list.
void StartWindow::nameEntryField_TextChange()
{
    QString text = nameEntryField_->text();
    if (NameEntry::dropsAny(text)) {
        const int at = nameEntryField_->hasSelectedText() ? nameEntryField_->selectionStart()
                                                          : nameEntryField_->cursorPosition();
        text = NameEntry::kept(text);
        {
            const QSignalBlocker blocker(nameEntryField_);
            nameEntryField_->setText(text);
        }
        nameEntryField_->setCursorPosition(qMin<int>(at, text.size()));
    }
    Globals::userName = text;
    if (lastSearchName.compare(Globals::userName, Qt::CaseInsensitive) != 0) {
        lastSearchName = Globals::userName;
        displayTop10();
    }
}

// buttons_ was filled in catalogue order, so a catalogue position is also a button's index; the
// loop stops at the shorter of the two lists.
BevelButton *StartWindow::challengeButton(int challengeNumber) const
{
    const QList<quiz::ChallengeRow> &rows = quiz::challenges();
    for (int c = 0; c < rows.size() && c < buttons_.size(); ++c) {
        if (rows[c].number == challengeNumber)
            return buttons_[c];
    }
    return nullptr;
}

// position indexes both the catalogue and buttons_; cleanUpOtherIcons is given the row's
// buttonIndex, not the position or the challenge number.
void StartWindow::challengeMouseEnter(int position)
{
    const quiz::ChallengeRow &row = quiz::challenges().at(position);
    challengeSelectField_->setText(row.hoverText);
    buttons_[position]->setPicture(Pictures::byName(row.hilitePicture));
    cleanUpOtherIcons(row.buttonIndex);
}

void StartWindow::challengeMouseExit(int position)
{
    challengeSelectField_->setText(SelectChallengeText);
    buttons_[position]->setPicture(Pictures::byName(quiz::challenges().at(position).labelPicture));
}

// A hover number no row has changes nothing. Pictures are compared by pointer identity, so
// setPicture, which repaints and emits pictureAssigned even for the same picture, runs only for a
// button showing another object.
void StartWindow::cleanUpOtherIcons(int hoverNumber)
{
    if (!quiz::challengeByButtonIndex(hoverNumber))
        return;
    // Every button but the entered one, in the order of the buttons' own
    // numbers.
    QList<const quiz::ChallengeRow *> rows;
    for (const quiz::ChallengeRow &row : quiz::challenges())
        rows.append(&row);
    std::sort(rows.begin(), rows.end(),
              [](const auto *a, const auto *b) { return a->buttonIndex < b->buttonIndex; });
    for (const quiz::ChallengeRow *row : rows) {
        if (row->buttonIndex == hoverNumber)
            continue;
        BevelButton *button = challengeButton(row->number);
        const QPixmap *label = Pictures::byName(row->labelPicture);
        if (button->picture() != label)
            button->setPicture(label);
    }
}

// repaint paints the busy bar at once, since the build below runs without returning to the event
// loop and a queued update would not be drawn before the bar is hidden. The heading text is what
// carries the name filter into the build. While hidden, the slots are rebuilt but the list keeps
// its old rows.
void StartWindow::displayTop10()
{
    progressBar1_->setVisible(true);
    progressBar1_->repaint();
    topScoreStatic_->setText(RecentHighScores::headingFor(Globals::userName));
    buildTopScoreList(topScoreStatic_->text());
    if (isVisible()) {
        listBox1_->clear();
        const QList<RecentHighScores::Row> rows = scores_.rows();
        QList<QTreeWidgetItem *> items;
        items.reserve(rows.size());
        for (const RecentHighScores::Row &row : rows) {
            auto *item = new QTreeWidgetItem({row.name, row.challenge, row.date, row.score});
            for (int c = 0; c < 4; ++c)
                item->setTextAlignment(c, Qt::AlignCenter);
            items.append(item);
        }
        listBox1_->addTopLevelItems(items);
    }
    progressBar1_->hide();
}

void StartWindow::activate()
{
    orvantor::loadScores();
    if (Globals::userName.isEmpty()) {
        nameEntryField_->clear();
        topScoreStatic_->setText(RecentHighScores::EveryoneHeading);
    } else {
        nameEntryField_->setText(Globals::userName);
    }
    lastSearchName = Globals::userName;
    // Selecting the whole name lets the next keystroke replace it.
    nameEntryField_->setSelection(0, nameEntryField_->text().size());
    displayTop10();

    if (Globals::isNewUser) {
        // The flag is cleared before the modal box runs, so an activate queued and run inside its
        // event loop does not greet a second time.
        Globals::isNewUser = false;
        QMessageBox box(this);
        box.setWindowTitle(QStringLiteral("Orvantor's Challenge"));
        box.setText(welcomeText());
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
}

QString StartWindow::welcomeText()
{
    return QStringLiteral("Welcome to Orvantor's Challenge!\n\n")
        + QStringLiteral("To get started, enter your name and try the Apprentice or Apothecary "
                         "Challenge.  Don't forget to visit the preferences to adjust the quizzes "
                         "and enable more features; these are highly customizable quizzes!")
        + QStringLiteral(" The preferences are accessed under the ") + QStringLiteral("\"Edit\"")
        + QStringLiteral(" menu.");
}

// Releasing while the window is already active acts on the activation that was held, since no
// further ActivationChange comes for a window that stays active.
void StartWindow::holdActivations(bool hold)
{
    activationsHeld() = hold;
    StartWindow *window = instanceSlot().data();
    if (!hold && window && window->isActiveWindow())
        window->activationRequested();
}

void StartWindow::activationRequested()
{
    // Several requests before the queued call runs fold into one activate, and queuing runs it
    // after the activating event has been handled rather than inside changeEvent.
    if (activationsHeld() || activationQueued_)
        return;
    activationQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before activate, so an activation during activate can queue
            // another.
            activationQueued_ = false;
            activate();
        },
        Qt::QueuedConnection);
}

void StartWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only a change that leaves the window active requests an activation; losing activation does
    // nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activationRequested();
}

void StartWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The masked logo is set once, at the first show.
    if (!opened_) {
        opened_ = true;
        orvantor::maskIcon();
    }
}

void StartWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // A quiz hides the window; pinning its place now makes it come back
    // where it was, not where the window manager would put a new window.
    if (event->spontaneous())
        return;
    if (QWindow *window = windowHandle())
        window->setPosition(window->position());
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    // This is where closing the window ends the program, since WA_QuitOnClose is off.
    event->accept();
    QCoreApplication::quit();
}

void StartWindow::enableMenuItems()
{
    for (const quiz::ChallengeRow &row : quiz::challenges())
        Menu::enable(row.menuItem);
}

bool StartWindow::menuAction(const QString &itemName)
{
    // False for any item that is not a challenge's menu item.
    const quiz::ChallengeRow *row = quiz::challengeByMenuItem(itemName);
    if (!row)
        return false;
    startChallenge(row->number);
    return true;
}

StartWindow *startWindow()
{
    return Windows::instance(instanceSlot());
}

namespace orvantor {

void maskIcon()
{
    const QPixmap *logo = Pictures::vantorelLogo();
    const QPixmap *mask = Pictures::vantorelLogoMask();
    if (!logo || !mask)
        return;
    startWindow()->aboutButtonCanvas()->setBackdrop(Pictures::masked(logo, mask));
}

} // namespace orvantor
