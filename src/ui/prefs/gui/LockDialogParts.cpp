/*
 * Builds the shared parts of the black, fixed-size lock windows. setUpWindow prepares the window
 * and returns its content widget, on which the other builders place the icon, labels, password
 * fields and buttons at fixed geometries. placeWindow, for the first showing, centres the window
 * over its parent's frame, or else on a screen.
 */
#include "ui/prefs/gui/LockDialogParts.h"

#include "app/gui/Menu.h"
#include "app/gui/Pictures.h"
#include "app/gui/Windows.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>

namespace lockparts {

namespace {

// The font is taken by value, so the caller's font is left alone.
QFont pixelFont(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QWidget *setUpWindow(QMainWindow *window, const QString &title, int width, int height)
{
    // A closed window is deleted; the prompt's QPointer and showLockDialog's destroyed connection
    // depend on this.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A movable modal window without close, minimise or maximise button.
    Windows::setMovableModalFrame(window);
    window->setWindowModality(Qt::ApplicationModal);
    // The help and the about box stay usable over it.
    Windows::registerModalWindow(window);
    window->setWindowTitle(title);
    // The menu bar stays while the window is in front.
    Menu::attachTo(window);

    auto *content = new QWidget(window);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(width, height);
    QPalette black = content->palette();
    // Set for all three colour groups, so the background stays black when the window is inactive
    // or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        black.setColor(group, QPalette::Window, Qt::black);
    content->setPalette(black);
    content->setAutoFillBackground(true);
    window->setCentralWidget(content);
    // With the fixed content size, this makes the window itself fixed in size.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return content;
}

Canvas *cautionIconCanvas(QWidget *content)
{
    auto *canvas = new Canvas(content);
    canvas->setObjectName(QStringLiteral("cautionIconCanvas"));
    canvas->setGeometry(13, 13, 90, 84);
    canvas->setFocusPolicy(Qt::NoFocus);
    const QPixmap icon = Pictures::maskedProgramIcon(canvas->size());
    // A null pixmap leaves the canvas without a backdrop.
    if (!icon.isNull())
        canvas->setBackdrop(icon);
    return canvas;
}

QLabel *whiteLabel(QWidget *content, const QRect &geometry, int pixelSize, Qt::Alignment alignment,
                   bool wrap, const QString &text)
{
    auto *label = new QLabel(content);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(pixelFont(label->font(), pixelSize));
    label->setWordWrap(wrap);
    // Wrapped text starts at the top; a single line is centred vertically.
    label->setAlignment(alignment | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    QPalette white = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        white.setColor(group, QPalette::WindowText, Qt::white);
    label->setPalette(white);
    label->setText(text);
    return label;
}

SelectEditField *passwordField(QWidget *content, const QRect &geometry)
{
    auto *field = new SelectEditField(content);
    field->setGeometry(geometry);
    field->setFont(pixelFont(field->font(), 12));
    field->setEchoMode(QLineEdit::Password);
    field->setFrame(true);
    QPalette palette = field->palette();
    // The Disabled group is left to the style, so a disabled field, such as the prompt's while
    // busy, shows the style's disabled colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
    return field;
}

QPushButton *pushButton(QWidget *content, const QRect &geometry, const QString &caption)
{
    auto *button = new QPushButton(caption, content);
    button->setGeometry(geometry);
    button->setFont(pixelFont(button->font(), 12));
    // With autoDefault off, Return does not press a focused button; only a button made default
    // with setDefault reacts.
    button->setAutoDefault(false);
    return button;
}

void placeWindow(QWidget *window)
{
    window->adjustSize();
    // The parent's top-level window, not the parent widget itself.
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (parent && parent->isVisible()) {
        // Framed as the parent is framed.
        const QRect parentFrame = parent->frameGeometry();
        const QRect parentInner = parent->geometry();
        // The parent's frame margins: a frame of (100,70)-(700,570) around an inner
        // (108,100)-(692,562) gives 8, 30, 8, 8.
        const QMargins frame(parentInner.left() - parentFrame.left(), parentInner.top() - parentFrame.top(),
                             parentFrame.right() - parentInner.right(),
                             parentFrame.bottom() - parentInner.bottom());
        // The window's size grown by those margins is its outer frame; with them, 516 x 172
        // becomes 532 x 210, centred on the parent frame's centre.
        QRect outer(QPoint(0, 0), window->size().grownBy(frame));
        outer.moveCenter(parentFrame.center());
        Windows::moveFrameTo(window, outer.topLeft(), frame);
        return;
    }
    // With no visible parent, the window is centred on the active window's screen, or on the
    // primary screen when no window is active.
    QScreen *screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen()
                                                   : QGuiApplication::primaryScreen();
    Windows::centreOnScreen(window, screen);
}

} // namespace lockparts
