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

// The checks' thread: one check at a time in the whole program (each takes
// 64 MiB), on a thread that ends when it has nothing left to check, so that
// what the hashing libraries keep per thread goes with it.
class CheckThread : public QThreadPool
{
public:
    CheckThread()
    {
        setMaxThreadCount(1);
        setExpiryTimeout(0);
    }
};

QThreadPool &checkThread()
{
    static CheckThread pool;
    return pool;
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
}

void PasswordPrompt::textChanged(const QString &text)
{
    current_ = text;
    consider();
}

void PasswordPrompt::consider()
{
    if (current_.isEmpty() || checking_)
        return;
    if (lock::storedForm(Globals::prefPrefPass) == lock::StoredForm::Damaged) {
        if (!toldUnreadable_) {
            toldUnreadable_ = true;
            emit storedLockUnreadable();
        }
        return;
    }
    start();
}

void PasswordPrompt::start()
{
    checking_ = true;
    ++checksStarted_;
    const QString typed = current_;
    const QString stored = Globals::prefPrefPass;
    Checker checker = checkerSlot() ? checkerSlot() : Checker(&lock::check);
    checkThread().start([channel = channel_, checker, stored, typed] {
        const lock::CheckResult result = checker(stored, typed);
        QMutexLocker locker(&channel->mutex);
        if (PasswordPrompt *owner = channel->owner) {
            QMetaObject::invokeMethod(
                owner, [owner, typed, stored, result] { owner->finished(typed, stored, result); },
                Qt::QueuedConnection);
        }
    });
}

void PasswordPrompt::finished(const QString &typed, const QString &stored, const lock::CheckResult &result)
{
    checking_ = false;
    if (typed == current_ && stored == Globals::prefPrefPass) {
        if (result.matched) {
            if (!result.replacement.isEmpty())
                Globals::prefPrefPass = result.replacement;
            emit matched();
        }
        return;
    }
    // The field or the lock changed meanwhile: the newest text is next.
    consider();
}

} // namespace prefs
