#pragma once

#include <QString>

// The confirmation dialog's two modes, chosen by Globals::whichGeneralDialog
// just before the dialog is shown, and what it says in each.
namespace scores {

enum ConfirmationMode {
    // The preferences window's Unlock button: remove the password lock.
    RemoveLockMode = 1,
    // The scores window's Delete All button: delete every recorded score.
    DeleteAllScoresMode = 2,
};

struct ConfirmationTexts
{
    QString question;
    QString explanation;
    // The confirming button's caption.
    QString confirmCaption;
};

// The texts of a mode; all empty for any other mode.
ConfirmationTexts confirmationTexts(int mode);

} // namespace scores
