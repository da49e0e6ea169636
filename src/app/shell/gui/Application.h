#pragma once

#include "app/Connectivity.h"
#include "app/gui/Menu.h"

#include <QHash>
#include <QObject>
#include <QUrl>

#include <functional>

namespace orvantor {

// The application object: it serves the application-wide menu items
// (Preferences, View Scores, About, Quorvelantrixa, Naming, Help, the web
// site and Check For Updates), keeps them enabled (Preferences, View Scores
// and Naming only while no modal window is up, which would block their
// windows), and runs the program's opening steps.
class Application : public QObject, public MenuClient
{
    Q_OBJECT

public:
    Application();

    // Binds the eight application items to their handlers, by item name.
    void addMenuHandlers();

    // The opening steps, once, before the start window is first acted on:
    // the separator, the system check, the random generator, the spelling
    // table, the leftovers of killed rewrites beside the program's files,
    // the preferences, the data, the licence notice after a version change,
    // the run flags. False when the system is too old and the
    // program must end.
    bool open();

    // Sets Globals::specialChar, the score-record separator "◊".
    static void SpecialTextSetup();

    void enableMenuItems() override;
    bool menuAction(const QString &itemName) override;

    // The menu handlers; each returns false.
    bool EditOrvantorsChallengePreferences_Action();
    bool AppleAboutOrvantorsChallenge_Action();
    bool ReferenceGoToPeriodicTable_Action();
    bool ReferenceNamingIons_Action();
    bool HelpOrvantorsChallengeHelp_Action();
    bool EditOrvantorsChallengeScores_Action();
    bool HelpVisitVantorelWebsite_Action();
    bool HelpCheckForUpdates_Action();

    // Where the keyboard state (for About) and the network interfaces come from, and
    // what hands a page to the web browser, false when it cannot (the
    // system's by default; tests put their own).
    std::function<Qt::KeyboardModifiers()> keyboardModifiers;
    std::function<QList<connectivity::Interface>()> networkInterfaces;
    std::function<bool(const QUrl &)> openUrl;

private:
    bool openPage(const QString &address, const QString &noConnectionText,
                  const QString &noBrowserText);

    QHash<QString, bool (Application::*)()> handlers_;
};

// The application object, made at the first call (start-up), the same from
// then on; it is the menu's application client.
Application &App();

// Shows every Messages::show text in a modal message box.
void installMessageBoxes();

// The start-up before the event loop: the application object with its menu
// handlers, the start window, the opening steps; the start window's first
// activation comes after them. False when the program must end at once.
bool startUp();

} // namespace orvantor
