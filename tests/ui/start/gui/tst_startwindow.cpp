#include "GuiTestSupport.h"
#include "ModalBoxes.h"
#include "TestSupport.h"
#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "app/gui/Menu.h"
#include "app/gui/Pictures.h"
#include "app/shell/gui/Application.h"
#include "data/DataLoader.h"
#include "data/Globals.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "quiz/gui/QuizWindow.h"
#include "ui/reference/gui/AboutDialog.h"
#include "ui/start/gui/ChallengeLaunch.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"
#include "ui/widgets/gui/ShadedListbox.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Sep = QString(QChar(0x25CA));

// The challenge buttons with their pictures' files, in hover-number order
// 1, 2, 3, 4, 5, 7.
struct ButtonCase
{
    BevelButton *(StartWindow::*button)() const;
    const QPixmap *(*label)();
    const QPixmap *(*highlight)();
    int hoverNumber;
    const char *hoverText;
};

const ButtonCase Buttons[] = {
    {&StartWindow::BevelScribe, Pictures::ScribeLabel, Pictures::ScribeHilite, 1,
     "Scribe's Challenge: Element Symbols and Names"},
    {&StartWindow::BevelApprentice, Pictures::ApprenticeLabel, Pictures::ApprenticeHilite, 2,
     "Apprentice's Challenge: Formula Naming"},
    {&StartWindow::BevelJourneyman, Pictures::JourneymanLabel, Pictures::JourneymanHilite, 3,
     "Journeyman's Challenge: Electron Configurations"},
    {&StartWindow::BevelApothecary, Pictures::ApothecaryLabel, Pictures::ApothecaryHilite, 4,
     "Apothecary's Challenge: Balancing Equations"},
    {&StartWindow::BevelOrvantor, Pictures::OrvantorLabel, Pictures::OrvantorHilite, 5,
     "Orvantor's Challenge: Quorvelantrixa Quiz"},
    {&StartWindow::BevelBlacksmith, Pictures::smithylabel, Pictures::smithyhighlight, 7,
     "Blacksmith's Challenge: Ion Symbols and Names"},
};

