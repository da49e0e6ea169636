#pragma once

#include <QString>

// The preferences file: the PreferenceSet properties of Globals, kept
// between runs in the user's preferences folder.
namespace orvantor {

// The program's version, written into the file and compared at start-up.
inline const QString RunningVersion = QStringLiteral("1.6.1");

// The user's preferences folder (created when missing), and the file in it.
QString preferencesFolder();
QString preferencesFilePath();

// Assigns every preference its default.
void setDefaultPreferences();

// Defaults, then the preferences file, else a migration of the earlier file
// (setting Globals::isNewUser when neither exists); then rewrites the file,
// unless reading it failed.
void loadPreferences();

// Writes every preference to the file (replacing it whole). Shows the
// failure's message and keeps the old file when it cannot.
void savePreferences();

// "1" and "0" as stored booleans.
bool oneZero(const QString &value);

// Reads the earlier versions' file once; true when it was read.
bool loadLegacyPreferences();

} // namespace orvantor
