#pragma once

#include <QDialog>

class Canvas;
class QLabel;
class QPushButton;

// The confirmation dialog of the two requests that cannot be undone: the
// mode in Globals::whichGeneralDialog when it is made (1 removes the
// password lock, 2 deletes all scores; see scores::ConfirmationMode) picks
// its question, its explanation and its confirming button's caption. Only a
// click on the confirming button does the job; Cancel, Return and Escape
// close it with nothing changed. It has no close box.
//
// Use it through showGeneralDialog:
//
//     Globals::whichGeneralDialog = scores::RemoveLockMode;
//     if (showGeneralDialog(this)) {
//         LockButton->setEnabled(true);    // the lock is gone and saved
//         UnlockButton->setEnabled(false);
//     }
class GeneralDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GeneralDialog(QWidget *parent = nullptr);

    Canvas *Canvas1() const { return canvas1_; }
    QLabel *dialogQuestion() const { return dialogQuestion_; }
    QLabel *dialogExplain() const { return dialogExplain_; }
    QPushButton *PushButton2() const { return pushButton2_; }
    QPushButton *PushButton1() const { return pushButton1_; }

    // The mode the dialog was made in.
    int mode() const { return mode_; }

    // The program icon at 70 x 70, with its mask's transparency, as the
    // icon canvas's backdrop; a message when the pictures cannot be loaded.
    void showIcon();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The confirming button: does the mode's job and closes the dialog, or
    // tells what failed and stays open.
    void PushButton1_Action();

    Canvas *canvas1_ = nullptr;
    QLabel *dialogQuestion_ = nullptr;
    QLabel *dialogExplain_ = nullptr;
    QPushButton *pushButton2_ = nullptr;
    QPushButton *pushButton1_ = nullptr;
    int mode_ = 0;
    bool confirming_ = false;
};

// Shows a new confirmation dialog in the mode of Globals::whichGeneralDialog,
// modal over the parent, and returns once it has closed: true when the user
// confirmed and the job is done (mode 1: no lock is set, and the
// preferences file is rewritten at once; mode 2: the score file holds only
// its header line, the loaded score lines are empty and an open scores
// window lists nothing), false when it was cancelled (nothing changed), the
// mode is neither, or the preferences file could not be written in mode 1
// (the failure told, the lock kept as the file keeps it).
bool showGeneralDialog(QWidget *parent);
