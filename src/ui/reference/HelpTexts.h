#pragma once

#include <QString>
#include <QStringList>

// The five texts of the help window, one per tab.
namespace help {

// The tab captions, left to right.
QStringList tabCaptions();

QString introduction();
QString setup();
QString use();
QString historyCredits();
QString license();

// The five texts in tab order.
QStringList texts();

} // namespace help
