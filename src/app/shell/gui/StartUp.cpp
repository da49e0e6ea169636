#include "app/Preferences.h"
#include "app/StorageCommon.h"
#include "app/VantorelBasics.h"
#include "app/gui/Windows.h"
#include "app/shell/gui/Application.h"
#include "challenges/blacksmith/IonLookup.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "data/Globals.h"
#include "ui/reference/gui/HelpWindow.h"
#include "ui/start/gui/StartWindow.h"

namespace orvantor {

bool Application::open()
{
    SpecialTextSetup();
    if (VantorelBasics::checkOSversion())
        return false;
    Globals::isNewUser = false;
    Globals::globalRandom = std::make_unique<SystemRandom>();
    british::britishBuildTranslationTable();
    blacksmith::setBritishTranslator(&british::britishTranslate);
    // What rewrites of the preferences and score files left beside them
    // when the program was killed goes before either is read.
    removeLeftoverTemporariesOfKeptFiles();
    loadPreferences();
    loadDataSets();
    if (Globals::prefLastVersion != RunningVersion) {
        Globals::globalOpenToLicense = true;
        Windows::show(helpWindow());
    }
    Globals::fileFilledReminder = false;
    Globals::previousQEasy = QList<int>{0};
    Globals::previousQMedium = QList<int>{0};
    Globals::previousQWizard = QList<int>{0};
    return true;
}

bool startUp()
{
    Application &app = App();
    app.addMenuHandlers();
    // The start window is shown at once, but its first activation waits for
    // the opening steps.
    StartWindow::holdActivations(true);
    startWindow();
    if (!app.open())
        return false;
    StartWindow::holdActivations(false);
    return true;
}

} // namespace orvantor
