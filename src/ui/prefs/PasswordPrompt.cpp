#include "ui/prefs/PasswordPrompt.h"

#include "app/Preferences.h"
#include "data/Globals.h"
#include "ui/prefs/LockSetting.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

namespace prefs {

namespace {

PasswordPrompt::Checker &checkerSlot()
{
    static PasswordPrompt::Checker checker;
    return checker;
}

// The checks' threads: as many as checks may run at once, each ending when
// it has nothing left to check, so that what the hashing libraries keep per
// thread goes with it.
class CheckThreads : public QThreadPool
{
public:
    CheckThreads()
    {
        setMaxThreadCount(PasswordPrompt::MostChecksAtOnce);
        setExpiryTimeout(0);
    }
};

QThreadPool &checkThreads()
{
    static CheckThreads pool;
    return pool;
}

// The same text, without comparing a long one character by character when
// both are the very same text.
bool same(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

} // namespace

std::optional<AccessTexts> accessTexts(int whichAccessDialog)
{
    switch (whichAccessDialog) {
    case AccessPreferences:
        return AccessTexts{
            QStringLiteral("Access Preferences"),
            QStringLiteral("The preferences are locked.  To access them, you must type the password "
                           "below.  When the password is correct, the preferences will be displayed.  "
                           "If you don't know the password, click 'Cancel'")};
    case AccessScores:
        return AccessTexts{
            QStringLiteral("Access Scores"),
            QStringLiteral("The scores are locked.  To access them, you must type the password "
                           "below.  When the password is correct, the scores will be displayed.  "
                           "If you don't know the password, click 'Cancel'")};
    default:
        return std::nullopt;
    }
}

QString passwordDecodeErrorMessage()
{
    return QStringLiteral("Password decode error.  You may need to delete the preferences file "
                          "\"%1\" in the folder %2.")
        .arg(QFileInfo(orvantor::preferencesFilePath()).fileName(), preferencesFolderForDisplay());
}

QString guardedWindowFailureMessage(int whichAccessDialog)
{
    return whichAccessDialog == AccessPreferences
               ? QStringLiteral("Sorry, the preferences window could not be opened.")
               : QStringLiteral("Sorry, the scores window could not be opened.");
}

// What a worker's result goes back through: the prompt while it lives,
// nothing once it is gone. The worker posts under the mutex, so the prompt
// cannot go away while a result is being posted to it.
struct PasswordPrompt::Channel
{
    QMutex mutex;
    PasswordPrompt *owner = nullptr;
};

PasswordPrompt::PasswordPrompt(QObject *parent)
    : QObject(parent), channel_(std::make_shared<Channel>())
{
    channel_->owner = this;
}

PasswordPrompt::~PasswordPrompt()
{
    QMutexLocker locker(&channel_->mutex);
    channel_->owner = nullptr;
}

void PasswordPrompt::setChecker(Checker checker)
{
    checkerSlot() = std::move(checker);
}

void PasswordPrompt::opened()
{
    toldUnreadable_ = false;
    form_.reset();
    answered_.reset();
}

void PasswordPrompt::textChanged(const QString &text)
{
    current_ = text;
    // An emptied field (as after a match) starts afresh: the next text is
    // checked even when it was answered before.
    if (text.isEmpty())
        answered_.reset();
    consider();
}

lock::StoredForm PasswordPrompt::storedForm()
{
    if (!form_ || !same(formOf_, Globals::prefPrefPass)) {
        formOf_ = Globals::prefPrefPass;
        form_ = lock::storedForm(formOf_);
    }
    return *form_;
}

void PasswordPrompt::consider()
{
    if (current_.isEmpty())
        return;
    if (storedForm() == lock::StoredForm::Damaged) {
        if (!toldUnreadable_) {
            toldUnreadable_ = true;
            emit storedLockUnreadable();
        }
        return;
    }
    const Check next{current_, Globals::prefPrefPass};
    // Already under way, or answered: not checked again.
    if (running_.contains(next) || answered_ == next)
        return;
    // All running: the newest text waits for the first of them to end.
    if (running_.size() >= MostChecksAtOnce)
        return;
    start();
}

void PasswordPrompt::start()
{
    const Check check{current_, Globals::prefPrefPass};
    running_.append(check);
    ++checksStarted_;
    Checker checker = checkerSlot() ? checkerSlot() : Checker(&lock::check);
    checkThreads().start([channel = channel_, checker, check] {
        const lock::CheckResult result = checker(check.stored, check.typed);
        QMutexLocker locker(&channel->mutex);
        if (PasswordPrompt *owner = channel->owner) {
            QMetaObject::invokeMethod(
                owner, [owner, check, result] { owner->finished(check, result); }, Qt::QueuedConnection);
        }
    });
}

void PasswordPrompt::finished(const Check &check, const lock::CheckResult &result)
{
    running_.removeOne(check);
    if (check.typed == current_ && same(check.stored, Globals::prefPrefPass)) {
        answered_ = check;
        if (result.matched) {
            if (!result.replacement.isEmpty())
                Globals::prefPrefPass = result.replacement;
            emit matched();
        }
        return;
    }
    // A result for a text the field no longer holds, or for a lock changed
    // meanwhile, counts for nothing; the newest text may wait for this
    // check's place.
    consider();
}

} // namespace prefs
