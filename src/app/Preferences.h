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
// unless reading it failed. Once the file is written, the earlier file's
// password line, while it holds a password, is set to "no lock" (the user
// is told when that file cannot be rewritten; the next start tries again).
void loadPreferences();

// Writes every preference to the file (replacing it whole). Shows the
// failure's message and keeps the old file when it cannot; false then.
bool savePreferences();

// "1" and "0" as stored booleans.
bool oneZero(const QString &value);

// Reads the earlier versions' file once; true when it was read.
bool loadLegacyPreferences();

// ---- Added for the program and its windows -------------------------------

// Names the application to Qt so that the preferences folder is
// <XDG_CONFIG_HOME>/orvantor (~/.config/orvantor by default). The folder
// functions call it themselves.
void setApplicationIdentity();

// The earlier versions' file, "Orvantor Challenge Preferences", beside the
// preferences file.
QString legacyPreferencesFilePath();

// Brings every preference that a challenge cannot work with to the nearest
// value its row of the schema allows (question counts, element pools with
// 111 for any elements, guess and time limits, formats, the "Correct!"
// duration), a Journeyman count above its pool down to the pool, and a
// difficulty trio with no level on to easy. Run after the file or the
// earlier file is read.
void keepPreferencesInRange();

} // namespace orvantor
