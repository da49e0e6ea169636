#pragma once

#include <QString>

// American to British spelling of chemical names.
namespace british {

// Builds the translation table; called once at start-up before any
// translation.
void britishBuildTranslationTable();

// The text with American spellings replaced by British ones.
QString britishTranslate(const QString &text);

} // namespace british
