#include "ui/start/gui/ChallengeLaunch.h"

#include "challenges/blacksmith/gui/C7Window.h"
#include "data/Globals.h"
#include "quiz/gui/BackdropWindow.h"
#include "ui/start/gui/StartWindow.h"

#include <QMessageBox>
#include <QPushButton>

bool warnNoName()
{
    if (!(Globals::prefNameReminder && Globals::userName.isEmpty()))
        return true;
    QMessageBox box(startWindow());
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

// The challenge windows come with the quiz; until then a start asks its
// question and goes no further.
void startScribe()
{
    if (!warnNoName())
        return;
}

void startBlackSmith()
{
    if (!warnNoName())
        return;
    // Making the window starts its quiz.
    const bool block = Globals::prefBlockInterface;
    if (block)
        backdropWindow();
    C7Window *window = c7Window();
    window->setMenuBarVisible(!block);
    window->show();
    window->raise();
    window->activateWindow();
    startWindow()->hide();
    Globals::storedScore = false;
}

void startApprentice()
{
    if (!warnNoName())
        return;
}

void startApothecary()
{
    if (!warnNoName())
        return;
}

void startJourneyman()
{
    if (!warnNoName())
        return;
}

void startOrvantor()
{
    if (!warnNoName())
        return;
}
