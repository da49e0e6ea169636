#pragma once

#include "app/Lock.h"

#include <QList>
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
// thread and the field stays responsive. The check of each new text starts
// at once, without waiting for those that run, so the last key typed opens
// the window one check after it; at most MostChecksAtOnce run together
// (each takes 64 MiB), and while that many run only the newest text waits,
// for the first of them to end. A result counts only when the field still
// holds the text it was made for and the stored lock is still the one it
// was checked against; otherwise it is dropped. What kind the stored lock
// is, is worked out once per opening (and again only when the lock
// changes), not at every keystroke. Everything but the check itself runs
// on the thread the object lives on.
class PasswordPrompt : public QObject
{
    Q_OBJECT

public:
    using Checker = std::function<lock::CheckResult(const QString &stored, const QString &typed)>;

    explicit PasswordPrompt(QObject *parent = nullptr);
    ~PasswordPrompt() override;

    static constexpr int MostChecksAtOnce = 3;

    // The prompt opens (again): an unreadable stored lock is told once per
    // opening.
    void opened();

    // The field's whole text after a change. An empty text is never checked.
    void textChanged(const QString &text);

    // True while a check runs.
    bool isChecking() const { return !running_.isEmpty(); }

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

    // A typed text and the stored lock it is (or was) checked against.
    struct Check
    {
        QString typed;
        QString stored;
        bool operator==(const Check &other) const { return typed == other.typed && stored == other.stored; }
    };

    void consider();
    void start();
    void finished(const Check &check, const lock::CheckResult &result);
    // The kind of the stored lock, worked out again only when it changed.
    lock::StoredForm storedForm();

    std::shared_ptr<Channel> channel_;
    QString current_;
    // The checks started and not yet heard back from, oldest first.
    QList<Check> running_;
    // The last check that answered for the text then in the field, until
    // the field is emptied.
    std::optional<Check> answered_;
    QString formOf_;
    std::optional<lock::StoredForm> form_;
    bool toldUnreadable_ = false;
    int checksStarted_ = 0;
};

} // namespace prefs
