/*
 * Qt Test suite for the naming reference window. It covers opening the window from the Reference
 * menu, Ctrl+N and the start window's button; its fixed layout and texts; the ion, compound, acid
 * and prefix lists built from the Globals tables; Ctrl+digit tab switching; example drawing under
 * a scripted random source; closing; and empty tables. initTestCase sets up the application
 * against a temporary config directory and loads the data sets once. cleanup closes any visible
 * naming window after every test, so each test's namingWindow() call starts from a window built
 * for that test. The helpers find the open window, map controls into content coordinates and
 * script ion draws by name.
 */
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "app/Preferences.h"
#include "app/gui/Menu.h"
#include "data/DataLoader.h"
#include "data/Globals.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "quiz/gui/QuizWindow.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/reference/NamingTexts.h"
#include "ui/reference/gui/NamingWindow.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/ShadedListbox.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::activate;
using TestSupport::rowFraction;

namespace {

// The three ways the tests open the window, used as the data column of opensOnceFromEachOpener.
enum class Opener { MenuItem, CtrlN, StartButton };

void open(Opener opener)
{
    // The start window is activated first, so that the menu dispatch and the Ctrl+N key click
    // reach it.
    activate(startWindow());
    switch (opener) {
    case Opener::MenuItem:
        QVERIFY(Menu::dispatch(QStringLiteral("ReferenceNamingIons")));
        break;
    case Opener::CtrlN:
        QTest::keyClick(startWindow(), Qt::Key_N, Qt::ControlModifier);
        break;
    case Opener::StartButton:
        QTest::mouseClick(startWindow()->BevelNamingRef(), Qt::LeftButton);
        break;
    }
}

// The naming window that is open, or nullptr.
NamingWindow *openNamingWindow()
{
    // Returns the first visible NamingWindow among the top-level widgets. A window that has been
    // closed but not yet destroyed is skipped because of the isVisible test.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *naming = qobject_cast<NamingWindow *>(w); naming && naming->isVisible())
            return naming;
    }
    return nullptr;
}

// Does nothing when no naming window is visible, so running cleanup after a test that already
// closed its window is harmless. Otherwise it closes the window and waits, through the QPointer,
// until it is destroyed.
void closeNaming()
{
    QPointer<NamingWindow> w = openNamingWindow();
    if (!w)
        return;
    w->close();
    QTRY_VERIFY(!w);
}

// The row of the ion with this name in the table.
int rowOf(const TextTable &ions, const QString &name)
{
    // Scans until the first row with an empty name cell, which ends the table's rows. Returns -1
    // if the name does not appear before that row.
    for (int r = 0; !ions.at(r, 0).isEmpty(); ++r) {
        if (ions.at(r, 0) == name)
            return r;
    }
    return -1;
}

// Fixes the examples' draws: the cation and the anion of each pair by name.
void drawPairs(const QList<std::pair<QString, QString>> &pairs)
{
    // Two fractions per example in draw order: the cation row scaled over 33 positive ions, then
    // the anion row over 36 negative ions. These are the totals checked in listsFromTheTables.
    QList<double> fractions;
    for (const auto &[cation, anion] : pairs) {
        fractions << rowFraction(rowOf(Globals::ePosIons, cation), 33)
                  << rowFraction(rowOf(Globals::eNegIons, anion), 36);
    }
    // Replaces the global random source. A window created after this call draws the scripted pairs
    // in order.
    Globals::globalRandom = std::make_unique<ScriptedRandom>(fractions);
}

// Geometry relative to the central widget, so it can be compared with the layout's figures however
// deeply the control is nested in tab pages.
QRect inContent(QWidget *control, NamingWindow *w)
{
    return QRect(control->mapTo(w->centralWidget(), QPoint(0, 0)), control->size());
}

QStringList rowCells(const QTreeWidgetItem *item)
{
    QStringList cells;
    for (int c = 0; c < item->columnCount(); ++c)
        cells << item->text(c);
    return cells;
}

} // namespace

// Registers Opener so QTest can store it in a data column.
Q_DECLARE_METATYPE(Opener)

