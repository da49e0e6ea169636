#pragma once

#include "data/TextTable.h"

#include <QString>

// American to British spelling of chemical names.
namespace british {

// 13 rows of spelling pairs: column 0 the British word, column 1 the
// American one. Empty until britishBuildTranslationTable() fills it.
extern TextTable BritishTranslationTable;

// Builds the translation table; called once at start-up before any
// translation.
void britishBuildTranslationTable();

// The text with American spellings replaced by British ones.
QString britishTranslate(const QString &text);

} // namespace british
