/*
 * Builds a companion::Environment from three platform callbacks and hands it to
 * companion::launchPeriodicTable. The callbacks report whether Alt is held, return a file picked
 * in an open dialog, and save the preferences.
 */
#include "app/gui/PeriodicTableLaunch.h"

#include "app/CompanionLauncher.h"
#include "app/Preferences.h"

#include <QApplication>
#include <QFileDialog>

namespace orvantor {

void launchPeriodicTable()
{
    companion::Environment env;
    env.alternateKeyDown = [] {
        return bool(QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier);
    };
    env.chooseFile = []() -> std::optional<QString> {
        const QString chosen = QFileDialog::getOpenFileName(
            QApplication::activeWindow(), QString(), QString(),
            companion::FileTypeName + QStringLiteral(" (*)"), nullptr,
            QFileDialog::DontResolveSymlinks);
        // A cancelled dialog returns an empty path, which is reported as no choice (nullopt)
        // rather than as an empty file name.
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    };
    env.savePreferences = [] { savePreferences(); };
    companion::launchPeriodicTable(env);
}

} // namespace orvantor
