#pragma once

#include "app/gui/Menu.h"
#include "ui/scores/ScoreListing.h"

#include <QMainWindow>

#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class SelectEditField;
class ScoreTable;
class ShadedListView;

// The scores window: the records of the loaded score lines
// (Globals::scoreFile) in a list of seven columns, narrowed by a name part
// and a challenge, sorted by a click on a heading; buttons to delete the
// selected record, to delete all records (through the confirmation dialog)
// and to export the score file. A document window beside the others, not
// modal. It lists what is loaded and never reads the file to list it.
class ScoresDialog : public QMainWindow, public MenuClient
{
    Q_OBJECT

public:
    ScoresDialog();
    ~ScoresDialog() override;

    SelectEditField *limitField() const { return limitField_; }
    ShadedListView *ListBox1() const { return listBox1_; }
    QPushButton *DeleteAllButton() const { return deleteAllButton_; }
    QPushButton *DeleteSelectedButton() const { return deleteSelectedButton_; }
    QLabel *StaticText1() const { return staticText1_; }
    QLabel *fileSizeField() const { return fileSizeField_; }
    QLabel *nameSizeField() const { return nameSizeField_; }
    QProgressBar *ProgressBar1() const { return progressBar1_; }
    QLabel *ListingText() const { return listingText_; }
    QComboBox *challengeLimitPopup() const { return challengeLimitPopup_; }
    QLabel *StaticText2() const { return staticText2_; }
    QPushButton *PushButton1() const { return pushButton1_; }
    QComboBox *ExportTypePopup() const { return exportTypePopup_; }
    QLabel *exportLabel() const { return exportLabel_; }
    QWidget *Canvas1() const { return canvas1_; }

    // 0 while the list shows every record, 1 while it shows the records that
    // pass the filters: how a deletion lists again.
    int Displaymode = 0;

    // Lists every loaded record (Displaymode 0).
    void displayAllScores();
    // Lists the records whose name contains the name part and whose
    // challenge the challenge filter admits (Displaymode 1).
    void displayOnlyName(const QString &namePart);
    // Deletes the selected row's record (every record of its index) from
    // the score file, loads the file again and lists it as before. Nothing
    // without a selected row.
    void deleteSelected();
    // Writes the score file as a tab-separated listing where the user
    // chooses.
    void exportScores();

    // True while a listing, a deletion or an export runs.
    bool isBusy() const { return busyDepth_ > 0; }

    // Where an export goes: the file the user chooses in a save dialog of
    // that title that suggests that path; empty when cancelled. Tests put
    // their own (nullptr: the standard dialog).
    using SaveDialog =
        std::function<QString(QWidget *parent, const QString &title, const QString &suggestedPath)>;
    static void setSaveDialog(SaveDialog dialog);

    void enableMenuItems() override;
    bool menuAction(const QString &itemName) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class Busy;

    void limitField_TextChange();
    void challengeLimitPopup_Change();
    void DeleteAllButton_Action();
    void DeleteSelectedButton_Action();
    void PushButton1_Action();
    void Canvas1_MouseUp(Qt::KeyboardModifiers modifiers);

    // Lists as the filters ask: everything when neither narrows the list.
    void listByFilters();
    // After a listing: drawn once, in file order, nothing selected.
    void listed();
    void sortByHeading(int column);
    void placeControls();

    SelectEditField *limitField_ = nullptr;
    ShadedListView *listBox1_ = nullptr;
    ScoreTable *table_ = nullptr;
    QPushButton *deleteAllButton_ = nullptr;
    QPushButton *deleteSelectedButton_ = nullptr;
    QLabel *staticText1_ = nullptr;
    QLabel *fileSizeField_ = nullptr;
    QLabel *nameSizeField_ = nullptr;
    QProgressBar *progressBar1_ = nullptr;
    QLabel *listingText_ = nullptr;
    QComboBox *challengeLimitPopup_ = nullptr;
    QLabel *staticText2_ = nullptr;
    QPushButton *pushButton1_ = nullptr;
    QComboBox *exportTypePopup_ = nullptr;
    QLabel *exportLabel_ = nullptr;
    QWidget *canvas1_ = nullptr;

    int busyDepth_ = 0;
    // A filter changed while other work ran: list again when it ends.
    bool listAgain_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

// The scores window's single instance, created (and shown, its list
// filled) at the first call after it was closed.
ScoresDialog *scoresDialog();

// The scores window if one is open, else nullptr; creates none.
ScoresDialog *openScoresDialog();
