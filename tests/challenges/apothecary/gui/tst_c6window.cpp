/*
 * Exercises the apothecary challenge window, challenge 6, through its widgets: layout and fonts,
 * keyboard order, a whole quiz played from the start window to the results, coefficients too wide
 * for their box, and a quiz that cannot draw an equation. Randomness is scripted through
 * Globals::globalRandom, so each draw picks a known level, equation and hint. loadBanks injects
 * one fixture text as all three equation banks. init resets preferences, banks and the start
 * window before each test. cleanup closes any quiz or results window so none survives into the
 * next test.
 */
#include "GuiTestSupport.h"
#include "ModalBoxes.h"
#include "TestSupport.h"
#include "app/Preferences.h"
#include "app/gui/Windows.h"
#include "challenges/apothecary/ApothecaryChallenge.h"
#include "challenges/apothecary/gui/C6Window.h"
#include "data/DataLoader.h"
#include "data/DataTextStore.h"
#include "quiz/ScoreRecorderDefault.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/ChallengeWindows.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

using apothecary::BoxCount;
using quiz::QuizEngine;
using TestSupport::activate;

namespace {

// The marker that ends the last reactant's text, as in the expected formulas below.
const QString Arrow = QStringLiteral("  ") + QChar(26);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// The level draw that gives the easy level.
constexpr double EasyDraw = 0.0;

// The draw of equation k of a bank of n.
double pick(int k, int n)
{
    // rowFraction gives the fraction that lands on row k of n, so tests choose equations by their
    // position in the fixture bank.
    return TestSupport::rowFraction(k, n);
}

// The draw that puts the hint on species s (from 1) of an equation of n.
double hintOn(int species, int n)
{
    // Takes the middle of the species' slot, away from its edges. For example, species 2 of 4
    // gives (2 - 0.5) / 4 = 0.375.
    return (species - 0.5) / n;
}

void script(const QList<double> &fractions)
{
    // The fractions are consumed in the order the quiz draws: level, then equation, then a hint
    // where one is drawn, as the scripts below lay out.
    Globals::globalRandom = std::make_unique<ScriptedRandom>(fractions);
}

QString fixtureText(const QString &name)
{
    QFile file(TestSupport::fixture(name));
    // A missing fixture ends the whole run, since no test can go on without its bank text.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return QString::fromUtf8(file.readAll());
}

// The three equation banks loaded from one fixture.
void loadBanks(const QString &fixture)
{
    const QString text = fixtureText(fixture);
    // Overrides are cleared before and after, so only this fixture feeds the load and none
    // outlives it.
    DataTextStore::clearTextOverrides();
    for (const char *bank : {"easyEqDat", "medEqDat", "wizardEqDat"})
        DataTextStore::setTextOverride(QString::fromLatin1(bank), text);
    // loadDataSets reads all three banks while the overrides are in place.
    orvantor::loadDataSets();
    DataTextStore::clearTextOverrides();
}

// The score file's records, their fields split at the separator.
QList<QStringList> scoreRecords()
{
    QList<QStringList> records;
    for (const QString &line : TestSupport::scoreRecords())
        records.append(line.split(QChar(0xD7)));
    return records;
}

QRect placeIn(QWidget *content, QWidget *control)
{
    // Maps the control's origin into the content's coordinates, so positions compare against the
    // canvas however deeply the control is nested.
    return QRect(control->mapTo(content, QPoint(0, 0)), control->size());
}

// The boxes that show, by index.
QList<int> shownBoxes(C6Window *window)
{
    QList<int> shown;
    for (int k = 0; k < BoxCount; ++k) {
        // isHidden rather than isVisible, so the answer holds even while the window itself is not
        // shown.
        if (!window->numberField(k)->isHidden())
            shown << k;
    }
    return shown;
}

QStringList boxTexts(C6Window *window)
{
    QStringList texts;
    for (int k = 0; k < BoxCount; ++k)
        texts << window->numberField(k)->text();
    return texts;
}

QColor boxInk(C6Window *window, int k)
{
    QLineEdit *box = window->numberField(k);
    // A disabled box draws with the Disabled palette group, so the ink is read from the group
    // matching the box's state; otherwise a revealed red coefficient would not be seen.
    return box->palette().color(box->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                QPalette::Text);
}

// Types into the box that has the keyboard, as a user does.
void typeHere(const QString &text)
{
    // Keys go to whatever has focus, so these helpers also prove where the focus is. A null focus
    // fails the test at once.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

void pressTab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void pressReturn()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The text is drawn whole in the box: as wide as it is at the box's font,
// with the field's frame, its margins of 2 pixels and the caret, it fits.
bool showsWhole(QLineEdit *box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // Measured at the box's current font, so a shrunken font counts. For example, text 30 pixels
    // wide needs 35, which fits a 47-pixel box with a 2-pixel frame because 35 <= 43.
    const int needed = QFontMetrics(box->font()).horizontalAdvance(box->text()) + 2 * 2 + 1;
    return needed <= box->width() - 2 * frame;
}

} // namespace

class TestC6Window : public QObject
{
    Q_OBJECT

private:
    // The configuration home for the whole run. It lives as long as the test object, so the score
    // file keeps records from earlier tests, and counts are compared as before and after.
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        // The C locale keeps formatting the same on any host, so exact strings match.
        QLocale::setDefault(QLocale::c());
        TestSupport::setUpApplication(config_.path());
        // Installs the recorder that writes finished quizzes to the score file that scoreRecords
        // reads back.
        quiz::installScoreFileRecorder();
    }

