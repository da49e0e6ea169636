#pragma once

#include "app/gui/Menu.h"
#include "ui/start/RecentHighScores.h"

#include <QMainWindow>

class BevelButton;
class Canvas;
class QLabel;
class QProgressBar;
class SelectEditField;
class ShadedListbox;

// The main window: name entry, the six challenge buttons, the recent high
// scores and the two reference buttons. Closing it quits the program; a
// quiz hides it.
class StartWindow : public QMainWindow, public MenuClient
{
    Q_OBJECT

public:
    StartWindow();

    // The controls, by their names.
    QLabel *typeNameStatic() const { return typeNameStatic_; }
    SelectEditField *nameEntryField() const { return nameEntryField_; }
    Canvas *aboutButtonCanvas() const { return aboutButtonCanvas_; }
    QLabel *challengeSelectField() const { return challengeSelectField_; }
    BevelButton *BevelScribe() const { return challengeButton(1); }
    BevelButton *BevelBlacksmith() const { return challengeButton(7); }
    BevelButton *BevelApprentice() const { return challengeButton(2); }
    BevelButton *BevelApothecary() const { return challengeButton(6); }
    BevelButton *BevelJourneyman() const { return challengeButton(5); }
    BevelButton *BevelOrvantor() const { return challengeButton(3); }
    // The button of a challenge number; nullptr for any other number.
    BevelButton *challengeButton(int challengeNumber) const;
    QLabel *topScoreStatic() const { return topScoreStatic_; }
    QProgressBar *ProgressBar1() const { return progressBar1_; }
    QLabel *refStaticText() const { return refStaticText_; }
    ShadedListbox *ListBox1() const { return listBox1_; }
    BevelButton *BevelPTRef() const { return bevelPTRef_; }
    BevelButton *BevelNamingRef() const { return bevelNamingRef_; }
    QLabel *StaticText1() const { return staticText1_; }

    // Gives the challenge button of a hover number (1 Scribe, 2 Apprentice,
    // 3 Journeyman, 4 Apothecary, 5 Orvantor, 7 Blacksmith) its label picture
    // back, for every button but that one, unless it already shows it.
    void cleanUpOtherIcons(int hoverNumber);

    // The recent high scores: heading, busy bar and the list's eleven rows.
    void displayTop10();
    void buildTopScoreList(const QString &heading) { scores_.buildTopScoreList(heading); }
    void topScore(const QString &line, double f) { scores_.topScore(line, f); }
    const QStringList &top10() const { return scores_.top10; }
    double bottomPercentage() const { return scores_.bottomPercentage; }
    QString lastSearchName;

    // Runs at every activation: reloads the scores, refreshes the name field
    // and the list, greets a new user once.
    void activate();

    // While held, activations are not acted on: the application holds them
    // until its opening steps are done, then releases them.
    static void holdActivations(bool hold);

    // The greeting of a first start.
    static QString welcomeText();

    void enableMenuItems() override;
    bool menuAction(const QString &itemName) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The buttons are in the catalogue's order; these take a position in it.
    void nameEntryField_TextChange();
    void challengeMouseEnter(int position);
    void challengeMouseExit(int position);
    void activationRequested();

    QLabel *typeNameStatic_ = nullptr;
    SelectEditField *nameEntryField_ = nullptr;
    Canvas *aboutButtonCanvas_ = nullptr;
    QLabel *challengeSelectField_ = nullptr;
    QList<BevelButton *> buttons_;
    QLabel *topScoreStatic_ = nullptr;
    QProgressBar *progressBar1_ = nullptr;
    QLabel *refStaticText_ = nullptr;
    ShadedListbox *listBox1_ = nullptr;
    BevelButton *bevelPTRef_ = nullptr;
    BevelButton *bevelNamingRef_ = nullptr;
    QLabel *staticText1_ = nullptr;

    RecentHighScores scores_;
    bool opened_ = false;
    bool activationQueued_ = false;
};

// The start window's single instance, created (and shown) at the first call.
StartWindow *startWindow();

namespace orvantor {
// Puts the maker's masked logo on the start window's logo canvas; nothing
// when either picture cannot be loaded.
void maskIcon();
} // namespace orvantor
