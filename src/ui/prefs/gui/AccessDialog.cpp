/*
 * Shows the password prompt that guards the preferences or the scores window, and opens that
 * window once the typed text matches. Each text change goes from the field to prompt_. prompt_'s
 * matched signal leads to openGuardedWindow, which sets opening_, clears the field and opens the
 * window through openWindowOf (a set opener, or the built-in windows). It hides the prompt when a
 * window came back. While opening_ is set, Cancel, Escape, window closes and further matches do
 * nothing. The Busy object wraps only the opening of the scores window.
 */
#include "ui/prefs/gui/AccessDialog.h"

#include "app/Messages.h"
#include "app/gui/Windows.h"
#include "data/Globals.h"
#include "ui/prefs/gui/LockDialogParts.h"
#include "ui/prefs/gui/PrefsDialog.h"
#include "ui/scores/gui/ScoresDialog.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The function-local static holds the one opener for every caller; an empty function leaves the
// choice to the built-in windows below.
AccessDialog::WindowOpener &openerSlot()
{
    static AccessDialog::WindowOpener opener;
    return opener;
}

QWidget *openWindowOf(int whichAccessDialog)
{
    // A set opener decides alone and nothing is shown here; an opener returning nullptr makes
    // openGuardedWindow report a failure.
    if (openerSlot())
        return openerSlot()(whichAccessDialog);
    QWidget *window = nullptr;
    // Any value other than prefs::AccessPreferences opens the scores window.
    if (whichAccessDialog == prefs::AccessPreferences)
        window = prefsDialog();
    else
        window = scoresDialog();
    Windows::show(window);
    return window;
}

} // namespace

