#pragma once

#include <QString>

// Turns the built-in data texts into the tables of Globals.
namespace orvantor {

// Fetches one of the twelve keyed texts (key compared without regard to
// case), rewrites it to British spelling when Globals::prefspelling is 2 and
// the text takes it, and puts its first 118 lines into Globals::eTempLoadFile.
// Returns the text's line count (its CR count plus one).
int loadDataFromHiddenWindow(const QString &key);

// Fills every data table, list and count of Globals from the built-in texts.
// Called once at start-up, after the British table is built and the
// preferences are loaded.
void loadDataSets();

} // namespace orvantor
