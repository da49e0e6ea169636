#include "app/shell/gui/Application.h"

#include "app/Lock.h"
#include "app/Messages.h"
#include "app/gui/PeriodicTableLaunch.h"
#include "app/gui/Windows.h"
#include "data/Globals.h"
#include "ui/prefs/gui/AccessDialog.h"
#include "ui/prefs/gui/PrefsDialog.h"
#include "ui/reference/AboutTexts.h"
#include "ui/reference/gui/AboutDialog.h"
#include "ui/reference/gui/HelpWindow.h"
#include "ui/reference/gui/NamingWindow.h"
#include "ui/scores/gui/ScoresDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace orvantor {
namespace {

const char *const ApplicationItems[] = {
    "AppleAboutOrvantorsChallenge", "EditOrvantorsChallengePreferences",
    "EditOrvantorsChallengeScores", "ReferenceGoToPeriodicTable",
    "ReferenceNamingIons",          "HelpOrvantorsChallengeHelp",
    "HelpVisitVantorelWebsite",     "HelpCheckForUpdates",
};

// The items among them whose window a modal window would block.
constexpr std::string_view BlockedItems[] = {
    "EditOrvantorsChallengePreferences",
    "EditOrvantorsChallengeScores",
    "ReferenceNamingIons",
};

} // namespace

Application::Application() : QObject(qApp)
{
    keyboardModifiers = [] { return QGuiApplication::queryKeyboardModifiers(); };
    networkInterfaces = platform::networkInterfaces;
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

void Application::addMenuHandlers()
{
    handlers_.insert(QStringLiteral("EditOrvantorsChallengePreferences"),
                     &Application::EditOrvantorsChallengePreferences_Action);
    handlers_.insert(QStringLiteral("AppleAboutOrvantorsChallenge"),
                     &Application::AppleAboutOrvantorsChallenge_Action);
    handlers_.insert(QStringLiteral("ReferenceGoToPeriodicTable"),
                     &Application::ReferenceGoToPeriodicTable_Action);
    handlers_.insert(QStringLiteral("ReferenceNamingIons"), &Application::ReferenceNamingIons_Action);
    handlers_.insert(QStringLiteral("HelpOrvantorsChallengeHelp"),
                     &Application::HelpOrvantorsChallengeHelp_Action);
    handlers_.insert(QStringLiteral("EditOrvantorsChallengeScores"),
                     &Application::EditOrvantorsChallengeScores_Action);
    handlers_.insert(QStringLiteral("HelpVisitVantorelWebsite"),
                     &Application::HelpVisitVantorelWebsite_Action);
    handlers_.insert(QStringLiteral("HelpCheckForUpdates"), &Application::HelpCheckForUpdates_Action);
}

void Application::SpecialTextSetup()
{
    Globals::specialChar = QString(QChar(0x25CA));
}

void Application::enableMenuItems()
{
    // While a modal window is up, the commands that open a window of their
    // own wait: the window would open behind it, blocked, and take the
    // keyboard with it. The help and the about box open over it, usable.
    // (The challenges are the start window's, which a modal window keeps
    // from the front.)
    const bool modalUp = Windows::applicationModalWindowUp();
    for (const char *name : ApplicationItems) {
        const bool blocked = std::find(std::begin(BlockedItems), std::end(BlockedItems),
                                       std::string_view(name))
                             != std::end(BlockedItems);
        if (!(modalUp && blocked))
            Menu::enable(QString::fromLatin1(name));
    }
}

bool Application::menuAction(const QString &itemName)
{
    const auto handler = handlers_.value(itemName, nullptr);
    if (!handler)
        return false;
    (this->*handler)();
    return true;
}

bool Application::EditOrvantorsChallengePreferences_Action()
{
    if (!lock::isSet()) {
        Windows::show(prefsDialog());
        return false;
    }
    // With a lock set the password prompt comes first; it opens the
    // preferences window itself once the right password is typed.
    Globals::whichAccessDialog = prefs::AccessPreferences;
    showAccessDialog();
    return false;
}

bool Application::EditOrvantorsChallengeScores_Action()
{
    if (!lock::isSet()) {
        Windows::show(scoresDialog());
        return false;
    }
    // While the lock is set, an open scores window only comes to the front.
    if (ScoresDialog *open = openScoresDialog()) {
        Windows::show(open);
        return false;
    }
    // Otherwise the password prompt opens it once the password is typed.
    Globals::whichAccessDialog = prefs::AccessScores;
    showAccessDialog();
    return false;
}

bool Application::ReferenceNamingIons_Action()
{
    Windows::show(namingWindow());
    return false;
}

bool Application::AppleAboutOrvantorsChallenge_Action()
{
    const Qt::KeyboardModifiers held = keyboardModifiers();
    if (held & Qt::ControlModifier)
        aboutDialog()->StaticText3()->setText(about::HiddenText);
    if (held & Qt::AltModifier)
        aboutDialog()->StaticText3()->setText(about::HiddenText);
    Windows::show(aboutDialog());
    return false;
}

bool Application::ReferenceGoToPeriodicTable_Action()
{
    launchPeriodicTable();
    return false;
}

bool Application::HelpOrvantorsChallengeHelp_Action()
{
    Windows::show(helpWindow());
    return false;
}

bool Application::HelpVisitVantorelWebsite_Action()
{
    return openPage(connectivity::HomePage, connectivity::NoConnectionWebsite,
                    connectivity::NoBrowserWebsite);
}

bool Application::HelpCheckForUpdates_Action()
{
    return openPage(connectivity::DownloadsPage, connectivity::NoConnectionUpdates,
                    connectivity::NoBrowserUpdates);
}

bool Application::openPage(const QString &address, const QString &noConnectionText,
                           const QString &noBrowserText)
{
    if (!connectivity::hasNetworkAddress(networkInterfaces()))
        Messages::show(noConnectionText);
    else if (!openUrl(QUrl(address)))
        Messages::show(noBrowserText);
    return false;
}

Application &App()
{
    static QPointer<Application> app;
    if (!app) {
        app = new Application;
        Menu::setApplicationClient(app.data());
    }
    return *app;
}

void installMessageBoxes()
{
    Messages::setHandler([](const QString &text) {
        // Over the window in front; when none is active yet (the window
        // system hands the activation back to the window under a message
        // that has just closed only a moment later), over the modal window
        // that holds the program, such as the next message of a series.
        QWidget *over = QApplication::activeWindow();
        if (!over)
            over = QApplication::activeModalWidget();
        QMessageBox box(over);
        box.setWindowTitle(QStringLiteral("Orvantor's Challenge"));
        // A message may name a user's file: shown as written, never as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    });
}

} // namespace orvantor