// The busy state while the scores window fills its list: Cancel and the
// field disabled, the bar and "Loading scores..." shown and drawn at once;
// undone when it goes, whatever happened meanwhile.
class AccessDialog::Busy
{
public:
    // repaint draws at once, where update would wait until the event loop runs again.
    explicit Busy(AccessDialog *dialog) : dialog_(dialog)
    {
        dialog_->pushButton1_->setEnabled(false);
        dialog_->pwField1_->setEnabled(false);
        dialog_->progressBar1_->show();
        dialog_->loadingMessage_->show();
        dialog_->pwField1_->repaint();
        dialog_->progressBar1_->repaint();
        dialog_->loadingMessage_->repaint();
    }
    ~Busy()
    {
        // dialog_ is a QPointer, so when the prompt was deleted while the window opened, nothing
        // is touched.
        if (!dialog_)
            return;
        // Runs when the block in openGuardedWindow ends, also after an exception was caught, so
        // the controls are never left disabled.
        dialog_->progressBar1_->hide();
        dialog_->loadingMessage_->hide();
        dialog_->pwField1_->setEnabled(true);
        dialog_->pushButton1_->setEnabled(true);
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    QPointer<AccessDialog> dialog_;
};

AccessDialog::AccessDialog()
{
    setObjectName(QStringLiteral("AccessDialog"));
    QWidget *content = lockparts::setUpWindow(this, prefs::AccessDialogTitle, 516, 172);

    // In tab order.
    cautionIconCanvas_ = lockparts::cautionIconCanvas(content);
    pushButton1_ = lockparts::pushButton(content, QRect(388, 137, 109, 20), QStringLiteral("Cancel"));
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    staticText1_ = lockparts::whiteLabel(content, QRect(105, 12, 401, 75), 12, Qt::AlignLeft, true);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    pwField1_ = lockparts::passwordField(content, QRect(216, 96, 206, 22));
    pwField1_->setObjectName(QStringLiteral("pwField1"));
    staticText2_ = lockparts::whiteLabel(content, QRect(4, 97, 198, 20), 12, Qt::AlignRight, false,
                                         QStringLiteral("Enter password:"));
    progressBar1_ = new QProgressBar(content);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setGeometry(26, 140, 169, 12);
    progressBar1_->setRange(0, 0);
    progressBar1_->setTextVisible(false);
    progressBar1_->hide();
    loadingMessage_ = lockparts::whiteLabel(content, QRect(209, 136, 164, 20), 12, Qt::AlignLeft, false,
                                            prefs::LoadingScoresText);
    loadingMessage_->setObjectName(QStringLiteral("loadingMessage"));
    loadingMessage_->hide();
    setTabOrder(pushButton1_, pwField1_);

    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(pwField1_, &QLineEdit::textChanged, this, [this] { pwField1_TextChange(); });
    // The match comes as a signal from prompt_, not from the text-change handler, so the window
    // opens only once the check has answered.
    connect(&prompt_, &prefs::PasswordPrompt::matched, this, [this] { openGuardedWindow(); });
    connect(&prompt_, &prefs::PasswordPrompt::storedLockUnreadable, this,
            [] { Messages::show(prefs::passwordDecodeErrorMessage()); });
}

void AccessDialog::setWindowOpener(WindowOpener opener)
{
    openerSlot() = std::move(opener);
}

void AccessDialog::PushButton1_Action()
{
    // Cancel does nothing while the guarded window opens, the same rule closeEvent keeps.
    if (opening_)
        return;
    close();
}

void AccessDialog::pwField1_TextChange()
{
    prompt_.textChanged(pwField1_->text());
}

void AccessDialog::Event_Activate()
{
    // With no texts for the value, the title and explanation stay as they were.
    if (const std::optional<prefs::AccessTexts> texts = prefs::accessTexts(Globals::whichAccessDialog)) {
        setWindowTitle(texts->title);
        staticText1_->setText(texts->explanation);
    }
    // Focus moves only to an enabled field; Busy disables it while the scores list fills.
    if (pwField1_->isEnabled())
        pwField1_->setFocus(Qt::ActiveWindowFocusReason);
}

void AccessDialog::openGuardedWindow()
{
    // A match that arrives while a window opens, or once the prompt is hidden, opens nothing.
    if (opening_ || !isVisible())
        return;
    opening_ = true;
    // The opening may delete this dialog; self then turns null and the code below stops touching
    // members.
    QPointer<AccessDialog> self = this;
    // Cleared before opening, so the next showing starts empty; the clear also reaches prompt_
    // through textChanged.
    pwField1_->clear();
    // Read once, so the failure message names the window that was tried.
    const int which = Globals::whichAccessDialog;
    QWidget *window = nullptr;
    {
        // Only the scores window gets the busy state; the preferences window opens without it.
        std::optional<Busy> busy;
        if (which != prefs::AccessPreferences)
            busy.emplace(this);
        // Any exception counts as a failure, so opening_ is still cleared below.
        try {
            window = openWindowOf(which);
        } catch (...) {
            window = nullptr;
        }
        // On failure the prompt stays visible, its field cleared, for another try.
        if (self && window)
            hide();
    }
    if (!self)
        return;
    // Cleared only after the window came back, so Cancel and close work again.
    opening_ = false;
    if (!window)
        Messages::show(prefs::guardedWindowFailureMessage(which));
}

void AccessDialog::showEvent(QShowEvent *event)
{
    // Placed only on the first showing; later showings keep where the user moved it.
    if (!placed_) {
        placed_ = true;
        lockparts::placeWindow(this);
    }
    QMainWindow::showEvent(event);
    // Each showing is an opening: an unreadable lock is told again.
    prompt_.opened();
    Event_Activate();
}

void AccessDialog::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Each activation refreshes the texts and focus; a minimise is undone.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    else if (event->type() == QEvent::WindowStateChange)
        Windows::undoMinimise(this);
}

void AccessDialog::closeEvent(QCloseEvent *event)
{
    // While the guarded window opens the prompt stays; any other close (the
    // window manager's, a quitting program's) is a Cancel.
    if (opening_) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void AccessDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through Cancel's click, so it too does nothing while the window opens.
        pushButton1_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

AccessDialog *accessDialog()
{
    // setUpWindow sets WA_DeleteOnClose, so a closed prompt is deleted and this QPointer turns
    // null.
    static QPointer<AccessDialog> instance;
    return Windows::instance(instance);
}

void showAccessDialog()
{
    AccessDialog *dialog = accessDialog();
    Windows::show(dialog);
    // Called directly, since showing a window that is already active brings no activation change.
    dialog->Event_Activate();
}
