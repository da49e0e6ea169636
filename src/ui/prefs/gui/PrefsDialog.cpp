#include "ui/prefs/gui/PrefsDialog.h"

#include "app/Lock.h"
#include "app/gui/Menu.h"
#include "app/gui/Windows.h"
#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"
#include "ui/prefs/PreferenceMap.h"
#include "ui/prefs/gui/IonListBox.h"
#include "ui/prefs/gui/LockDialog.h"
#include "ui/scores/ConfirmationTexts.h"
#include "ui/scores/gui/GeneralDialog.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"
#include "ui/widgets/gui/TabKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

namespace {

using prefs::Control;
using prefs::Kind;

// A tab's page. Its controls are placed by their places in the window's
// content area, wherever the tab panel puts the page.
class TabPage : public QWidget
{
public:
    explicit TabPage(QWidget *content) : content_(content) {}

    void add(QWidget *widget, const QRect &inWindow)
    {
        placed_.append({widget, inWindow});
        place(placed_.last());
    }

    void placeAll()
    {
        for (const Placed &p : placed_)
            place(p);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        placeAll();
    }

private:
    struct Placed
    {
        QPointer<QWidget> widget;
        QRect inWindow;
    };

    void place(const Placed &p)
    {
        if (p.widget)
            p.widget->setGeometry(p.inWindow.translated(-mapTo(content_, QPoint(0, 0))));
    }

