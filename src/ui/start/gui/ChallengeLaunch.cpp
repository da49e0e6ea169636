#include "ui/start/gui/ChallengeLaunch.h"

#include "app/gui/Windows.h"
#include "data/Globals.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/ChallengeWindows.h"
#include "quiz/gui/QuizWindow.h"
#include "ui/start/gui/StartWindow.h"

#include <QMessageBox>
#include <QPushButton>

bool warnNoName()
{
    if (!(Globals::prefNameReminder && Globals::userName.isEmpty()))
        return true;
    QMessageBox box(startWindow());
    box.setWindowTitle(QStringLiteral("Orvantor's Challenge"));
    box.setWindowModality(Qt::WindowModal);
    box.setText(QStringLiteral("You have not entered a name. Are you sure you want to continue?"));
    box.setInformativeText(
        QStringLiteral("If you take the quiz without entering a name, your score will be anonymous."));
    QPushButton *yes = box.addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() != no;
}

namespace {

// Closes the naming reference window when it is open; no other window.
void closeNamingWindows()
{
    const QList<QWidget *> windows = Windows::openWindows();
    for (QWidget *window : windows) {
        if (window->inherits("NamingWindow"))
            window->close();
    }
}

} // namespace

void startChallenge(int challengeNumber)
{
    if (!warnNoName())
        return;
    if (!hasChallengeWindow(challengeNumber))
        return;
    // The backdrop goes first when the interface is blocked; the challenge
    // window (made now, so its quiz begins) comes in front of it with its
    // menu bar hidden while blocked; the start window steps aside, and the
    // new quiz's score is not yet recorded.
    QuizWindow *window = nullptr;
    if (Globals::prefBlockInterface) {
        Windows::show(backdropWindow());
        window = challengeWindow(challengeNumber);
        window->setMenuBarVisible(false);
    } else {
        window = challengeWindow(challengeNumber);
        window->setMenuBarVisible(true);
    }
    Windows::show(window);
    closeNamingWindows();
    startWindow()->hide();
    Globals::storedScore = false;
}
