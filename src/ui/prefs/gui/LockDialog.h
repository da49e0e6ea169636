#pragma once

#include <QMainWindow>

class Canvas;
class QLabel;
class QPushButton;
class SelectEditField;

// The Lock dialog: the password typed twice sets the lock on the
// preferences and scores, stored and saved at once (ui/prefs/LockSetting).
// Lock Preferences may be pressed while both entries are the same up to
// letter case and not empty; Cancel, Return and Escape close the dialog
// with nothing changed. Every showing is a new dialog, with empty fields.
//
// Use it through showLockDialog:
//
//     if (showLockDialog(this))
//         showLockState();    // the lock is set and saved
class LockDialog : public QMainWindow
{
    Q_OBJECT

public:
    explicit LockDialog(QWidget *parent = nullptr);

    Canvas *cautionIconCanvas() const { return cautionIconCanvas_; }
    QLabel *StaticText1() const { return staticText1_; }
    SelectEditField *pwField1() const { return pwField1_; }
    SelectEditField *pwField2() const { return pwField2_; }
    QLabel *StaticText2() const { return staticText2_; }
    QLabel *StaticText3() const { return staticText3_; }
    QPushButton *PushButton1() const { return pushButton1_; }
    QLabel *StaticText4() const { return staticText4_; }
    QPushButton *lockButton() const { return lockButton_; }

    // True once the lock was set and saved by this dialog.
    bool locked() const { return locked_; }

signals:
    // The dialog closes; true when it set the lock.
    void closing(bool locked);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The enabling rule, after a change of either field.
    void pwField_TextChange();
    void PushButton1_Action();
    void lockButton_Action();

    Canvas *cautionIconCanvas_ = nullptr;
    QLabel *staticText1_ = nullptr;
    SelectEditField *pwField1_ = nullptr;
    SelectEditField *pwField2_ = nullptr;
    QLabel *staticText2_ = nullptr;
    QLabel *staticText3_ = nullptr;
    QPushButton *pushButton1_ = nullptr;
    QLabel *staticText4_ = nullptr;
    QPushButton *lockButton_ = nullptr;
    bool placed_ = false;
    bool locking_ = false;
    bool locked_ = false;
};

// Shows a new Lock dialog, modal, over the parent and returns once it has
// closed: true when the lock was set and the preferences file holds it;
// false when it was cancelled or could not be stored (the failure told,
// the lock as it was).
bool showLockDialog(QWidget *parent);