    QWidget *content_;
    QList<Placed> placed_;
};

QFont fontFor(prefs::Font font, QFont base)
{
    switch (font) {
    case prefs::Font::System:
        return base;
    case prefs::Font::System12:
        base.setPixelSize(12);
        return base;
    case prefs::Font::Bold12:
        base.setPixelSize(12);
        base.setBold(true);
        return base;
    case prefs::Font::Bold14:
        base.setPixelSize(14);
        base.setBold(true);
        return base;
    case prefs::Font::Small:
        base.setPixelSize(11);
        return base;
    }
    return base;
}

// The width at which the closed pop-up shows each of its items whole with
// its font and the platform's style: the given width, or the least one
// beyond it whose text field (within the frame, left of the arrow) holds
// the widest item with the pixel the label keeps from either side.
int widthShowingEveryItem(const QComboBox *menu, const QRect &given)
{
    int widest = 0;
    for (int i = 0; i < menu->count(); ++i)
        widest = qMax(widest, menu->fontMetrics().horizontalAdvance(menu->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(menu);
    option.frame = menu->hasFrame();
    option.editable = menu->isEditable();
    auto textRoom = [&](int width) {
        option.rect = QRect(0, 0, width, given.height());
        return menu->style()
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu)
                   .width()
               - 2;
    };
    int width = given.width();
    // The text field grows with the pop-up, pixel for pixel in the usual
    // styles: one step reaches the width, a few more cover any other.
    for (int step = 0; step < 8 && textRoom(width) < widest; ++step)
        width += widest - textRoom(width);
    return width;
}

// The keys the window acts on, whatever control has the keyboard.
enum class WindowKey { None, Tab, Lock, Unlock, Return, Cancel };

WindowKey windowKey(const QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::ControlModifier) {
        if (key >= Qt::Key_1 && key <= Qt::Key_1 + prefs::TabCount - 1)
            return WindowKey::Tab;
        if (key == Qt::Key_L)
            return WindowKey::Lock;
        if (key == Qt::Key_U)
            return WindowKey::Unlock;
        return WindowKey::None;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return WindowKey::Return;
    if (key == Qt::Key_Escape)
        return WindowKey::Cancel;
    return WindowKey::None;
}

} // namespace

PrefsDialog::PrefsDialog()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Menu::attachTo(this);
    setWindowTitle(prefs::windowTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // The help and the about box stay usable over it.
    Windows::registerModalWindow(this);

    auto *content = new QWidget(this);
    content->setFixedSize(prefs::WindowWidth, prefs::WindowHeight);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (const prefs::ControlDesign &design : prefs::controlDesigns()) {
        QWidget *widget = makeWidget(design);
        widget->setObjectName(prefs::controlName(design.id));
        widget->setEnabled(design.enabled);
        if (!design.visible)
            widget->hide();
        // The Apprentice's element radios lie beyond the window's edge: no
        // one sees them, so the Tab key passes them by.
        if (design.geometry.left() >= prefs::WindowWidth)
            widget->setFocusPolicy(Qt::NoFocus);
        widgets_[size_t(design.id)] = widget;
        connectToForm(design, widget);
    }
    // A group box only frames: the controls it frames stay above it.
    for (const prefs::ControlDesign &design : prefs::controlDesigns()) {
        if (design.kind == Kind::GroupBox)
            control(design.id)->lower();
    }
    for (QWidget *child : content->findChildren<QWidget *>())
        child->installEventFilter(this);

    form_.controlChanged = [this](Control id) { refresh(id); };
    form_.ionListChanged = [this] { ionList_->refresh(); };
    for (int i = 0; i < prefs::ControlCount; ++i)
        refresh(Control(i));

    form_.open();
    TabPanel1()->setCurrentIndex(0);
}

QWidget *PrefsDialog::makeWidget(const prefs::ControlDesign &design)
{
    QWidget *content = centralWidget();
    QWidget *parent = content;
    QRect geometry = design.geometry;
    TabPage *page = nullptr;
    if (design.parent != Control::None) {
        parent = control(design.parent);
        geometry.translate(-prefs::design(design.parent).geometry.topLeft());
    } else if (design.page > 0) {
        page = static_cast<TabPage *>(TabPanel1()->widget(design.page - 1));
        parent = page;
    }

    QWidget *widget = nullptr;
    switch (design.kind) {
    case Kind::Label: {
        auto *label = new QLabel(design.text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(design.multiLine);
        const Qt::Alignment across = design.alignRight ? Qt::AlignRight : Qt::AlignLeft;
        label->setAlignment(across | (design.multiLine ? Qt::AlignTop : Qt::AlignVCenter));
        widget = label;
        break;
    }
    case Kind::NumberField:
        widget = new SelectEditField(parent);
        break;
    case Kind::CheckBox:
        widget = new QCheckBox(design.text, parent);
        break;
    case Kind::RadioButton: {
        auto *radio = new QRadioButton(design.text, parent);
        // The form keeps each pair exclusive, not the widgets' parent.
        radio->setAutoExclusive(false);
        widget = radio;
        break;
    }
    case Kind::PopupMenu: {
        auto *menu = new QComboBox(parent);
        menu->addItems(design.items);
        widget = menu;
        break;
    }
    case Kind::PushButton: {
        auto *button = new QPushButton(design.text, parent);
        button->setAutoDefault(false);
        button->setDefault(design.role == prefs::ButtonRole::Default);
        widget = button;
        break;
    }
    case Kind::GroupBox:
        widget = new QGroupBox(design.text, parent);
        break;
    case Kind::Separator: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        widget = line;
        break;
    }
    case Kind::TabPanel: {
        auto *panel = new QTabWidget(parent);
        const QList<quiz::ChallengeRow> &challenges = quiz::challenges();
        for (int t = 0; t < prefs::TabCount; ++t)
            panel->addTab(new TabPage(content), challenges.at(t).word);
        widget = panel;
        break;
    }
    case Kind::ListBox:
        ionList_ = new IonListBox(form_, parent);
        widget = ionList_;
        break;
    case Kind::Canvas:
        widget = new Canvas(parent);
        break;
    }

    widget->setFont(fontFor(design.font, widget->font()));
    if (auto *menu = qobject_cast<QComboBox *>(widget))
        geometry.setWidth(widthShowingEveryItem(menu, geometry));

    if (page)
        page->add(widget, geometry);
    else
        widget->setGeometry(geometry);
    return widget;
}

void PrefsDialog::connectToForm(const prefs::ControlDesign &design, QWidget *widget)
{
    const Control id = design.id;
    switch (design.kind) {
    case Kind::NumberField:
        connect(static_cast<QLineEdit *>(widget), &QLineEdit::textChanged, this,
                [this, id](const QString &text) { form_.setText(id, text); });
        break;
    case Kind::CheckBox:
        connect(static_cast<QCheckBox *>(widget), &QCheckBox::toggled, this, [this, id](bool on) {
            form_.setChecked(id, on);
            refresh(id);
        });
        break;
    case Kind::RadioButton:
        // A radio goes off only when its partner comes on; one that the user
        // clicks while it is on stays on.
        connect(static_cast<QRadioButton *>(widget), &QRadioButton::toggled, this,
                [this, id](bool on) {
                    if (on)
                        form_.setChecked(id, true);
                    refresh(id);
                });
        break;
    case Kind::PopupMenu:
        connect(static_cast<QComboBox *>(widget), &QComboBox::currentIndexChanged, this,
                [this, id](int index) {
                    form_.setSelectedIndex(id, index);
                    refresh(id);
                });
        break;
    case Kind::PushButton:
        connect(static_cast<QPushButton *>(widget), &QPushButton::clicked, this,
                [this, id] { pressed(id); });
        break;
    default:
        break;
    }
}

// Shows the form's state of the control in its widget, without the widget
// reporting it back.
void PrefsDialog::refresh(Control id)
{
    QWidget *widget = control(id);
    if (!widget)
        return;
    const prefs::ControlState &state = form_.state(id);
    const QSignalBlocker blocker(widget);
    widget->setEnabled(state.enabled);
    if (widget->isHidden() == state.visible)
        widget->setVisible(state.visible);

    switch (prefs::design(id).kind) {
    case Kind::Label: {
        auto *label = static_cast<QLabel *>(widget);
        if (label->text() != state.text)
            label->setText(state.text);
        QPalette palette;
        if (state.grey) {
            const QColor grey(prefs::GreyLevel, prefs::GreyLevel, prefs::GreyLevel);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, QPalette::WindowText, grey);
        }
        label->setPalette(palette);
        break;
    }
    case Kind::NumberField: {
        auto *field = static_cast<QLineEdit *>(widget);
        if (field->text() != state.text)
            field->setText(state.text);
        break;
    }
    case Kind::CheckBox:
    case Kind::RadioButton: {
        auto *box = static_cast<QAbstractButton *>(widget);
        if (box->text() != state.text)
            box->setText(state.text);
        box->setChecked(state.checked);
        break;
    }
    case Kind::PopupMenu:
        static_cast<QComboBox *>(widget)->setCurrentIndex(state.index);
        break;
    default:
        break;
    }
}

