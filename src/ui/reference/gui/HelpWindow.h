#pragma once

#include "ui/reference/gui/ReferenceWindow.h"

class QTabWidget;
class QTextEdit;

// The help: five tabs of read-only text. It opens at "License" when the
// start-up asks for it (Globals::globalOpenToLicense), otherwise at "Use";
// Ctrl+1 to Ctrl+5 pick the tabs; Close Window closes it.
class HelpWindow : public ReferenceWindow
{
    Q_OBJECT

public:
    enum Tab { Introduction, Setup, Use, HistoryCredits, License };

    HelpWindow();

    QTabWidget *TabPanel1() const { return tabPanel1_; }
    QTextEdit *EditField1() const { return editFields_[Introduction]; }
    QTextEdit *EditField2() const { return editFields_[Setup]; }
    QTextEdit *EditField3() const { return editFields_[Use]; }
    QTextEdit *EditField5() const { return editFields_[HistoryCredits]; }
    QTextEdit *EditField6() const { return editFields_[License]; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeControls();

    QTabWidget *tabPanel1_ = nullptr;
    QTextEdit *editFields_[5] = {};
    bool placed_ = false;
};

// The help window's single instance, created (and shown) at the first call
// after it was closed.
HelpWindow *helpWindow();
