#pragma once

class QKeyEvent;
class QTabWidget;

// Windows with tabs pick them by Ctrl and a digit: Ctrl+1 the first tab,
// Ctrl+2 the second, and so on up to the number of tabs. Selects the tab and
// returns true when the key is such a combination; otherwise changes nothing
// and returns false.
bool selectTabByDigit(QTabWidget *tabs, const QKeyEvent *event);