class TestNamingWindow : public QObject
{
    Q_OBJECT

private:
    // Holds the config directory for the whole run, which keeps the tests from reading or writing
    // the user's settings.
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        // The application is set up with the config path before the preference defaults are
        // applied and the data tables are loaded.
        TestSupport::setUpApplication(config_.path());
        orvantor::setDefaultPreferences();
        orvantor::loadDataSets();
    }
    void cleanup() { closeNaming(); }
    void cleanupTestCase() { TestSupport::closeEverything(); }

    // Reference > Naming..., Ctrl+N and the start window's button open the
    // window; a second request only brings it to the front.
    void opensOnceFromEachOpener_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::newRow("menu item") << Opener::MenuItem;
        QTest::newRow("Ctrl+N") << Opener::CtrlN;
        QTest::newRow("start window button") << Opener::StartButton;
    }
    void opensOnceFromEachOpener()
    {
        QFETCH(Opener, opener);
        // Relies on cleanup from the previous data row having closed the window.
        QVERIFY(!openNamingWindow());
        open(opener);
        NamingWindow *w = openNamingWindow();
        QVERIFY(w);
        QCOMPARE(w, namingWindow());
        QCOMPARE(w->windowTitle(), QStringLiteral("Naming Chemical Compounds"));
        QCOMPARE(w->TabPanel1()->currentIndex(), int(NamingWindow::Ions));
        QTRY_COMPARE(QApplication::activeWindow(), w);

        // Switches to Acids and records the examples before the second open. Unchanged tab,
        // examples and history afterwards show that the window was brought forward, not rebuilt.
        w->TabPanel1()->setCurrentIndex(NamingWindow::Acids);
        const QStringList examples = w->current4Samples();
        open(opener);
        QCOMPARE(openNamingWindow(), w);
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QCOMPARE(w->TabPanel1()->currentIndex(), int(NamingWindow::Acids));
        QCOMPARE(w->current4Samples(), examples);
        // 5 is the empty leading entry plus the four examples drawn at creation. A rebuild or a
        // new draw would change the examples or this count.
        QCOMPARE(w->previousQuestions().size(), 5);
    }

    void windowAndControls()
    {
        NamingWindow *w = namingWindow();
        // Polls until the layout settles at 670x460. Equal minimum and maximum sizes make the
        // window fixed-size, matching the missing maximize button checked next.
        QTRY_COMPARE(w->centralWidget()->size(), QSize(670, 460));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(w->menuBar()->isVisible());

        QTabWidget *tabs = w->TabPanel1();
        QCOMPARE(tabs->geometry(), QRect(-3, 8, 680, 455));
        QCOMPARE(tabs->tabBar()->font().pixelSize(), 12);
        QCOMPARE(tabs->count(), 4);
        const QStringList captions{"Ions", "Ionic Compounds", "Covalent Compounds", "Acids"};
        for (int t = 0; t < 4; ++t)
            QCOMPARE(tabs->tabText(t), captions[t]);

        // One expected control: the widget, the tab whose page holds it, its rectangle in content
        // coordinates and its font pixel size.
        struct Control
        {
            QWidget *widget;
            int tab;
            QRect rect;
            int pixels;
        };
        const QList<Control> controls{
            {w->StaticText1(), NamingWindow::Ions, {15, 43, 640, 93}, 11},
            {w->StaticText2(), NamingWindow::Ions, {11, 139, 215, 20}, 10},
            {w->StaticText8(), NamingWindow::Ions, {339, 139, 226, 20}, 10},
            {w->PosListbox(), NamingWindow::Ions, {11, 157, 320, 292}, 12},
            {w->NegListbox(), NamingWindow::Ions, {338, 157, 320, 292}, 12},
            {w->StaticText4(), NamingWindow::IonicCompounds, {11, 43, 644, 111}, 11},
            {w->StaticText7(), NamingWindow::IonicCompounds, {25, 165, 100, 20}, 12},
            {w->PushButton1(), NamingWindow::IonicCompounds, {141, 165, 206, 20}, 12},
            {w->sample(1), NamingWindow::IonicCompounds, {17, 204, 635, 50}, 26},
            {w->sample(2), NamingWindow::IonicCompounds, {17, 266, 635, 50}, 26},
            {w->sample(3), NamingWindow::IonicCompounds, {17, 328, 635, 50}, 26},
            {w->sample(4), NamingWindow::IonicCompounds, {17, 390, 635, 50}, 26},
            {w->StaticText5(), NamingWindow::CovalentCompounds, {11, 43, 436, 136}, 11},
            {w->prefixList(), NamingWindow::CovalentCompounds, {460, 46, 190, 200}, 12},
            {w->StaticText6(), NamingWindow::CovalentCompounds, {460, 256, 190, 186}, 11},
            {w->covalentListBox(), NamingWindow::CovalentCompounds, {13, 184, 434, 256}, 12},
            {w->StaticText3(), NamingWindow::Acids, {13, 41, 645, 180}, 11},
            {w->acidListBox(), NamingWindow::Acids, {25, 221, 620, 217}, 12},
        };
        // For each tab, only that tab's controls must be visible. Geometry and font are checked
        // only for them, since hidden pages may not be laid out.
        for (int t = 0; t < 4; ++t) {
            tabs->setCurrentIndex(t);
            for (const Control &c : controls) {
                QCOMPARE(c.widget->isVisible(), c.tab == t);
                if (c.tab != t)
                    continue;
                QVERIFY(tabs->widget(t)->isAncestorOf(c.widget));
                // Polls because a page is laid out only after its tab becomes current.
                QTRY_COMPARE(inContent(c.widget, w), c.rect);
                QCOMPARE(c.widget->font().pixelSize(), c.pixels);
            }
        }

        QCOMPARE(w->StaticText1()->text(), naming::ionsText());
        QVERIFY(w->StaticText1()->text().startsWith(
            QStringLiteral("Below are the ions in Orvantor's Challenge.  These mainly appear")));
        QCOMPARE(w->StaticText2()->text(), QStringLiteral("Positive Ions"));
        QCOMPARE(w->StaticText8()->text(), QStringLiteral("Negative Ions"));
        QCOMPARE(w->StaticText4()->text(), naming::ionicCompoundsText());
        QVERIFY(w->StaticText4()->text().startsWith(QStringLiteral(
            "Ionic compounds are named from their constituent positive and negative ions.")));
        QCOMPARE(w->StaticText7()->text(), QStringLiteral("Examples:"));
        QCOMPARE(w->PushButton1()->text(), QStringLiteral("Show More Examples"));
        QVERIFY(!w->PushButton1()->isDefault());
        QCOMPARE(w->StaticText5()->text(), naming::covalentCompoundsText());
        QVERIFY(w->StaticText5()->text().startsWith(QStringLiteral(
            "Covalent compounds are named from their constituent elements, often with prefixes "
            "indicating how many atoms of the element are present.")));
        QVERIFY(w->StaticText5()->text().endsWith(QStringLiteral(
            "However, all of the covalent compounds appearing in the Apprentice's Challenge are "
            "listed below.")));
        QCOMPARE(w->StaticText6()->text(),
                 QStringLiteral("Note that alternate names, if available, are only accepted as "
                                "correct by Apprentice's challenge if \"Include Old Names\" is "
                                "checked in the preferences."));
        // The acids text is split at blank lines. It must form exactly three paragraphs, each
        // checked by its start, body or end.
        const QStringList acids = w->StaticText3()->text().split(QStringLiteral("\n\n"));
        QCOMPARE(acids.size(), 3);
        QCOMPARE(acids[0], QStringLiteral("The acids below mainly appear in the Apprentice "
                                          "(Formula Naming) challenge.  You should be able to "
                                          "recognize the acids by their name or symbol.  "));
        QVERIFY(acids[1].contains(QStringLiteral(
            "The acids in Orvantor's Challenge are all commonly recognized by their  traditional "
            "names; the IUPAC recommendation allows use of traditional names for such acids.")));
        QVERIFY(acids[2].endsWith(QStringLiteral(
            "Because no distinction is made in the questions, either name is accepted as correct.")));
        // Every label uses plain text, so the reference texts are never read as rich text markup.
        for (QLabel *label : w->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // Columns: an index into the list table inside the test, the headings, each column's expected
    // share of the viewport width, horizontal alignments, row count, and one sample row with its
    // cells. For example, positive ions have 33 rows, and row 22 is mercury (I).
    void listsFromTheTables_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QList<double>>("shares");
        QTest::addColumn<QList<int>>("alignments");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        // Short names that keep the alignment rows readable.
        const int r = Qt::AlignRight;
        const int c = Qt::AlignHCenter;
        const int l = Qt::AlignLeft;
        QTest::newRow("positive ions")
            << 0 << QStringList{"Name", "Charge", "Symbol", "Old Name"}
            << QList<double>{0.34, 0.16, 0.19, 0.31} << QList<int>{r, c, l, l} << 33 << 22
            << QStringList{"mercury (I)", "2+", "Hg₂", "mercurous"};
        QTest::newRow("negative ions")
            << 1 << QStringList{"Name", "Charge", "Symbol", "Old Name"}
            << QList<double>{0.34, 0.16, 0.19, 0.31} << QList<int>{r, c, l, l} << 36 << 0
            << QStringList{"acetate", "1-", "CH₃COO", ""};
        QTest::newRow("covalent compounds")
            << 2 << QStringList{"Name", "Formula", "Alternate Name"}
            << QList<double>{0.38, 0.24, 0.38} << QList<int>{r, c, l} << 40 << 13
            << QStringList{"bismuth trichloride", "BiCl₃", ""};
        QTest::newRow("acids") << 3 << QStringList{"Traditional Name(s)", "Formula", "IUPAC Name"}
                               << QList<double>{0.40, 0.20, 0.40} << QList<int>{r, c, l} << 15
                               << 4
                               << QStringList{"hydrochloric acid, hydrogen chloride", "HCl",
                                              "hydrochloric acid"};
        // The prefix list has ten fixed rows. emptyTables shows that it does not depend on the
        // cleared data tables.
        QTest::newRow("prefixes") << 4 << QStringList{"Prefix", "Atoms"}
                                  << QList<double>{0.60, 0.40} << QList<int>{r, c} << 10 << 0
                                  << QStringList{"mon-", "1"};
    }
    void listsFromTheTables()
    {
        QFETCH(int, list);
        QFETCH(QStringList, headings);
        QFETCH(QList<double>, shares);
        QFETCH(QList<int>, alignments);
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        NamingWindow *w = namingWindow();
        // The order matches the list column 0 to 4. Each list is paired with the tab that must be
        // current for it to be laid out.
        const QList<std::pair<ShadedListbox *, int>> lists{
            {w->PosListbox(), NamingWindow::Ions},
            {w->NegListbox(), NamingWindow::Ions},
            {w->covalentListBox(), NamingWindow::CovalentCompounds},
            {w->acidListBox(), NamingWindow::Acids},
            {w->prefixList(), NamingWindow::CovalentCompounds}};
        ShadedListbox *box = lists[list].first;
        w->TabPanel1()->setCurrentIndex(lists[list].second);
        // Waits for exposure so the viewport width is final before the column widths are measured.
        QVERIFY(QTest::qWaitForWindowExposed(w));

        QCOMPARE(box->columnCount(), headings.size());
        QCOMPARE(box->topLevelItemCount(), rows);
        QCOMPARE(rowCells(box->topLevelItem(row)), cells);
        const int width = box->viewport()->width();
        for (int col = 0; col < headings.size(); ++col) {
            QCOMPARE(box->headerItem()->text(col), headings[col]);
            const Qt::Alignment horizontal =
                Qt::Alignment(box->topLevelItem(row)->textAlignment(col)) & Qt::AlignHorizontal_Mask;
            QCOMPARE(int(horizontal), alignments[col]);
            // Shares of the width, the last column taking what is left.
            QVERIFY2(qAbs(box->header()->sectionSize(col) - shares[col] * width) <= 1.5,
                     qPrintable(headings[col]));
        }
        QCOMPARE(box->header()->sectionResizeMode(0), QHeaderView::Interactive);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(box->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(w->totalPosIons(), 33);
        QCOMPARE(w->totalNegIons(), 36);
    }

    // Ctrl+1 to Ctrl+4 pick the tabs from anywhere in the window; every key
    // that reaches the window counts as handled.
    void ctrlDigitsPickTheTabs_data()
    {
        // Rows for the four tabs: Ctrl+1 to Ctrl+4 pick tabs 0 to 3. Ctrl+5, Ctrl+0, Ctrl+B and a
        // bare 1 expect -1, meaning no change.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("tab"); // -1: unchanged
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << int(Qt::ControlModifier) << 2;
        QTest::newRow("Ctrl+4") << int(Qt::Key_4) << int(Qt::ControlModifier) << 3;
        QTest::newRow("Ctrl+5") << int(Qt::Key_5) << int(Qt::ControlModifier) << -1;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << int(Qt::ControlModifier) << -1;
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << -1;
        QTest::newRow("1 alone") << int(Qt::Key_1) << int(Qt::NoModifier) << -1;
    }
    void ctrlDigitsPickTheTabs()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, tab);
        NamingWindow *w = namingWindow();
        // The window must be active so typed keys go through its shortcut handling.
        activate(w);

        // Typed, through the shortcut handling (the Quiz menu's Ctrl+digits
        // are not enabled while this window is in front), with the focus on
        // the button and on a list.
        const QList<std::pair<QWidget *, int>> focuses{
            {w->PushButton1(), NamingWindow::IonicCompounds},
            {w->covalentListBox(), NamingWindow::CovalentCompounds}};
        // Each focus widget starts on its own tab, since it must be on the visible page to hold
        // focus. When the key does nothing, the expected tab is that start, so "1 alone" on the
        // button leaves IonicCompounds.
        for (const auto &[focus, start] : focuses) {
            w->TabPanel1()->setCurrentIndex(start);
            focus->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), focus);
            QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(w->TabPanel1()->currentIndex(), tab < 0 ? start : tab);
        }
        // Sent to the window itself: handled, whatever the key.
        w->TabPanel1()->setCurrentIndex(NamingWindow::Acids);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        // Clears the accepted flag so isAccepted below proves that the window's handler took the
        // event.
        press.ignore();
        QApplication::sendEvent(w, &press);
        QVERIFY(press.isAccepted());
        QCOMPARE(w->TabPanel1()->currentIndex(), tab < 0 ? int(NamingWindow::Acids) : tab);
    }

    // The window opens with four examples; Show More Examples draws four
    // more; each canvas shows its text in the examples' style.
    void showMoreExamples()
    {
        // Eight pairs: the window draws the first four when it is created and the next four on the
        // button click. The script must be installed before namingWindow() builds the window.
        drawPairs({{"aluminum", "sulfate"},
                   {"ammonium", "sulfate"},
                   {"sodium", "chloride"},
                   {"mercury (I)", "chloride"},
                   {"calcium", "hydroxide"},
                   {"calcium", "oxide"},
                   {"calcium", "chloride"},
                   {"lead (IV)", "phosphate"}});
        NamingWindow *w = namingWindow();
        const QStringList first{"Al2(SO4)3  =  aluminum sulfate",
                                "(NH4)2SO4  =  ammonium sulfate",
                                "NaCl  =  sodium chloride",
                                "Hg2Cl2  =  mercury (I) chloride"};
        // mid(1) skips entry 0, which is not one of the four shown examples.
        QCOMPARE(w->current4Samples().mid(1), first);
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(w->sample(k)->formula(), first[k - 1]);
            QVERIFY(!w->sample(k)->backdrop().isNull());
        }
        // In "Al2(SO4)3", the subscript 2 at index 2 is drawn at 19 px against the 26 px of the
        // first character, with its baseline 8 px lower (39 against 31).
        const formula::FormulaLayout layout = w->sample(1)->layoutFor(first[0]);
        QCOMPARE(layout.characters.at(0).x, 1);
        QCOMPARE(layout.characters.at(0).pixelSize, 26);
        QCOMPARE(layout.characters.at(0).baseline, 31);
        QCOMPARE(layout.characters.at(2).text, QStringLiteral("2"));
        QCOMPARE(layout.characters.at(2).pixelSize, 19);
        QCOMPARE(layout.characters.at(2).baseline, 39);

        w->TabPanel1()->setCurrentIndex(NamingWindow::IonicCompounds);
        QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
        const QStringList second{"Ca(OH)2  =  calcium hydroxide", "CaO  =  calcium oxide",
                                 "CaCl2  =  calcium chloride",
                                 "Pb3(PO4)4  =  lead (IV) phosphate"};
        QCOMPARE(w->current4Samples().mid(1), second);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(w->sample(k)->formula(), w->current4Samples().at(k));
        // 9 is the empty leading entry plus eight formulas. The history keeps the first set's
        // formulas after the click.
        QCOMPARE(w->previousQuestions().size(), 9);
        QCOMPARE(w->previousQuestions().mid(1),
                 (QStringList{"Al2(SO4)3", "(NH4)2SO4", "NaCl", "Hg2Cl2", "Ca(OH)2", "CaO",
                              "CaCl2", "Pb3(PO4)4"}));
    }

    // File > Close Window closes the window; the next one starts afresh:
    // the Ions tab, new lists and a new example history.
    void closeWindowAndReopen()
    {
        QPointer<NamingWindow> w = namingWindow();
        activate(w);
        w->TabPanel1()->setCurrentIndex(NamingWindow::Acids);
        // The click grows the history to 9. A count of 5 after reopening therefore shows that the
        // new window keeps none of it.
        QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
        QCOMPARE(w->previousQuestions().size(), 9);
        Menu::update();
        QVERIFY(Menu::item("FileCloseWindow")->isEnabled());
        QVERIFY(Menu::dispatch("FileCloseWindow"));
        QTRY_VERIFY(!w);

        NamingWindow *again = namingWindow();
        QCOMPARE(again->TabPanel1()->currentIndex(), int(NamingWindow::Ions));
        QCOMPARE(again->previousQuestions().size(), 5);
        QCOMPARE(again->PosListbox()->topLevelItemCount(), 33);
    }

    // Starting a challenge from the start window closes the naming window.
    void challengeStartClosesIt()
    {
        Globals::prefBlockInterface = false;
        Globals::prefNameReminder = false;
        QPointer<NamingWindow> w = namingWindow();
        activate(startWindow());
        QTest::mouseClick(startWindow()->BevelScribe(), Qt::LeftButton);
        QuizWindow *quiz = QuizWindow::openWindow(1);
        QVERIFY(quiz);
        // The window is either already gone or hidden at once when the quiz opens. The next line
        // waits for it to be destroyed.
        QVERIFY(!w || !w->isVisible());
        QTRY_VERIFY(!w);
        // Stops the quiz, closes the results window if one opens, and waits until the quiz window
        // is gone with the start window shown again.
        quiz->stopQuizNow();
        if (QuizResultsWindow *results = QuizResultsWindow::openWindow(1))
            results->close();
        QTRY_VERIFY(!QuizWindow::openWindow(1));
        QVERIFY(startWindow()->isVisible());
    }

    // Without data the lists are empty and no example is drawn: nothing
    // waits for a formula the tables cannot give.
    void emptyTables()
    {
        // All five data tables are cleared before the window is built, so it is created from empty
        // tables.
        for (TextTable *table : {&Globals::ePosIons, &Globals::eNegIons, &Globals::eAcids,
                                 &Globals::eCommonCovalent, &Globals::eAnyCovalent})
            table->clear();
        NamingWindow *w = namingWindow();
        QCOMPARE(w->PosListbox()->topLevelItemCount(), 0);
        QCOMPARE(w->NegListbox()->topLevelItemCount(), 0);
        QCOMPARE(w->acidListBox()->topLevelItemCount(), 0);
        QCOMPARE(w->covalentListBox()->topLevelItemCount(), 0);
        // The prefix list still has ten rows, since it is not built from the cleared tables.
        QCOMPARE(w->prefixList()->topLevelItemCount(), 10);
        QCOMPARE(w->totalPosIons(), 0);
        // Five empty strings: entry 0 plus four slots that got no example.
        QCOMPARE(w->current4Samples(), QStringList(5));
        for (int k = 1; k <= 4; ++k)
            QVERIFY(w->sample(k)->backdrop().isNull());
        QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
        // Clicking with nothing to draw leaves the history at its lone empty entry.
        QCOMPARE(w->previousQuestions(), QStringList{QString()});
        closeNaming();
        // Reloads the data sets after the tables were cleared, restoring them for anything run
        // afterwards.
        orvantor::loadDataSets();
    }
};

QTEST_MAIN(TestNamingWindow)
#include "tst_namingwindow.moc"