QTabWidget *PrefsDialog::TabPanel1() const
{
    return control<QTabWidget>(Control::TabPanel1);
}

QPushButton *PrefsDialog::LockButton() const
{
    return control<QPushButton>(Control::LockButton);
}

QPushButton *PrefsDialog::UnlockButton() const
{
    return control<QPushButton>(Control::UnlockButton);
}

void PrefsDialog::showLockState()
{
    form_.showLockState(lock::isSet());
}

void PrefsDialog::pressed(Control button)
{
    switch (button) {
    case Control::PushButton1: // Save
        form_.save();
        close();
        break;
    case Control::PushButton2: // Cancel
        close();
        break;
    case Control::LockButton:
        LockButton_Action();
        break;
    case Control::UnlockButton:
        UnlockButton_Action();
        break;
    default:
        form_.press(button);
        break;
    }
}

// The lock is set, or removed, and saved at once, whatever this window's
// Save or Cancel does afterwards.
void PrefsDialog::LockButton_Action()
{
    if (showLockDialog(this))
        showLockState();
}

void PrefsDialog::UnlockButton_Action()
{
    Globals::whichGeneralDialog = scores::RemoveLockMode;
    if (showGeneralDialog(this))
        showLockState();
}

bool PrefsDialog::handleKey(QKeyEvent *event)
{
    switch (windowKey(event)) {
    case WindowKey::None:
        return false;
    case WindowKey::Tab:
        selectTabByDigit(TabPanel1(), event);
        break;
    case WindowKey::Lock:
        LockButton()->click();
        break;
    case WindowKey::Unlock:
        UnlockButton()->click();
        break;
    case WindowKey::Return:
        // As everywhere on this platform, Return presses the push button
        // that has the keyboard; anywhere else it is Save's.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && button->isEnabled())
            button->click();
        else
            control<QPushButton>(Control::PushButton1)->click();
        break;
    case WindowKey::Cancel:
        control<QPushButton>(Control::PushButton2)->click();
        break;
    }
    return true;
}

bool PrefsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A pop-up menu's open list is a window of its own: its keys (Return
    // picks an item, Escape closes the list) are its own, not the window's.
    if (auto *widget = qobject_cast<QWidget *>(watched); !widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed before a text field or a menu shortcut can take it.
        auto *key = static_cast<QKeyEvent *>(event);
        if (windowKey(key) != WindowKey::None) {
            key->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        if (handleKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void PrefsDialog::keyPressEvent(QKeyEvent *event)
{
    handleKey(event);
    // Every key counts as handled here.
    event->accept();
}

void PrefsDialog::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    for (int t = 0; t < TabPanel1()->count(); ++t)
        static_cast<TabPage *>(TabPanel1()->widget(t))->placeAll();
}

PrefsDialog *prefsDialog()
{
    static QPointer<PrefsDialog> instance;
    return Windows::instance(instance);
}