void enter(QWidget *w)
{
    const QPointF at(5, 5);
    QEnterEvent event(at, w->mapTo(w->window(), at), w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
}

// Types the text as key presses (for characters QTest cannot type).
void type(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void leave(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

QStringList fixtureRecords()
{
    return TestSupport::fixtureLines(QStringLiteral("start_recent_scores.txt"));
}

// Writes the score file as the program keeps it: a header line, then the
// records, Mac Roman with CR line ends (the lozenge is the byte 0xD7).
void writeScoreFile(const QStringList &records)
{
    QByteArray bytes = "Orvantor's Challege Score File.  Do not edit.\r";
    for (const QString &r : records) {
        QByteArray line;
        for (QChar c : r)
            line += c == QChar(0x25CA) ? char(0xD7) : char(c.toLatin1());
        bytes += line + '\r';
    }
    QDir().mkpath(QFileInfo(orvantor::scoreFilePath()).path());
    QFile file(orvantor::scoreFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList column(ShadedListbox *list, int c)
{
    QStringList cells;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        cells << list->topLevelItem(r)->text(c);
    return cells;
}

using TestSupport::activate;

} // namespace

class TestStartWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir pictures_;
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        // Every challenge picture but the Journeyman's label, and the logo.
        const QStringList files{"Scribe-Label", "Scribe-Hilite", "smithy-label", "smithy-highlight",
                                "Apprentice-Label", "Apprentice-Hilite", "Apothecary-Label",
                                "Apothecary-Hilite", "Journeyman-Hilite", "Orvantor-Label",
                                "Orvantor-Hilite", "PeriodicTableLink", "namingLink",
                                "vantorelLogo1", "vantorelLogo1Mask"};
        for (const QString &f : files) {
            QImage image(f == "vantorelLogo1" || f == "vantorelLogo1Mask" ? QSize(90, 60) : QSize(100, 90),
                         QImage::Format_ARGB32);
            image.fill(f.endsWith("Mask") ? Qt::black : Qt::darkCyan);
            QVERIFY(image.save(pictures_.filePath(f + ".png")));
        }
        Pictures::setFolder(pictures_.path());
        TestSupport::setUpApplication(config_.path());
        writeScoreFile(fixtureRecords());
    }

    void layout()
    {
        StartWindow *w = startWindow();
        QCOMPARE(startWindow(), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Orvantor's Challenge™"));
        QCOMPARE(w->centralWidget()->size(), QSize(772, 400));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->nameEntryField()->geometry(), QRect(159, 14, 330, 22));
        QCOMPARE(w->BevelOrvantor()->geometry(), QRect(644, 70, 118, 101));
        QCOMPARE(w->ListBox1()->geometry(), QRect(14, 214, 618, 172));
        QCOMPARE(w->StaticText1()->text(), QStringLiteral("1.6.1"));
        QCOMPARE(w->typeNameStatic()->text(), QStringLiteral("Type your name:"));
        QCOMPARE(w->refStaticText()->text(), QStringLiteral("References:"));
        QCOMPARE(w->nameEntryField()->font().pixelSize(), 14);
        QVERIFY(w->ProgressBar1()->isHidden());
        // The logo, its mask applied, is on its canvas.
        QCOMPARE(w->aboutButtonCanvas()->backdrop().size(), QSize(90, 60));
        // Every challenge button shows its label picture; a missing file
        // leaves only its own button empty.
        for (const ButtonCase &b : Buttons)
            QCOMPARE((w->*b.button)()->picture(), b.label());
        QVERIFY(!w->BevelJourneyman()->picture());
        QVERIFY(w->BevelScribe()->picture());
        QCOMPARE(w->BevelPTRef()->picture(), Pictures::PeriodicTableLink());
        QCOMPARE(w->BevelNamingRef()->picture(), Pictures::namingLink());
    }

    void labelsAndControlsSitWhereDesigned_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");    // font size, 0: not checked
        QTest::addColumn<int>("alignment"); // horizontal, 0: not checked
        const int left = int(Qt::AlignLeft);
        QTest::newRow("typeNameStatic") << "typeNameStatic" << QRect(4, 16, 145, 20)
                                        << "Type your name:" << 14 << int(Qt::AlignRight);
        QTest::newRow("nameEntryField") << "nameEntryField" << QRect(159, 14, 330, 22) << "" << 14 << 0;
        QTest::newRow("aboutButtonCanvas") << "aboutButtonCanvas" << QRect(676, -3, 92, 70) << "" << 0 << 0;
        QTest::newRow("challengeSelectField") << "challengeSelectField" << QRect(16, 45, 582, 20)
                                              << "Select a challenge:" << 14 << left;
        QTest::newRow("BevelScribe") << "BevelScribe" << QRect(14, 70, 118, 101) << "" << 0 << 0;
        QTest::newRow("BevelBlacksmith") << "BevelBlacksmith" << QRect(140, 70, 118, 101) << "" << 0 << 0;
        QTest::newRow("BevelApprentice") << "BevelApprentice" << QRect(266, 70, 118, 101) << "" << 0 << 0;
        QTest::newRow("BevelApothecary") << "BevelApothecary" << QRect(392, 70, 118, 101) << "" << 0 << 0;
        QTest::newRow("BevelJourneyman") << "BevelJourneyman" << QRect(518, 70, 118, 101) << "" << 0 << 0;
        QTest::newRow("BevelOrvantor") << "BevelOrvantor" << QRect(644, 70, 118, 101) << "" << 0 << 0;
        QTest::newRow("topScoreStatic") << "topScoreStatic" << QRect(16, 189, 450, 20)
                                        << "Recent high scores for everyone:" << 14 << left;
        QTest::newRow("ProgressBar1") << "ProgressBar1" << QRect(544, 193, 83, 12) << "" << 0 << 0;
        QTest::newRow("refStaticText") << "refStaticText" << QRect(646, 189, 115, 20) << "References:"
                                       << 14 << left;
        QTest::newRow("ListBox1") << "ListBox1" << QRect(14, 214, 618, 172) << "" << 11 << 0;
        QTest::newRow("BevelPTRef") << "BevelPTRef" << QRect(644, 222, 118, 92) << "" << 0 << 0;
        QTest::newRow("BevelNamingRef") << "BevelNamingRef" << QRect(644, 321, 118, 60) << "" << 0 << 0;
        QTest::newRow("StaticText1") << "StaticText1" << QRect(742, 0, 100, 20) << "1.6.1" << 11 << left;
    }
    void labelsAndControlsSitWhereDesigned()
    {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(int, alignment);
        StartWindow *w = startWindow();
        const QHash<QString, QWidget *> controls{
            {"typeNameStatic", w->typeNameStatic()},
            {"nameEntryField", w->nameEntryField()},
            {"aboutButtonCanvas", w->aboutButtonCanvas()},
            {"challengeSelectField", w->challengeSelectField()},
            {"BevelScribe", w->BevelScribe()},
            {"BevelBlacksmith", w->BevelBlacksmith()},
            {"BevelApprentice", w->BevelApprentice()},
            {"BevelApothecary", w->BevelApothecary()},
            {"BevelJourneyman", w->BevelJourneyman()},
            {"BevelOrvantor", w->BevelOrvantor()},
            {"topScoreStatic", w->topScoreStatic()},
            {"ProgressBar1", w->ProgressBar1()},
            {"refStaticText", w->refStaticText()},
            {"ListBox1", w->ListBox1()},
            {"BevelPTRef", w->BevelPTRef()},
            {"BevelNamingRef", w->BevelNamingRef()},
            {"StaticText1", w->StaticText1()},
        };
        QWidget *c = controls.value(control);
        QVERIFY(c);
        QCOMPARE(c->parentWidget(), w->centralWidget());
        QCOMPARE(c->geometry(), geometry);
        if (pixels)
            QCOMPARE(c->font().pixelSize(), pixels);
        if (auto *label = qobject_cast<QLabel *>(c)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->font().bold() && !label->font().italic());
        }
    }

    void listHeadingsAndColumnWidths()
    {
        ShadedListbox *list = startWindow()->ListBox1();
        QTreeWidgetItem *heading = list->headerItem();
        QCOMPARE(list->columnCount(), 4);
        QCOMPARE((QStringList{heading->text(0), heading->text(1), heading->text(2), heading->text(3)}),
                 (QStringList{"Name", "Challenge", "Date", "Score"}));
        // 35%, 25%, 25% and 15% of the list's width.
        const int width = list->viewport()->width();
        const double shares[] = {0.35, 0.25, 0.25, 0.15};
        for (int c = 0; c < 4; ++c)
            QVERIFY2(qAbs(list->columnWidth(c) - width * shares[c]) <= 1.0, qPrintable(QString::number(c)));
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void placeholderRowsUntilTheFirstBuild()
    {
        // A window that has not been activated yet (activations held).
        StartWindow::holdActivations(true);
        StartWindow fresh;
        QCOMPARE(column(fresh.ListBox1(), 0),
                 (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
        QCOMPARE(fresh.topScoreStatic()->text(), QStringLiteral("Recent high scores for everyone:"));
        StartWindow::holdActivations(false);
    }

    void hoverShowsTheChallenge()
    {
        StartWindow *w = startWindow();
        for (const ButtonCase &b : Buttons) {
            BevelButton *button = (w->*b.button)();
            enter(button);
            QCOMPARE(w->challengeSelectField()->text(), QString::fromUtf8(b.hoverText));
            QCOMPARE(button->picture(), b.highlight());
            for (const ButtonCase &other : Buttons) {
                if (other.hoverNumber != b.hoverNumber)
                    QCOMPARE((w->*other.button)()->picture(), other.label());
            }
            // No exit: the next entry still puts this label back.
        }
        leave(w->BevelBlacksmith());
        QCOMPARE(w->challengeSelectField()->text(), QStringLiteral("Select a challenge:"));
        QCOMPARE(w->BevelBlacksmith()->picture(), Pictures::smithylabel());
    }

    void cleanUpOtherIconsAssignsOnlyWhereNeeded()
    {
        StartWindow *w = startWindow();
        QList<QSignalSpy *> spies;
        for (const ButtonCase &b : Buttons)
            spies << new QSignalSpy((w->*b.button)(), &BevelButton::pictureAssigned);
        w->cleanUpOtherIcons(1); // all show their labels already
        for (QSignalSpy *spy : spies)
            QCOMPARE(spy->count(), 0);

        w->BevelApothecary()->setPicture(Pictures::ApothecaryHilite());
        for (int outside : {0, 6, 8, -1}) {
            w->cleanUpOtherIcons(outside);
            QCOMPARE(w->BevelApothecary()->picture(), Pictures::ApothecaryHilite());
        }
        w->cleanUpOtherIcons(4); // the number's own button is left alone
        QCOMPARE(w->BevelApothecary()->picture(), Pictures::ApothecaryHilite());
        spies[3]->clear();
        w->cleanUpOtherIcons(7);
        QCOMPARE(w->BevelApothecary()->picture(), Pictures::ApothecaryLabel());
        QCOMPARE(spies[3]->count(), 1);
        QCOMPARE(spies[0]->count(), 0);
        qDeleteAll(spies);
    }

    void nameFieldDropsTheSeparator()
    {
        StartWindow *w = startWindow();
        SelectEditField *field = w->nameEntryField();
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("ab"));
        type(field, Sep);
        QCOMPARE(field->text(), QStringLiteral("ab"));
        QCOMPARE(field->cursorPosition(), 2);
        // Typed in the middle: the caret keeps its index.
        field->setCursorPosition(1);
        type(field, Sep);
        QCOMPARE(field->text(), QStringLiteral("ab"));
        QCOMPARE(field->cursorPosition(), 2);
        // Set or pasted: every separator goes.
        field->setText(Sep + QStringLiteral("De") + Sep + Sep + QStringLiteral("der") + Sep);
        QCOMPARE(field->text(), QStringLiteral("Deder"));
        QCOMPARE(Globals::userName, QStringLiteral("Deder"));
        field->clear();
    }

    // A name pasted with line breaks, tabs or other control characters loses
    // them as it loses the separator, so the name shown is the name recorded.
    void nameFieldDropsControlCharacters()
    {
        SelectEditField *field = startWindow()->nameEntryField();
        field->clear();
        field->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("Mia\r\nHolt\t") + Sep
                                              + QStringLiteral("\u0007\u007F\u0085!"));
        field->paste();
        QCOMPARE(field->text(), QStringLiteral("MiaHolt!"));
        QCOMPARE(Globals::userName, field->text());
        QCOMPARE(orvantor::recordName(Globals::userName), field->text());
        QCOMPARE(field->cursorPosition(), 8);
        field->clear();
    }

    void typingRebuildsTheList()
    {
        StartWindow *w = startWindow();
        activate(w);
        Globals::scoreFile = ScoreLines(QStringList{QString()} + fixtureRecords());
        Globals::userName.clear();
        w->displayTop10();
        SelectEditField *field = w->nameEntryField();
        field->clear();
        QCOMPARE(w->topScoreStatic()->text(), QStringLiteral("Recent high scores for everyone:"));
        QCOMPARE(column(w->ListBox1(), 0).mid(0, 4),
                 (QStringList{"Durazozo", "Vudiruza", "deder", "Deder"}));

        QTest::keyClicks(field, QStringLiteral("anon"));
        QCOMPARE(Globals::userName, QStringLiteral("anon"));
        QCOMPARE(w->lastSearchName, QStringLiteral("anon"));
        QCOMPARE(w->topScoreStatic()->text(), QStringLiteral("Recent high scores for anon: "));
        QCOMPARE(column(w->ListBox1(), 0),
                 (QStringList{"Anonymous", "Anonymous", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(column(w->ListBox1(), 1).mid(0, 2), (QStringList{"Apothecary", "Apprentice"}));
        QCOMPARE(column(w->ListBox1(), 3).mid(0, 2), (QStringList{"7/10", "5/10"}));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(w->ListBox1()->topLevelItem(5)->textAlignment(c), int(Qt::AlignCenter));

        // Another letter case only: the name changes, the list does not.
        field->setText(QStringLiteral("ANON"));
        QCOMPARE(Globals::userName, QStringLiteral("ANON"));
        QCOMPARE(w->lastSearchName, QStringLiteral("anon"));
        QCOMPARE(w->topScoreStatic()->text(), QStringLiteral("Recent high scores for anon: "));

        field->clear();
        QCOMPARE(w->topScoreStatic()->text(), QStringLiteral("Recent high scores for everyone:"));
        QCOMPARE(w->ListBox1()->topLevelItemCount(), 11);
        QVERIFY(w->ProgressBar1()->isHidden());
    }

    // A hand-edited name far longer than a cell shows: the cell shows its
    // start; the slot keeps the record whole and the name filter reads it
    // whole.
    void longNamesAreCutInTheirCellsOnly()
    {
        StartWindow *w = startWindow();
        activate(w);
        const QString name = QStringLiteral("Start ") + QString(3000, QLatin1Char('x')) + QStringLiteral(" Tail");
        const QString record = QStringLiteral("7") + Sep + name + Sep + QStringLiteral("3") + Sep
                               + QStringLiteral("1/7/26 9:00 AM") + Sep + QStringLiteral("10/10") + Sep
                               + QStringLiteral("40000");
        Globals::scoreFile = ScoreLines(QStringList{QString()} + fixtureRecords() + QStringList{record});
        Globals::userName.clear();
        w->displayTop10();
        const QString shown = name.left(1000) + QChar(0x2026);
        QCOMPARE(column(w->ListBox1(), 0).value(0), shown);
        QCOMPARE(w->top10().value(0), record);

        QTest::keyClicks(w->nameEntryField(), QStringLiteral("tail"));
        QCOMPARE(column(w->ListBox1(), 0),
                 (QStringList{shown, "", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(column(w->ListBox1(), 3).value(0), QStringLiteral("10/10"));
        w->nameEntryField()->clear();
    }

    void elevenRowsShadedAndUnscrolled()
    {
        StartWindow *w = startWindow();
        activate(w);
        ShadedListbox *list = w->ListBox1();
        QCOMPARE(list->topLevelItemCount(), 11);
        // The last row ends inside the list: nothing to scroll.
        const QRect last = list->visualItemRect(list->topLevelItem(10));
        QVERIFY(last.bottom() < list->viewport()->height());
        QVERIFY(!list->verticalScrollBar()->isVisible());
        // Even rows grey in every column, odd rows plain.
        list->clearSelection();
        list->setCurrentItem(nullptr);
        const QImage image = list->viewport()->grab().toImage();
        for (int row : {0, 1, 2, 9, 10}) {
            const QRect r = list->visualItemRect(list->topLevelItem(row));
            for (int x : {2, r.width() - 3}) {
                const QColor c = image.pixelColor(x, r.top() + 1);
                if (row % 2 == 0)
                    QCOMPARE(c, ShadedListbox::Shade);
                else
                    QVERIFY2(c != ShadedListbox::Shade, qPrintable(QString::number(row)));
            }
        }
    }

    void aHiddenWindowKeepsItsRows()
    {
        StartWindow *w = startWindow();
        activate(w);
        Globals::userName.clear();
        w->displayTop10();
        const QStringList before = column(w->ListBox1(), 0);
        w->hide();
        Globals::userName = QStringLiteral("anon");
        w->displayTop10();
        QCOMPARE(w->topScoreStatic()->text(), QStringLiteral("Recent high scores for anon: "));
        QCOMPARE(w->top10().value(0).section(Sep, 1, 1), QStringLiteral("Anonymous"));
        QCOMPARE(column(w->ListBox1(), 0), before);
        QVERIFY(w->ProgressBar1()->isHidden());
        Globals::userName.clear();
        w->show();
    }

    void menuItemsWhileInFront()
    {
        StartWindow *w = startWindow();
        activate(w);
        w->nameEntryField()->clear();
        w->nameEntryField()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w->nameEntryField());
        Menu::update();
        for (const char *name : {"QuizScribesChallenge", "QuizBlacksmithsChallenge",
                                 "QuizApprenticesChallenge", "QuizApothecarysChallenge",
                                 "QuizJourneymansChallenge", "QuizOrvantorsChallenge",
                                 "AppleAboutOrvantorsChallenge", "HelpCheckForUpdates"})
            QVERIFY2(Menu::item(name)->isEnabled(), name);
        QVERIFY(!Menu::item("QuizStopQuizNow")->isEnabled());
        QVERIFY(!Menu::item("FileCloseWindow")->isEnabled());
        QVERIFY(!Menu::item("EditSelectAll")->isEnabled());
        QTest::keyClick(w->nameEntryField(), Qt::Key_K);
        Menu::update();
        QVERIFY(Menu::item("EditSelectAll")->isEnabled());
        w->nameEntryField()->clear();
    }

    // The Edit menu opened from the keyboard serves the name field, though
    // the menu bar holds the keyboard while it is driven; an item chosen
    // there acts on the field.
    void editMenuFromTheKeyboardServesTheNameField()
    {
        StartWindow *w = startWindow();
        activate(w);
        SelectEditField *field = w->nameEntryField();
        field->clear();
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QGuiApplication::clipboard()->setText(QStringLiteral("Holt"));
        QTest::keyClicks(field, QStringLiteral("Mia"));
        QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(field->selectedText(), QStringLiteral("a"));

        QMenu *edit = w->menuBar()->findChild<QMenu *>(QStringLiteral("UntitledMenu5"));
        QVERIFY(edit);
        QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        for (const char *name : {"EditSelectAll", "EditUndo", "EditCut", "EditCopy", "EditPaste",
                                 "EditClear"})
            QVERIFY2(Menu::item(name)->isEnabled(), name);

        // Select All, chosen by its letter.
        QTest::keyClick(edit, Qt::Key_A);
        QTRY_VERIFY(!edit->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), QStringLiteral("Mia"));

        // An empty field, the menu opened again: Select All stays grey.
        field->clear();
        QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        QVERIFY(!Menu::item("EditSelectAll")->isEnabled());
        QVERIFY(Menu::item("EditPaste")->isEnabled());
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_VERIFY(!edit->isVisible());
        QGuiApplication::clipboard()->clear();
    }

    void nameReminder_data()
    {
        QTest::addColumn<bool>("reminder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("no name, yes") << true << "" << "Yes" << true << true;
        QTest::newRow("no name, no") << true << "" << "No" << true << false;
        QTest::newRow("reminder off") << false << "" << "No" << false << true;
        QTest::newRow("blanks are a name") << true << "  " << "No" << false << true;
    }
    void nameReminder()
    {
        QFETCH(bool, reminder);
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, goesOn);
        activate(startWindow());
        Globals::prefNameReminder = reminder;
        Globals::userName = name;
        ModalBoxes boxes;
        boxes.click = answer;
        QCOMPARE(warnNoName(), goesOn);
        QCOMPARE(boxes.texts.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(boxes.texts[0], QStringLiteral("You have not entered a name. Are you sure you want to continue?"));
            QCOMPARE(boxes.informativeTexts[0],
                     QStringLiteral("If you take the quiz without entering a name, your score will be anonymous."));
        }
        Globals::userName.clear();
        Globals::prefNameReminder = false;
    }

    void activationReloadsAndGreetsOnce()
    {
        StartWindow *w = startWindow();
        activate(w);
        writeScoreFile(fixtureRecords().mid(0, 3));
        Globals::userName = QStringLiteral("Vud");
        Globals::isNewUser = true;
        ModalBoxes boxes;
        w->activate();
        QCOMPARE(Globals::scoreFile.toStringList().mid(1, 3), fixtureRecords().mid(0, 3));
        QCOMPARE(w->nameEntryField()->text(), QStringLiteral("Vud"));
        QCOMPARE(w->nameEntryField()->selectedText(), QStringLiteral("Vud"));
        QCOMPARE(w->lastSearchName, QStringLiteral("Vud"));
        QCOMPARE(column(w->ListBox1(), 0).value(0), QStringLiteral("Vudiruza"));
        QCOMPARE(boxes.texts, QStringList{StartWindow::welcomeText()});
        QVERIFY(!Globals::isNewUser);
        QCOMPARE(StartWindow::welcomeText(),
                 QStringLiteral("Welcome to Orvantor's Challenge!\n\nTo get started, enter your name and "
                                "try the Apprentice or Apothecary Challenge.  Don't forget to visit the "
                                "preferences to adjust the quizzes and enable more features; these are "
                                "highly customizable quizzes! The preferences are accessed under the "
                                "\"Edit\" menu."));

        // The activation that follows the box's closing greets no more.
        QTest::qWait(100);
        w->activate();
        QCOMPARE(boxes.texts.size(), 1);

        Globals::userName.clear();
        w->activate();
        QVERIFY(w->nameEntryField()->text().isEmpty());
        QCOMPARE(w->topScoreStatic()->text(), QStringLiteral("Recent high scores for everyone:"));
        writeScoreFile(fixtureRecords());
    }

    void anUnreadableScoreFileIsReportedOnce()
    {
        StartWindow *w = startWindow();
        // A folder where the score file should be cannot be read: the
        // activations that follow the report do not report it again.
        QFile::remove(orvantor::scoreFilePath());
        QVERIFY(QDir().mkpath(orvantor::scoreFilePath()));
        TestSupport::MessageRecorder messages;
        w->activate();
        w->activate();
        w->activate();
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(QDir(orvantor::scoreFilePath()).removeRecursively());
        writeScoreFile(fixtureRecords());
    }

    void logoOpensTheAboutBoxOnRelease()
    {
        StartWindow *w = startWindow();
        activate(w);
        QWidget *canvas = w->aboutButtonCanvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(!QApplication::topLevelWidgets().contains(aboutDialogIfOpen()));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(300, 300)); // pointer moved away
        QPointer<AboutDialog> box = aboutDialogIfOpen();
        QVERIFY(box && box->isVisible());
        QVERIFY(box->StaticText3()->text().startsWith(QStringLiteral("version 1.6.1")));
        box->close();
        QTRY_VERIFY(!box);
    }

    // The Quiz menu's item asks the same way and goes on as the answer
    // says: a one-question quiz of the Apprentice's, stopped at once. Last:
    // the start window comes back from a quiz hidden and shown anew, with
    // other focus than the tests above start from.
    void quizMenuItemAsksTheSameWay_data() { nameReminder_data(); }
    void quizMenuItemAsksTheSameWay()
    {
        QFETCH(bool, reminder);
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, goesOn);
        orvantor::loadDataSets();
        Globals::c2number = 1;
        Globals::prefNameReminder = reminder;
        Globals::userName = name;
        ModalBoxes boxes;
        boxes.click = answer;
        activate(startWindow());
        QVERIFY(Menu::dispatch("QuizApprenticesChallenge"));
        QCOMPARE(boxes.texts.size(), asked ? 1 : 0);
        QuizWindow *quiz = QuizWindow::openWindow(2);
        QCOMPARE(quiz != nullptr, goesOn);
        QCOMPARE(startWindow()->isVisible(), !goesOn);
        if (quiz) {
            quiz->stopQuizNow();
            QuizResultsWindow *results = QuizResultsWindow::openWindow(2);
            QVERIFY(results);
            results->close();
            QVERIFY(!QuizWindow::openWindow(2));
            QVERIFY(startWindow()->isVisible());
        }
        Globals::c2number = 0;
        Globals::userName.clear();
        Globals::prefNameReminder = false;
    }

private:
    static AboutDialog *aboutDialogIfOpen()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<AboutDialog *>(w); box && box->isVisible())
                return box;
        }
        return nullptr;
    }
};

QTEST_MAIN(TestStartWindow)
#include "tst_startwindow.moc"
