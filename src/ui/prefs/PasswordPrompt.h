#pragma once

#include "app/Lock.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The password prompt that stands before the preferences and the scores
// windows while a lock is set: its texts, and the check of what is typed.
// The window is ui/prefs/gui/AccessDialog.
namespace prefs {

// What the prompt opens, from Globals::whichAccessDialog (the Preferences
// command sets 0, View Scores 1; any other value opens the scores).
enum AccessTarget { AccessPreferences = 0, AccessScores = 1 };

// The prompt's title until it is first activated.
inline const QString AccessDialogTitle = QStringLiteral("Access Dialog");
inline const QString LoadingScoresText = QStringLiteral("Loading scores...");

struct AccessTexts
{
    QString title;
    QString explanation;
};

// The title and explanation for a Globals::whichAccessDialog value; none
// for a value other than 0 and 1 (the prompt then keeps what it shows).
std::optional<AccessTexts> accessTexts(int whichAccessDialog);

// Told when the stored lock is a value no password can open (empty,
// damaged, an unknown record): names the preferences file to delete.
QString passwordDecodeErrorMessage();

// Told when the guarded window of a Globals::whichAccessDialog value could
// not be opened after the right password.
QString guardedWindowFailureMessage(int whichAccessDialog);

// The check behind the prompt's password field. Each change of the field
// hands its whole text to textChanged(); matched() comes once the text in
// the field is the password (letter case aside).
//
// A check costs an Argon2id run (about 70 ms), so it runs on a worker
// thread and the field stays responsive: one check at a time, and while
// one runs only the newest text waits for the next; texts typed meanwhile
// are never checked. A result counts only when the field still holds the
// text it was made for and the stored lock is still the one it was checked
// against; otherwise the newest text is checked next. Everything but the
// check itself runs on the thread the object lives on.
class PasswordPrompt : public QObject
{
    Q_OBJECT

public:
    using Checker = std::function<lock::CheckResult(const QString &stored, const QString &typed)>;

    explicit PasswordPrompt(QObject *parent = nullptr);
    ~PasswordPrompt() override;

    // The prompt opens (again): an unreadable stored lock is told once per
    // opening.
    void opened();

    // The field's whole text after a change. An empty text is never checked.
    void textChanged(const QString &text);

    // True while a check runs.
    bool isChecking() const { return checking_; }

    // How many checks were started (for tests and the bench).
    int checksStarted() const { return checksStarted_; }

    // The check to run: lock::check unless a test puts its own (an empty
    // function restores it). The checker runs on a worker thread.
    static void setChecker(Checker checker);

signals:
    // The text now in the field opens the lock. A stored record of an
    // earlier build has already been replaced in Globals::prefPrefPass.
    void matched();

    // The stored lock cannot be read: no text will ever match. Once per
    // opening, at the first text typed.
    void storedLockUnreadable();

private:
    struct Channel;

    void consider();
    void start();
    void finished(const QString &typed, const QString &stored, const lock::CheckResult &result);

    std::shared_ptr<Channel> channel_;
    QString current_;
    bool checking_ = false;
    bool toldUnreadable_ = false;
    int checksStarted_ = 0;
};

} // namespace prefs
