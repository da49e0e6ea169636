/*
 * Maps a confirmation mode to the dialog's question, explanation and button caption. Any other
 * number, 0 included, takes the default branch and gives three empty texts.
 */
#include "ui/scores/ConfirmationTexts.h"

namespace scores {

ConfirmationTexts confirmationTexts(int mode)
{
    switch (mode) {
    case RemoveLockMode:
        return {QStringLiteral("Are you sure you want to remove the lock on the preferences and scores?"),
                QStringLiteral("If you remove the lock, anyone can access and change the preferences "
                               "and scores without a password."),
                QStringLiteral("Remove Lock")};
    case DeleteAllScoresMode:
        return {QStringLiteral("Are you sure you want to delete all scores?  This cannot be undone!"),
                QStringLiteral("If you only want to delete an individual score, click Cancel."),
                QStringLiteral("Delete All Scores")};
    default:
        return {};
    }
}

} // namespace scores
