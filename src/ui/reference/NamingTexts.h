#pragma once

#include <QString>
#include <QStringList>

// The texts of the naming reference window.
namespace naming {

QString windowTitle();

// The tab captions, left to right: Ions, Ionic Compounds, Covalent
// Compounds, Acids.
QStringList tabCaptions();

// The explanation at the top of each tab, and the note on alternate names
// beside the covalent compounds.
QString ionsText();
QString ionicCompoundsText();
QString covalentCompoundsText();
QString alternateNamesNote();
QString acidsText();

} // namespace naming