    void init()
    {
        orvantor::setDefaultPreferences();
        // Every test starts from the window bank; failureWhileTheQuizStarts loads the empty one
        // over it.
        loadBanks(QStringLiteral("apothecary_window_bank"));
        Globals::previousEEasy = {0};
        Globals::previousEMedium = {0};
        Globals::previousEWizard = {0};
        // By default each quiz has three easy-only questions with two guesses, and no blocking or
        // announcing unless a test turns them on.
        Globals::c6number = 3;
        Globals::c6EasyEq = true;
        Globals::c6MediumEq = false;
        Globals::c6WizardEq = false;
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 2});
        // The name is cleared both in the globals and in the start window's field, so a name typed
        // in an earlier test cannot reach the results text.
        Globals::userName.clear();
        startWindow()->nameEntryField()->clear();
        activate(startWindow());
    }

    void cleanup()
    {
        // Ends a quiz that a failing test left open. The checks after it make any window left
        // behind fail here rather than in the next test.
        if (QuizWindow *quiz = QuizWindow::openWindow(6))
            quiz->stopQuizNow();
        if (QuizResultsWindow *results = QuizResultsWindow::openWindow(6))
            results->close();
        QVERIFY(!QuizWindow::openWindow(6));
        QVERIFY(!openBackdropWindow());
    }

    void layoutOfTheWindow()
    {
        // Easy level, then equation 0 of the 4 in the bank, which is copper in nitric acid.
        script({EasyDraw, pick(0, 4)});
        C6Window *window = c6Window();
        // c6Window hands back the same window each time, and challengeWindow(6) finds it too.
        QCOMPARE(c6Window(), window);
        QCOMPARE(challengeWindow(6), window);
        activate(window);
        QWidget *content = window->canvas();
        QCOMPARE(content->size(), QSize(689, 460));
        QCOMPARE(window->windowTitle(), QStringLiteral("Apothecary's Challenge"));
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));

        QCOMPARE(placeIn(content, window->questionField()), QRect(13, 8, 663, 117));
        QCOMPARE(window->questionField()->font().pixelSize(), 16);
        QCOMPARE(window->questionField()->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(window->questionField()->textFormat(), Qt::PlainText);
        QCOMPARE(window->questionField()->text(),
                 QStringLiteral("Put numbers in the boxes to balance the equation, then click "
                                "'Check'.\nIf the equation is already balanced, simply click "
                                "'Check'. \n\nCopper dissolves in concentrated nitric acid."));
        // The common entry lies hidden inside the question.
        QCOMPARE(window->responseField()->parentWidget(), window->questionField());
        // The response field is a hidden child of the question label, yet it is placed at fixed
        // canvas coordinates.
        QCOMPARE(placeIn(content, window->responseField()), QRect(374, 38, 193, 18));
        QCOMPARE(window->responseField()->font().pixelSize(), 12);
        QVERIFY(window->responseField()->isHidden());

        QCOMPARE(placeIn(content, window->PushButton1()), QRect(554, 372, 94, 20));
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Check"));
        QVERIFY(window->PushButton1()->isDefault());
        QCOMPARE(placeIn(content, window->remainingField()), QRect(13, 400, 261, 20));
        QCOMPARE(placeIn(content, window->GuessField()), QRect(13, 380, 261, 20));
        QCOMPARE(placeIn(content, window->TimeLimitBar()), QRect(13, 342, 178, 12));
        QCOMPARE(placeIn(content, window->TimeLimitReadout()), QRect(13, 360, 263, 20));
        QCOMPARE(placeIn(content, window->soFarField()), QRect(13, 420, 261, 20));
        for (QWidget *w : {static_cast<QWidget *>(window->PushButton1()),
                           static_cast<QWidget *>(window->remainingField()),
                           static_cast<QWidget *>(window->GuessField()),
                           static_cast<QWidget *>(window->TimeLimitReadout()),
                           static_cast<QWidget *>(window->soFarField())})
            QCOMPARE(w->font().pixelSize(), 12);

        QCOMPARE(placeIn(content, window->explanationField()), QRect(223, 339, 280, 94));
        QCOMPARE(window->explanationField()->font().pixelSize(), 18);
        QVERIFY(window->explanationField()->alignment() & Qt::AlignHCenter);
        QVERIFY(!window->explanationField()->isVisible());

        QCOMPARE(placeIn(content, window->difficultyField()), QRect(530, 339, 139, 20));
        QCOMPARE(window->difficultyField()->font().pixelSize(), 12);
        QCOMPARE(window->difficultyField()->alignment(), Qt::AlignCenter);
        QCOMPARE(window->difficultyField()->text(), QStringLiteral("Easy Equation"));
        QCOMPARE(window->difficultyField()->palette().color(QPalette::WindowText),
                 QColor(0, 155, 0));

        QCOMPARE(placeIn(content, window->Separator1()), QRect(22, 203, 640, 4));
        QCOMPARE(window->Separator1()->frameShape(), QFrame::HLine);

        // Top-left corners of the six boxes: three on the upper row at y 137 and three on the
        // lower row at y 233. Each box's species canvas, 161 by 52, sits 48 pixels right and 5
        // down from the box.
        const QList<QPoint> boxes{{12, 137}, {222, 137}, {432, 137},
                                  {60, 233}, {270, 233}, {480, 233}};
        for (int k = 0; k < BoxCount; ++k) {
            SelectEditField *box = window->numberField(k);
            QCOMPARE(placeIn(content, box), QRect(boxes.at(k), QSize(47, 38)));
            QCOMPARE(box->font().pixelSize(), 24);
            QVERIFY(box->font().bold());
            QCOMPARE(box->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            QCOMPARE(box->maxLength(), 2);
            QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 255));
            QCOMPARE(boxInk(window, k), Black);
            FormulaCanvas *species = window->symbolCanvas(k);
            QCOMPARE(placeIn(content, species),
                     QRect(boxes.at(k) + QPoint(48, 5), QSize(161, 52)));
            QCOMPARE(species->focusPolicy(), Qt::NoFocus);
            QCOMPARE(species->referenceFont().pixelSize(), 24);
            QVERIFY(species->referenceFont().bold());
        }
        // Indexes out of range, above or below, give null.
        QVERIFY(!window->numberField(6));
        QVERIFY(!window->symbolCanvas(-1));

        // Two reactants and three products: the third reactant's box and
        // canvas hide; every box starts empty.
        QCOMPARE(shownBoxes(window), QList<int>({0, 1, 3, 4, 5}));
        QCOMPARE(boxTexts(window), QStringList(6, QString()));
        // Each reactant ends with "  +" except the last, which ends with Arrow. Index 2 is the
        // unused third reactant, so its canvas is hidden and has no backdrop.
        const QStringList parts{QStringLiteral("Cu  +"), QStringLiteral("HNO3") + Arrow,
                                QString(), QStringLiteral("Cu(NO3)2  +"),
                                QStringLiteral("NO2  +"), QStringLiteral("H2O")};
        for (int k = 0; k < BoxCount; ++k) {
            QCOMPARE(window->symbolCanvas(k)->formula(), parts.at(k));
            QCOMPARE(window->symbolCanvas(k)->isHidden(), parts.at(k).isEmpty());
            QCOMPARE(window->symbolCanvas(k)->backdrop().isNull(), parts.at(k).isEmpty());
        }

        // The keyboard starts in the first box; Tab goes through the shown
        // boxes in order and on to the answer button.
        QCOMPARE(QApplication::focusWidget(), window->numberField(0));
        QList<QWidget *> visited;
        // Six presses cycle through the five shown boxes and the Check button, skip the hidden box
        // 2, and wrap back to box 0.
        for (int i = 0; i < 6; ++i) {
            pressTab();
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, (QList<QWidget *>{window->numberField(1), window->numberField(3),
                                            window->numberField(4), window->numberField(5),
                                            window->PushButton1(), window->numberField(0)}));

        // A third character is refused.
        typeHere(QStringLiteral("123"));
        // maxLength 2 drops the third key, and the engine's boxText follows the field.
        QCOMPARE(window->numberField(0)->text(), QStringLiteral("12"));
        QCOMPARE(window->apothecary().boxText(0), QStringLiteral("12"));

        // A position without a canvas draws nothing and says so.
        ModalBoxes messages;
        // Position 7 is reported as item location 6, one past the last box, so positions here
        // count from 1.
        window->displayFormula(QStringLiteral("O2"), 7);
        QCOMPARE(messages.texts, QStringList{QStringLiteral(
                                     "Error-Apothecary: Tried to access item location 6 which "
                                     "doesn't exist.")});
        // The failed call leaves box 5's formula unchanged.
        QCOMPARE(window->symbolCanvas(5)->formula(), QStringLiteral("H2O"));
    }

    // From the start window to the results: a right answer, a wrong one
    // with its hint, the reveal at the guess limit, Continue, and the last
    // answer right; one record of challenge 6.
    void playFromTheStartWindow()
    {
        // With announcing on, a right answer must be finished with finishAnnouncement before the
        // next question shows.
        Globals::prefBlockInterface = true;
        Globals::prefAnnounceCorrect = true;
        script({EasyDraw, pick(0, 4),               // copper and nitric acid
                EasyDraw, pick(1, 4), hintOn(2, 4), // methane burning, the hint on O2
                EasyDraw, pick(2, 4)});             // water
        QTest::keyClicks(startWindow()->nameEntryField(), QStringLiteral("Ann"));
        // Set true first, so the check below proves that starting a quiz clears it.
        Globals::storedScore = true;
        // Counts the records that earlier tests left in the shared score file; only the increase
        // is checked.
        const int before = int(scoreRecords().size());

        QTest::mouseClick(startWindow()->BevelApothecary(), Qt::LeftButton);
        auto *window = qobject_cast<C6Window *>(QuizWindow::openWindow(6));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        BackdropWindow *backdrop = openBackdropWindow();
        QVERIFY(backdrop);
        QVERIFY(!window->menuBar()->isVisible());
        QVERIFY(!startWindow()->isVisible());
        QVERIFY(!Globals::storedScore);
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Apothecary's Challenge  (Ctrl-period stops quiz)"));
        activate(window);

        // 1: Cu + 4HNO3 > Cu(NO3)2 + 2NO2 + 2H2O, the 1s left empty.
        QCOMPARE(QApplication::focusWidget(), window->numberField(0));
        pressTab();
        typeHere(QStringLiteral("4"));
        pressTab();
        pressTab();
        typeHere(QStringLiteral("2"));
        pressTab();
        typeHere(QStringLiteral("2"));
        QCOMPARE(boxTexts(window), QStringList({"", "4", "", "", "2", "2"}));
        pressReturn();
        TestSupport::finishAnnouncement();

        // 2: CH4 + 2O2 > CO2 + 2H2O. A wrong guess: the hint fills O2's box
        // in black and the boxes stay open.
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/3"));
        QCOMPARE(window->remainingField()->text(), QStringLiteral("1 question remaining"));
        QCOMPARE(shownBoxes(window), QList<int>({0, 1, 3, 4}));
        QCOMPARE(boxTexts(window), QStringList(6, QString()));
        // O2 is the last reactant here, so it carries Arrow.
        QCOMPARE(window->symbolCanvas(1)->formula(), QStringLiteral("O2") + Arrow);
        QCOMPARE(window->symbolCanvas(4)->formula(), QStringLiteral("H2O"));
        QVERIFY(window->symbolCanvas(2)->isHidden());
        QVERIFY(window->symbolCanvas(5)->isHidden());
        QCOMPARE(QApplication::focusWidget(), window->numberField(0));
        // Only box 0 is typed. The wrong guess then puts O2's 2 into box 1, the box of hint
        // species 2 of 4, and keeps the typed 2.
        typeHere(QStringLiteral("2"));
        pressReturn();
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        QCOMPARE(boxTexts(window), QStringList({"2", "2", "", "", "", ""}));
        QCOMPARE(window->apothecary().hintBox(), 1);
        QCOMPARE(boxInk(window, 1), Black);
        QVERIFY(window->numberField(1)->isEnabled());
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Check"));

        // The second wrong guess reveals every coefficient in red, a 1
        // included, and the boxes close.
        pressReturn();
        // With both guesses used, the answer is shown. CH4 and CO2 show an explicit 1, although
        // empty boxes are accepted as 1 when typing.
        QCOMPARE(window->GuessField()->text(), QStringLiteral("0 guesses remaining"));
        QCOMPARE(boxTexts(window), QStringList({"1", "2", "", "1", "2", ""}));
        for (int k : {0, 1, 3, 4}) {
            QVERIFY(!window->numberField(k)->isEnabled());
            QCOMPARE(boxInk(window, k), Red);
            QVERIFY(showsWhole(window->numberField(k)));
        }
        QCOMPARE(shownBoxes(window), QList<int>({0, 1, 3, 4}));
        QVERIFY(window->explanationField()->isVisible());
        QCOMPARE(window->explanationField()->text(),
                 QStringLiteral("The correct answer is\ndisplayed above."));
        QCOMPARE(window->explanationField()->palette().color(QPalette::WindowText), Red);
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Continue"));
        QVERIFY(!window->questionTimer()->isActive());
        // Three ticks of the quiz clock give the total of 3 seconds in the results and 3000 in the
        // record.
        for (int tick = 0; tick < 3; ++tick)
            window->engine().quizTick();

        // Continue: the next equation in black, open boxes.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Check"));
        QVERIFY(!window->explanationField()->isVisible());
        // Water's equation has three species, so boxes 0, 1 and 3 show.
        QCOMPARE(shownBoxes(window), QList<int>({0, 1, 3}));
        QCOMPARE(boxTexts(window), QStringList(6, QString()));
        for (int k = 0; k < BoxCount; ++k) {
            QVERIFY(window->numberField(k)->isEnabled());
            QCOMPARE(boxInk(window, k), Black);
        }
        QCOMPARE(QApplication::focusWidget(), window->numberField(0));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("2 guesses remaining"));

        // 3, the last: 2H2 + O2 > 2H2O, right.
        typeHere(QStringLiteral("2"));
        pressTab();
        pressTab();
        typeHere(QStringLiteral("2"));
        pressReturn();
        // Starting the correct window's timer at 0 moves the last answer on to the results without
        // waiting.
        CorrectWindow::current()->Timer1()->start(0);
        // The results window opens from the event loop, so it is polled for.
        QTRY_VERIFY(QuizResultsWindow::openWindow(6));
        QuizResultsWindow *results = QuizResultsWindow::openWindow(6);
        QCOMPARE(results->StaticText1()->text(),
                 QStringLiteral("Ann, your apothecary's challenge final score is:"));
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("2 out of 3"));
        QCOMPARE(results->timeElapsedField()->text(), QStringLiteral("Total time: 3 seconds."));
        QVERIFY(!window->quizTimer()->isActive());

        const QList<QStringList> records = scoreRecords();
        // There is exactly one new record, for challenge 6, with score 2/3 and 3000 from the three
        // ticks.
        QCOMPARE(records.size(), before + 1);
        QCOMPARE(records.last().value(1), QStringLiteral("Ann"));
        QCOMPARE(records.last().value(2), QStringLiteral("6"));
        QCOMPARE(records.last().value(4), QStringLiteral("2/3"));
        QCOMPARE(records.last().value(5), QStringLiteral("3000"));

        // Menu: back to the start window.
        QTest::mouseClick(results->PushButton2(), Qt::LeftButton);
        // PushButton2 returns to the start window and closes the quiz and the backdrop without
        // writing another record.
        QVERIFY(startWindow()->isVisible());
        QVERIFY(!QuizWindow::openWindow(6));
        QVERIFY(!openBackdropWindow());
        QCOMPARE(scoreRecords().size(), before + 1);
    }

    // A coefficient wider than its box at 24 pixels, as a hint and as a
    // reveal, is shown whole at a smaller size; the next equation has the
    // box as laid out again.
    void wideCoefficientShownWhole()
    {
        // Equation 3 of 4 puts a coefficient of 100 in box 0, and hintOn(1, 3) places the hint
        // there. Equation 2 of 4 follows after Continue.
        script({EasyDraw, pick(3, 4), hintOn(1, 3), EasyDraw, pick(2, 4)});
        C6Window *window = c6Window();
        activate(window);
        SelectEditField *box = window->numberField(0);
        // Return with every box empty is the first wrong guess, which shows the hint.
        pressReturn();
        QCOMPARE(box->text(), QStringLiteral("100"));
        QVERIFY(box->isEnabled());
        // The three-digit hint is drawn at a smaller font so it fits, but never below 8 pixels,
        // and the box stays open.
        QVERIFY(box->font().pixelSize() < 24);
        QVERIFY(box->font().pixelSize() >= 8);
        QVERIFY(showsWhole(box));

        // The second wrong guess reveals every coefficient in red. Box 1's 50 fits at 24 pixels,
        // so it keeps that size.
        pressReturn();
        QCOMPARE(boxTexts(window), QStringList({"100", "50", "", "100", "", ""}));
        QCOMPARE(boxInk(window, 0), Red);
        QVERIFY(showsWhole(box));
        QVERIFY(showsWhole(window->numberField(3)));
        QCOMPARE(window->numberField(1)->font().pixelSize(), 24);

        // Continue restores the 24-pixel font and the two-character limit, so typing three digits
        // keeps only two.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(box->text(), QString());
        QCOMPARE(box->font().pixelSize(), 24);
        QCOMPARE(box->maxLength(), 2);
        typeHere(QStringLiteral("345"));
        QCOMPARE(box->text(), QStringLiteral("34"));
    }

    // No equation can be drawn: the message shows once the window is up,
    // and Stop Quiz Now (Ctrl+period) or a close ends the quiz in its
    // results; nothing else acts meanwhile.
    void failureWhileTheQuizStarts_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("Ctrl+period") << false;
        QTest::newRow("close") << true;
    }
    void failureWhileTheQuizStarts()
    {
        QFETCH(bool, byClose);
        // The empty fixture leaves no equation in the bank, so the first draw fails.
        loadBanks(QStringLiteral("apothecary_empty_bank"));
        // An empty text is a bank of one blank line, which holds no
        // equation.
        QCOMPARE(Globals::totalEasyApothecary, 1);
        Globals::prefNameReminder = false;
        script({EasyDraw});
        const int before = int(scoreRecords().size());

        ModalBoxes messages;
        // Ctrl+4 on the start window opens challenge 6 directly.
        QTest::keyClick(startWindow(), Qt::Key_4, Qt::ControlModifier);
        auto *window = qobject_cast<C6Window *>(QuizWindow::openWindow(6));
        QVERIFY(window);
        // The failing draw is reported only after the window has opened, so the message is polled
        // for.
        QTRY_COMPARE(messages.texts,
                     QStringList{QStringLiteral("Error-Apothecary: Tried to access item 0 of "
                                                "question type 0 which doesn't exist.")});
        // In the Stalled phase there is no Check button, no box and no level text, the question
        // timer is idle, and Return does nothing.
        QCOMPARE(window->engine().phase(), QuizEngine::Phase::Stalled);
        QVERIFY(window->PushButton1()->isHidden());
        QCOMPARE(shownBoxes(window), QList<int>());
        QCOMPARE(window->difficultyField()->text(), QString());
        QVERIFY(!window->questionTimer()->isActive());
        activate(window);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!QuizResultsWindow::openWindow(6));

        // The close is refused and returns false, yet it ends the quiz in its results just as
        // Ctrl+period does.
        if (byClose)
            QVERIFY(!window->close());
        else
            QTest::keyClick(window, Qt::Key_Period, Qt::ControlModifier);
        QTRY_VERIFY(QuizResultsWindow::openWindow(6));
        QuizResultsWindow *results = QuizResultsWindow::openWindow(6);
        // Nothing was answered, so the score is 0 out of 3. The one record stores it as 0/3 under
        // challenge 6, and no further message appears.
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("0 out of 3"));
        QCOMPARE(messages.texts.size(), 1);
        const QList<QStringList> records = scoreRecords();
        QCOMPARE(records.size(), before + 1);
        QCOMPARE(records.last().value(2), QStringLiteral("6"));
        QCOMPARE(records.last().value(4), QStringLiteral("0/3"));
        QTest::mouseClick(results->PushButton2(), Qt::LeftButton);
        QVERIFY(!QuizWindow::openWindow(6));
        QVERIFY(startWindow()->isVisible());
    }
};

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TestC6Window)
#include "tst_c6window.moc"
