#pragma once

#include "ui/reference/NamingExamples.h"
#include "ui/reference/gui/ReferenceWindow.h"

#include <array>
#include <memory>

class FormulaCanvas;
class QLabel;
class QPushButton;
class QTabWidget;
class ShadedListbox;

// The naming reference: four tabs that teach how compounds are named, with
// the ions, covalent compounds and acids of the challenges listed from the
// data tables and four random example ionic compounds ("Show More Examples"
// draws four more). Ctrl+1 to Ctrl+4 pick the tabs; Close Window closes it.
// Starting a challenge from the start window closes it too (it finds this
// window by its class name, NamingWindow).
class NamingWindow : public ReferenceWindow
{
    Q_OBJECT

public:
    enum Tab { Ions, IonicCompounds, CovalentCompounds, Acids };
    static constexpr int ContentWidth = 670;
    static constexpr int ContentHeight = 460;

    NamingWindow();
    ~NamingWindow() override;

    // The controls, by their names.
    QTabWidget *TabPanel1() const { return tabPanel1_; }
    QLabel *StaticText1() const { return staticText1_; } // the ions text
    QLabel *StaticText2() const { return staticText2_; } // "Positive Ions"
    QLabel *StaticText8() const { return staticText8_; } // "Negative Ions"
    ShadedListbox *PosListbox() const { return posListbox_; }
    ShadedListbox *NegListbox() const { return negListbox_; }
    QLabel *StaticText4() const { return staticText4_; } // the ionic-compounds text
    QLabel *StaticText7() const { return staticText7_; } // "Examples:"
    QPushButton *PushButton1() const { return pushButton1_; } // "Show More Examples"
    // The example canvases, 1 to 4 from the top.
    FormulaCanvas *sample(int index) const { return samples_.at(index - 1); }
    QLabel *StaticText5() const { return staticText5_; } // the covalent-compounds text
    ShadedListbox *prefixList() const { return prefixList_; }
    QLabel *StaticText6() const { return staticText6_; } // the alternate-names note
    ShadedListbox *covalentListBox() const { return covalentListBox_; }
    QLabel *StaticText3() const { return staticText3_; } // the acids text
    ShadedListbox *acidListBox() const { return acidListBox_; }

    int totalPosIons() const { return totalPosIons_; }
    int totalNegIons() const { return totalNegIons_; }
    // Index 1 to 4: the text of each example.
    const QStringList &current4Samples() const { return examples_->samples(); }
    // The example formulas shown while the window has been open.
    const QStringList &previousQuestions() const { return examples_->history(); }

    // Four new examples, drawn on the canvases.
    void showRandomFormulas();

private:
    // Fills the ion, acid and covalent lists from the data tables and counts
    // the ions.
    void buildHelpFromArrays();

    QTabWidget *tabPanel1_ = nullptr;
    QLabel *staticText1_ = nullptr;
    QLabel *staticText2_ = nullptr;
    QLabel *staticText8_ = nullptr;
    ShadedListbox *posListbox_ = nullptr;
    ShadedListbox *negListbox_ = nullptr;
    QLabel *staticText4_ = nullptr;
    QLabel *staticText7_ = nullptr;
    QPushButton *pushButton1_ = nullptr;
    std::array<FormulaCanvas *, naming::ExampleGenerator::ExampleCount> samples_{};
    QLabel *staticText5_ = nullptr;
    ShadedListbox *prefixList_ = nullptr;
    QLabel *staticText6_ = nullptr;
    ShadedListbox *covalentListBox_ = nullptr;
    QLabel *staticText3_ = nullptr;
    ShadedListbox *acidListBox_ = nullptr;

    int totalPosIons_ = 0;
    int totalNegIons_ = 0;
    std::unique_ptr<naming::ExampleGenerator> examples_;
};

// The naming window's single instance, created (and shown) at the first call
// after it was closed.
NamingWindow *namingWindow();
