/*
 * Builds the Lock dialog from lockparts and keeps Lock Preferences enabled only while
 * prefs::lockButtonEnabled accepts the two fields. A press stores the lock through prefs::setLock.
 * locking_ holds off a second press, Cancel and window closes while the lock is stored. locked_
 * keeps the result, which closeEvent sends with the closing signal. showLockDialog waits in a
 * local event loop until the dialog, deleted on close, is destroyed.
 */
#include "ui/prefs/gui/LockDialog.h"

#include "app/gui/Windows.h"
#include "ui/prefs/LockSetting.h"
#include "ui/prefs/gui/LockDialogParts.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

LockDialog::LockDialog(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("LockDialog"));
    QWidget *content = lockparts::setUpWindow(this, prefs::LockDialogTitle, 566, 279);

    // In tab order.
    cautionIconCanvas_ = lockparts::cautionIconCanvas(content);
    staticText1_ = lockparts::whiteLabel(content, QRect(123, 11, 424, 87), 12, Qt::AlignLeft, true,
                                         prefs::lockInstructionText());
    pwField1_ = lockparts::passwordField(content, QRect(298, 104, 206, 22));
    pwField2_ = lockparts::passwordField(content, QRect(298, 136, 206, 22));
    staticText2_ = lockparts::whiteLabel(content, QRect(91, 105, 198, 20), 12, Qt::AlignRight, false,
                                         QStringLiteral("Enter password:"));
    staticText3_ = lockparts::whiteLabel(content, QRect(91, 137, 198, 20), 12, Qt::AlignRight, false,
                                         QStringLiteral("Enter password again:"));
    pushButton1_ = lockparts::pushButton(content, QRect(13, 246, 109, 20), QStringLiteral("Cancel"));
    // Cancel is the default button and the cancel button: Return and Escape
    // cancel; the lock is set only by a press of Lock Preferences.
    pushButton1_->setDefault(true);
    staticText4_ = lockparts::whiteLabel(content, QRect(12, 175, 540, 61), 10, Qt::AlignLeft, true,
                                         prefs::lockCautionText());
    lockButton_ = lockparts::pushButton(content, QRect(388, 246, 165, 20), prefs::LockDialogTitle);
    // Disabled at first, as both fields start empty.
    lockButton_->setEnabled(false);

    pwField1_->setObjectName(QStringLiteral("pwField1"));
    pwField2_->setObjectName(QStringLiteral("pwField2"));
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    lockButton_->setObjectName(QStringLiteral("lockButton"));

    connect(pwField1_, &QLineEdit::textChanged, this, [this] { pwField_TextChange(); });
    connect(pwField2_, &QLineEdit::textChanged, this, [this] { pwField_TextChange(); });
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(lockButton_, &QPushButton::clicked, this, [this] { lockButton_Action(); });
    pwField1_->setFocus();
}

void LockDialog::pwField_TextChange()
{
    // Each field's change rechecks both texts, so the button follows the pair.
    lockButton_->setEnabled(prefs::lockButtonEnabled(pwField1_->text(), pwField2_->text()));
}

void LockDialog::PushButton1_Action()
{
    // Cancel does nothing while the lock is stored.
    if (!locking_)
        close();
}

void LockDialog::lockButton_Action()
{
    // The hash takes a moment: a second press meanwhile is the same one.
    if (locking_ || !lockButton_->isEnabled())
        return;
    locking_ = true;
    // Only the second field's text is passed, as the enabling rule has already compared it with
    // the first; any result other than Locked leaves locked_ false.
    locked_ = prefs::setLock(pwField2_->text()) == prefs::LockResult::Locked;
    // Cleared before close, or closeEvent would ignore this close.
    locking_ = false;
    close();
}

void LockDialog::showEvent(QShowEvent *event)
{
    if (!placed_) {
        placed_ = true;
        lockparts::placeWindow(this);
    }
    QMainWindow::showEvent(event);
}

void LockDialog::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Windows::undoMinimise(this);
}

void LockDialog::closeEvent(QCloseEvent *event)
{
    // A close from the window manager cancels, as Cancel does.
    if (locking_) {
        event->ignore();
        return;
    }
    // The signal carries false unless lockButton_Action stored the lock.
    emit closing(locked_);
    QMainWindow::closeEvent(event);
}

void LockDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Return, Enter and Escape all press Cancel, so none of them sets the lock.
        pushButton1_->click();
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

bool showLockDialog(QWidget *parent)
{
    auto *dialog = new LockDialog(parent);
    bool locked = false;
    QEventLoop loop;
    // locked is captured by reference; closing is emitted in closeEvent, before the deletion that
    // ends the loop, so it is written while the loop still runs.
    QObject::connect(dialog, &LockDialog::closing, &loop, [&locked](bool set) { locked = set; });
    // setUpWindow's WA_DeleteOnClose deletes the dialog after it closes, and its destruction ends
    // the loop.
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog->show();
    // Blocks here while events keep flowing; the dialog's application modality keeps input away
    // from other windows.
    loop.exec();
    return locked;
}
