#pragma once

#include "ui/prefs/PasswordPrompt.h"

#include <QMainWindow>

#include <functional>

class Canvas;
class QLabel;
class QProgressBar;
class QPushButton;
class SelectEditField;

// The password prompt shown by Preferences and View Scores while a lock is
// set (Globals::whichAccessDialog says which: 0 the preferences window, 1
// the scores window). It has no OK button: the guarded window opens as soon
// as the field holds the password (letter case aside), and the prompt then
// hides itself, to be shown again by the next command. While the scores
// window fills its list the prompt shows a busy bar with "Loading
// scores...", its field and Cancel disabled. Cancel and Escape close it
// (a new prompt comes next time) and open nothing.
//
// The typed text is checked on a worker thread (prefs::PasswordPrompt), so
// typing never waits for the hash.
class AccessDialog : public QMainWindow
{
    Q_OBJECT

public:
    AccessDialog();

    Canvas *cautionIconCanvas() const { return cautionIconCanvas_; }
    QPushButton *PushButton1() const { return pushButton1_; }
    QLabel *StaticText1() const { return staticText1_; }
    SelectEditField *pwField1() const { return pwField1_; }
    QLabel *StaticText2() const { return staticText2_; }
    QProgressBar *ProgressBar1() const { return progressBar1_; }
    QLabel *loadingMessage() const { return loadingMessage_; }

    prefs::PasswordPrompt &prompt() { return prompt_; }

    // True while the guarded window opens.
    bool isOpeningWindow() const { return opening_; }

    // What opens the guarded window of a Globals::whichAccessDialog value
    // and returns it (nullptr when it could not be opened): the preferences
    // or the scores window unless a test puts its own (an empty function
    // restores them).
    using WindowOpener = std::function<QWidget *(int whichAccessDialog)>;
    static void setWindowOpener(WindowOpener opener);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

public:
    // The title, the explanation and the keyboard in the field; at every
    // activation.
    void Event_Activate();

private:
    class Busy;

    void PushButton1_Action();
    void pwField1_TextChange();
    // The password is right: the guarded window opens, the prompt hides.
    void openGuardedWindow();

    Canvas *cautionIconCanvas_ = nullptr;
    QPushButton *pushButton1_ = nullptr;
    QLabel *staticText1_ = nullptr;
    SelectEditField *pwField1_ = nullptr;
    QLabel *staticText2_ = nullptr;
    QProgressBar *progressBar1_ = nullptr;
    QLabel *loadingMessage_ = nullptr;
    prefs::PasswordPrompt prompt_;
    bool placed_ = false;
    bool opening_ = false;
};

// The prompt's single instance, made (and shown) at the first call after it
// was closed; a hidden prompt is returned as it is.
AccessDialog *accessDialog();

// Shows the prompt (brings it to the front when it is up) with the title
// and explanation of Globals::whichAccessDialog, also when it is already
// the active window, and the keyboard in its field.
void showAccessDialog();
