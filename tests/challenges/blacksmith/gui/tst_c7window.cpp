/*
 * Tests the Blacksmith's Challenge window with real widgets: QTest key and mouse events go into
 * the entry and the charge pop-up, and the checks read geometry, fonts, texts, focus, the drawn
 * formula pictures and the score file. init gives every test a Setup, loads both ion tables from
 * fixture files and selects four positive and two negative ions, with fixed preferences. Each test
 * then installs its scripted draws before c7Window() opens the window, because the first question
 * is drawn as the window opens. cleanup stops any running quiz, then closes and deletes every
 * window but the start window, and resets the score recorder.
 */
#include "../BlacksmithTestData.h"
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "app/ScoreFile.h"
#include "challenges/blacksmith/BlacksmithChallenge.h"
#include "challenges/blacksmith/FormulaCanvases.h"
#include "challenges/blacksmith/gui/C7Window.h"
#include "quiz/ScoreRecorder.h"
#include "quiz/ScoreRecorderDefault.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/ChallengeWindows.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "ui/formula/FormulaStyles.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/start/gui/ChallengeLaunch.h"
#include "ui/start/gui/StartWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using BlacksmithTestData::pick;
using quiz::QuizEngine;

namespace {

// The selection of every test: four positive and two negative ions.
const QString PosIons = QStringLiteral("iron (III)\tmercury (I)\tammonium\tlithium");
// Tab-separated like the c7 selection preferences. Picks count from 1 in the order written, so
// negative(2) is acetate.
const QString NegIons = QStringLiteral("sulfate\tacetate");

// The draws that pick the k-th selected positive or negative ion.
QList<double> positive(int k)
{
    // The two helpers differ only in the first fraction, 25 or 75 on a 1 to 100 range, and in the
    // range of the second. For example positive(3) gives (24.5/100, 2.5/4), so inRange(1, 4)
    // yields 3, which is ammonium.
    return {pick(25, 1, 100), pick(k, 1, 4)};
}
QList<double> negative(int k)
{
    return {pick(75, 1, 100), pick(k, 1, 2)};
}
// The draw that shows the traditional name (or the name) in a formula
// question while traditional names are on.
double traditionalName()
{
    // The same fraction, 0.245, as positive's first draw. formulaQuestion adds one of these after
    // each ion draw.
    return pick(25, 1, 100);
}

void script(const QList<double> &fractions)
{
    // Every test installs its draws through this helper before the window opens.
    Globals::globalRandom = std::make_unique<TestSupport::ScriptThenSeeded>(fractions);
}

using TestSupport::inkBox;
using TestSupport::inkedIn;
using TestSupport::inkRows;
using TestSupport::finishAnnouncement;
using TestSupport::scoreRecords;

// Runs in three passes. First each quiz window's engine is stopped, before any window closes. Then
// windows are hidden or closed. Last, top-level widgets without a parent are deleted.
void closeEverything()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *quiz = qobject_cast<QuizWindow *>(w))
            quiz->engine().stopQuizNow();
    }
    // The start window stays for the whole run (closing it would quit).
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<StartWindow *>(w))
            w->hide();
        else
            w->close();
    }
    // The pop-up menu's list is a window of its own that goes with its
    // owner.
    QList<QPointer<QWidget>> windows;
    // The list is taken first, with QPointer. A deletion can take other top-level widgets with it,
    // and their pointers then turn null and are skipped.
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget> &w : windows) {
        if (w && !w->parentWidget() && !qobject_cast<StartWindow *>(w.data()))
            delete w.data();
    }
}

} // namespace

class TestC7Window : public QObject
{
    Q_OBJECT

private:
    // Made in init and destroyed in cleanup after the windows are gone. Destroying it also removes
    // the British translator.
    std::unique_ptr<BlacksmithTestData::Setup> setup_;

    // Clears the entry, types text, and sets the pop-up only when a charge is given; otherwise it
    // keeps what it shows. Return in the entry then judges the answer.
    void answer(C7Window *window, const QString &text, const QString &charge = QString())
    {
        window->responseField()->clear();
        QTest::keyClicks(window->responseField(), text);
        if (!charge.isEmpty())
            window->ionChargePopup()->setCurrentText(charge);
        QTest::keyClick(window->responseField(), Qt::Key_Return);
    }

private slots:
    // Runs before each test: ten questions, format 2, traditional names off, spelling 1, two
    // guesses, no blocking or announcement, and no score recorder.
    void init()
    {
        setup_ = std::make_unique<BlacksmithTestData::Setup>();
        BlacksmithTestData::loadIonTables();
        Globals::c7number = 10;
        Globals::c7Format = 2;
        Globals::c7useTraditionalNames = false;
        Globals::c7PosIons = PosIons;
        Globals::c7NegIons = NegIons;
        Globals::prefspelling = 1;
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 2});
        quiz::setScoreRecorder({});
    }

    void cleanup()
    {
        closeEverything();
        quiz::setScoreRecorder({});
        setup_.reset();
    }

    // The start window's Blacksmith's launcher: the backdrop, the window
    // with a new quiz and no menu bar, the start window hidden and the new
    // quiz's score not yet recorded.
    void launchFromTheStartWindow()
    {
        // Points XDG_CONFIG_HOME at a temporary directory for the test. The scope guard puts the
        // old value back on every exit.
        QTemporaryDir config;
        const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", previousConfig); });
        TestSupport::MessageRecorder messages;
        Globals::prefNameReminder = false;
        Globals::prefBlockInterface = true;
        Globals::storedScore = true;
        // One positive draw, so the first question is iron (III).
        script(positive(1));
        StartWindow *start = startWindow();
        start->show();

        // Launches challenge 7 as the start window does; openWindow(7) then finds its window.
        startChallenge(7);
        auto *window = qobject_cast<C7Window *>(QuizWindow::openWindow(7));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMenuBarVisible());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Blacksmith's Challenge  (Ctrl-period stops quiz)"));
        QCOMPARE(window->questionField()->text(), QStringLiteral("iron (III)"));
        QVERIFY(openBackdropWindow());
        QVERIFY(!start->isVisible());
        // Launching a new quiz clears storedScore, which was set to true above.
        QVERIFY(!Globals::storedScore);
    }

    void layoutOfTheWindow()
    {
        script(positive(1));
        C7Window *window = c7Window();
        // A second c7Window() call returns the open window rather than making another.
        QCOMPARE(c7Window(), window);
        QCOMPARE(challengeWindow(7), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Blacksmith's Challenge"));
        QCOMPARE(window->canvas()->size(), QSize(625, 460));
        QCOMPARE(window->questionField()->geometry(), QRect(69, 132, 487, 50));
        QCOMPARE(window->questionField()->font().pixelSize(), 24);
        QVERIFY(window->questionField()->font().bold());
        QCOMPARE(window->questionField()->alignment(), Qt::AlignCenter);
        QCOMPARE(window->responseField()->pos(), QPoint(155, 201));
        QCOMPARE(window->responseField()->height(), 40);
        QCOMPARE(window->responseField()->font().pixelSize(), 24);
        QCOMPARE(window->PushButton1()->geometry(), QRect(417, 209, 100, 20));
        QCOMPARE(window->PushButton1()->font().pixelSize(), 12);
        QCOMPARE(window->remainingField()->geometry(), QRect(13, 413, 261, 20));
        QCOMPARE(window->GuessField()->geometry(), QRect(13, 393, 261, 20));
        QCOMPARE(window->TimeLimitBar()->geometry(), QRect(13, 357, 178, 12));
        QCOMPARE(window->TimeLimitReadout()->geometry(), QRect(13, 373, 263, 20));
        QCOMPARE(window->questionHeaderField()->geometry(), QRect(40, 92, 545, 20));
        QCOMPARE(window->questionHeaderField()->font().pixelSize(), 16);
        QCOMPARE(window->explanationText()->geometry(), QRect(341, 330, 267, 90));
        QCOMPARE(window->explanationText()->font().pixelSize(), 16);
        QCOMPARE(window->soFarField()->geometry(), QRect(13, 433, 261, 20));
        QCOMPARE(window->ionChargePopup()->geometry(), QRect(319, 203, 80, 38));
        QCOMPARE(window->ionChargePopup()->font().pixelSize(), 24);
        QVERIFY(window->ionChargePopup()->font().bold());
        QCOMPARE(window->questionCanvas()->geometry(), QRect(165, 121, 309, 70));

        // Alignment, weight and the default button as laid out.
        QCOMPARE(window->questionHeaderField()->alignment(), Qt::AlignCenter);
        QVERIFY(!window->questionHeaderField()->font().bold());
        QVERIFY(window->responseField()->alignment() & Qt::AlignLeft);
        QVERIFY(!window->responseField()->font().bold());
        QCOMPARE(window->responseField()->palette().color(QPalette::Base), QColor(255, 255, 255));
        QVERIFY(!window->explanationText()->font().bold());
        QVERIFY(window->explanationText()->wordWrap());
        QVERIFY(window->PushButton1()->isDefault());
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Check"));
        for (QLabel *readout : {window->remainingField(), window->GuessField(),
                                window->TimeLimitReadout(), window->soFarField()}) {
            QCOMPARE(readout->font().pixelSize(), 12);
            QVERIFY(!readout->font().bold());
            QVERIFY(readout->alignment() & Qt::AlignLeft);
        }

        // The explanation canvas lies inside the explanation label, so it
        // hides with it.
        QCOMPARE(window->explanationCanvas()->parentWidget(), window->explanationText());
        // The canvas sits 11 right and 27 down inside the label, whose top left is (341, 330).
        QCOMPARE(window->explanationCanvas()->mapTo(window->canvas(), QPoint(0, 0)),
                 QPoint(352, 357));
        QCOMPARE(window->explanationCanvas()->size(), QSize(203, 50));
        QVERIFY(!window->explanationCanvas()->isVisible());

        QStringList items;
        for (int i = 0; i < window->ionChargePopup()->count(); ++i)
            items << window->ionChargePopup()->itemText(i);
        // Nine charges from 4+ down to 4-. "0" sits at index 4 and "2-" at index 6, two Down
        // presses from "0".
        QCOMPARE(items, (QStringList{"4+", "3+", "2+", "1+", "0", "1-", "2-", "3-", "4-"}));

        // The question canvas lies over the question field, the pop-up over
        // the entry.
        const QObjectList stack = window->canvas()->children();
        QVERIFY(stack.indexOf(window->questionCanvas()) > stack.indexOf(window->questionField()));
        QVERIFY(stack.indexOf(window->ionChargePopup()) > stack.indexOf(window->responseField()));
        // Clicks pass through the question canvas to the field beneath it.
        QVERIFY(window->questionCanvas()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // Digits typed or pasted become subscript digits at once, the caret
    // staying at the same character index; the judging reads plain digits.
    void digitsBecomeSubscripts_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::addColumn<QString>("judged");

        // Every digit becomes its subscript, and the caret stays at the same character index. For
        // example, "2" typed at index 1 of "SO₄" gives "S₂O₄" with the caret at 2, judged as
        // "S2O4".
        QTest::newRow("typed at the end") << "" << 0 << false << "NH4" << QStringLiteral("NH\u2084") << 3
                                          << "NH4";
        QTest::newRow("typed in the middle")
            << QStringLiteral("SO\u2084") << 1 << false << "2" << QStringLiteral("S\u2082O\u2084") << 2 << "S2O4";
        QTest::newRow("two digits typed")
            << "" << 0 << false << "B4O7" << QStringLiteral("B\u2084O\u2087") << 4 << "B4O7";
        QTest::newRow("a charge typed") << "" << 0 << false << "Fe3+" << QStringLiteral("Fe\u2083+") << 4
                                      << "Fe3+";
        QTest::newRow("pasted") << "" << 0 << true << "Cr2O7" << QStringLiteral("Cr\u2082O\u2087") << 5
                                << "Cr2O7";
        // A pasted "0" becomes a subscript too: "H0" pasted at index 1 of "NO" gives "NH₀O" with
        // the caret at 3.
        QTest::newRow("pasted in the middle")
            << "NO" << 1 << true << "H0" << QStringLiteral("NH\u2080O") << 3 << "NH0O";
        QTest::newRow("pasted without digits") << "ab" << 2 << true << "cd" << "abcd" << 4
                                               << "abcd";
    }
    void digitsBecomeSubscripts()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        QFETCH(QString, judged);

        // Any question will do; the test only needs the open window.
        script(negative(1));
        C7Window *window = c7Window();
        QLineEdit *field = window->responseField();
        field->setText(before);
        TestSupport::typeOrPasteAt(field, caret, input, paste);
        QCOMPARE(field->text(), after);
        QCOMPARE(field->cursorPosition(), caretAfter);
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(window->engine().entryText(), after);
        // answerFromEntry turns the subscript digits back into plain ones for judging.
        QCOMPARE(window->blacksmith().answerFromEntry(field->text()), judged);
    }

    // A name shown, its formula typed and its charge picked.
    void formulaQuestion()
    {
        Globals::c7useTraditionalNames = true;
        // With traditional names on, each ion draw is followed by one traditionalName() draw:
        // sulfate first, then iron (III), shown as "ferric".
        script(negative(1) + QList<double>{traditionalName()} + positive(1)
               + QList<double>{traditionalName()});
        C7Window *window = c7Window();

        QCOMPARE(window->questionHeaderField()->text(),
                 QStringLiteral("What is the symbol and charge for the following ion?"));
        QCOMPARE(window->questionField()->text(), QStringLiteral("sulfate"));
        QVERIFY(window->questionCanvas()->backdrop().isNull());
        // The entry is 150 wide while the pop-up shows beside it, and 234 wide for a name
        // question.
        QCOMPARE(window->responseField()->width(), 150);
        QCOMPARE(window->responseField()->text(), QString());
        QVERIFY(window->ionChargePopup()->isVisible());
        QCOMPARE(window->ionChargePopup()->currentText(), QStringLiteral("0"));
        // The answer joins the formula and the charge with a slash.
        QCOMPARE(window->blacksmith().correctAnswer(), QStringLiteral("SO4/2-"));

        // The formula with the charge left at "0", then typed with the
        // charge, then the right pair in other letter case.
        answer(window, QStringLiteral("SO4"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("SO\u2084"));
        // Right on the second guess: the quiz moves on, but the score stays 0.
        answer(window, QStringLiteral("so4"), QStringLiteral("2-"));
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 0/10"));
        QCOMPARE(window->remainingField()->text(), QStringLiteral("8 questions remaining"));

        // Next: iron (III) under its traditional name; the pop-up is back
        // at "0" whatever was picked before.
        QCOMPARE(window->questionField()->text(), QStringLiteral("ferric"));
        QCOMPARE(window->ionChargePopup()->currentText(), QStringLiteral("0"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("2 guesses remaining"));
        // Return in the pop-up checks the answer too.
        QTest::keyClicks(window->responseField(), QStringLiteral("Fe"));
        // Focus moved to the pop-up before Return, so that the check comes from the pop-up and not
        // the entry.
        window->ionChargePopup()->setFocus();
        window->ionChargePopup()->setCurrentText(QStringLiteral("3+"));
        QTest::keyClick(window->ionChargePopup(), Qt::Key_Return);
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/10"));
    }

    // Picking the charge with the mouse leaves the keyboard in the entry:
    // what is typed next goes into the answer, not into the pop-up.
    void chargePickedWithTheMouse()
    {
        script(negative(1) + negative(2));
        C7Window *window = c7Window();
        // The window must be active for the focus checks to mean anything.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QComboBox *popup = window->ionChargePopup();
        // Each question starts with the keyboard in the entry.
        QCOMPARE(QApplication::focusWidget(), window->responseField());

        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("SO"));
        QTest::mouseClick(popup, Qt::LeftButton);
        QAbstractItemView *list = popup->view();
        QTRY_VERIFY(list->isVisible());
        // The list takes no release that comes as quickly as a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        // Row 6 is "2-".
        const QRect item = list->visualRect(list->model()->index(6, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(popup->currentText(), QStringLiteral("2-"));

        // After a mouse pick, focus goes back to the entry, so the "4" below goes into the
        // formula.
        QTRY_COMPARE(QApplication::focusWidget(), window->responseField());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("SO\u2084"));
        QCOMPARE(popup->currentText(), QStringLiteral("2-"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/10"));
        QCOMPARE(window->questionField()->text(), QStringLiteral("acetate"));
        QCOMPARE(QApplication::focusWidget(), window->responseField());
    }

    // A charge picked with the keyboard, Return in the pop-up: the next
    // question starts with the keyboard in the entry, so what is typed goes
    // into the answer and leaves the pop-up's "0" alone.
    void chargePickedWithTheKeyboard_data()
    {
        QTest::addColumn<bool>("announce");
        QTest::newRow("moving on at once") << false;
        QTest::newRow("after the announcement") << true;
    }
    void chargePickedWithTheKeyboard()
    {
        QFETCH(bool, announce);
        Globals::prefAnnounceCorrect = announce;
        script(negative(1) + negative(2));
        C7Window *window = c7Window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QComboBox *popup = window->ionChargePopup();

        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("SO4"));
        // Tab moves focus from the entry to the pop-up.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), popup);
        // Two Down presses from "0" reach "2-".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(popup->currentText(), QStringLiteral("2-"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // finishAnnouncement runs the announcement out before the next question is checked.
        if (announce)
            finishAnnouncement();

        QCOMPARE(window->questionField()->text(), QStringLiteral("acetate"));
        QVERIFY(popup->isVisible());
        // The new question sets the pop-up back to "0" and gives focus to the entry. Typing there
        // leaves the pop-up alone.
        QCOMPARE(popup->currentText(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), window->responseField());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("C2H3O2"));
        QCOMPARE(popup->currentText(), QStringLiteral("0"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("C\u2082H\u2083O\u2082"));
    }

    // The pop-up reached with Tab and then hidden by a name question gives
    // the keyboard back to the entry, where the name is typed.
    void hiddenPopupGivesTheKeyboardBack_data()
    {
        QTest::addColumn<bool>("announce");
        QTest::newRow("moving on at once") << false;
        QTest::newRow("after the announcement") << true;
    }
    void hiddenPopupGivesTheKeyboardBack()
    {
        QFETCH(bool, announce);
        Globals::prefAnnounceCorrect = announce;
        Globals::c7Format = 0;
        // c7Format 0 adds one draw on a 1 to 10 range after each ion draw. Here pick(1, 1, 10) led
        // to a formula question and pick(10, 1, 10) to a name question.
        script(negative(1) + QList<double>{pick(1, 1, 10)} + positive(1)
               + QList<double>{pick(10, 1, 10)});
        C7Window *window = c7Window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(window->ionChargePopup()->isVisible());

        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("SO4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->ionChargePopup());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(window->ionChargePopup()->currentText(), QStringLiteral("2-"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (announce)
            finishAnnouncement();

        QCOMPARE(window->questionHeaderField()->text(),
                 QStringLiteral("What ion has the following symbol and charge?"));
        // The name question hides the pop-up that had focus, and the keyboard goes back to the
        // entry.
        QVERIFY(!window->ionChargePopup()->isVisible());
        QCOMPARE(QApplication::focusWidget(), window->responseField());
        // "ferric" is accepted for iron (III), bringing the score to 2/10.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ferric"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (announce)
            finishAnnouncement();
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 2/10"));
    }

    // A formula and charge drawn, the name asked.
    void nameQuestion()
    {
        Globals::c7Format = 1;
        // Mercury (I) first, then iron (III). With c7Format 1 both are name questions.
        script(positive(2) + positive(1));
        C7Window *window = c7Window();

        QCOMPARE(window->questionHeaderField()->text(),
                 QStringLiteral("What ion has the following symbol and charge?"));
        // The field stays empty; the formula is drawn on the question canvas instead.
        QCOMPARE(window->questionField()->text(), QString());
        QCOMPARE(window->responseField()->width(), 234);
        QVERIFY(!window->ionChargePopup()->isVisible());

        // Hg2/2+: H and g large, the 2 smaller and 9 pixels lower, then
        // " (2+)" smaller and 9 pixels higher, all black.
        const QImage picture = window->questionCanvas()->backdrop();
        // The picture is the canvas size, with a transparent background at the corner and ink in
        // black.
        QCOMPARE(picture.size(), QSize(309, 70));
        QVERIFY(picture.hasAlphaChannel());
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        QVERIFY(inkedIn(picture, Qt::black));
        // Lays out the same formula with the frame, style and width the window uses, to find each
        // character's x. The eight characters are "Hg2 (2+)", so index 2 is the lowered digit and
        // index 5 the charge digit.
        const formula::FormulaLayout layout = formula::layoutFormula(
            QStringLiteral("Hg2/2+"), blacksmith::QuestionFormulaFrame,
            formula::styles::BlacksmithQuestion, formulaTextWidth(window->questionField()->font()));
        QCOMPARE(layout.characters.size(), 8);
        // Takes the middle third of character i's span, with the next character's x, or x + 10 for
        // the last, as its right edge. In use, .second is compared as the bottom ink row and
        // .second - .first as the height.
        auto middleOf = [&](int i) {
            const int x0 = layout.characters[i].x;
            const int x1 = i + 1 < layout.characters.size() ? layout.characters[i + 1].x
                                                            : x0 + 10;
            return inkRows(picture, x0 + (x1 - x0) / 3, x1 - (x1 - x0) / 3);
        };
        const auto letterH = middleOf(0);
        const auto digit = middleOf(2);
        const auto chargeDigit = middleOf(5);
        // The bottoms are expected at 42, 51 and 33, within one pixel: 9 below the letter for the
        // 2 and 9 above it for the charge.
        QVERIFY2(qAbs(letterH.second - 42) <= 1, qPrintable(QString::number(letterH.second)));
        QVERIFY2(qAbs(digit.second - 51) <= 1, qPrintable(QString::number(digit.second)));
        QVERIFY2(qAbs(chargeDigit.second - 33) <= 1,
                 qPrintable(QString::number(chargeDigit.second)));
        // Sizes: the large H stands taller than the lowered 2.
        QVERIFY(letterH.second - letterH.first > digit.second - digit.first);
        // The drawing starts where the layout puts it and stays inside.
        const QRect box = inkBox(picture);
        // Within three pixels of the layout's first x.
        QVERIFY2(qAbs(box.left() - layout.characters[0].x) <= 3,
                 qPrintable(QString::number(box.left())));
        QVERIFY(box.right() < 309 && box.top() >= 0);

        // The window shows the picture where the canvas lies.
        const QImage shown = window->canvas()->grab().toImage();
        // The question canvas sits at (165, 121), so this pixel lies inside the H as the window
        // paints it. A gray value under 100 shows ink there.
        const QPoint dark = QPoint(165, 121) + QPoint(layout.characters[0].x + 3, 35);
        QVERIFY2(qGray(shown.pixel(dark)) < 100, qPrintable(QString::number(qGray(shown.pixel(dark)))));

        // The name and the traditional name both count, in any case.
        answer(window, QStringLiteral("Mercurous"));
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/10"));
        QCOMPARE(window->blacksmith().correctAnswer(), QStringLiteral("iron (III)"));
        QVERIFY(window->questionCanvas()->backdrop() != picture);
        // Without the space before the bracket, the answer is judged wrong here and costs a guess.
        answer(window, QStringLiteral("iron(III)"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        answer(window, QStringLiteral("Iron (III)"));
        QCOMPARE(window->remainingField()->text(), QStringLiteral("7 questions remaining"));
    }

    // A lost formula question: the formula drawn in red with its charge
    // selected; Continue gives the entry back and asks the next question.
    void revealOfAFormula()
    {
        // Ammonium, then acetate, then iron (III).
        script(positive(3) + negative(2) + positive(1));
        C7Window *window = c7Window();
        QCOMPARE(window->questionField()->text(), QStringLiteral("ammonium"));

        // A wrong formula, then the right formula with the wrong charge, uses up both guesses.
        answer(window, QStringLiteral("NH3"), QStringLiteral("1+"));
        answer(window, QStringLiteral("NH4"), QStringLiteral("1-"));
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Continue"));
        QVERIFY(window->explanationText()->isVisible());
        // The text holds only the lead, in red, and the formula is drawn on the explanation
        // canvas.
        QCOMPARE(window->explanationText()->text(), QStringLiteral("The correct answer was: "));
        QCOMPARE(window->explanationText()->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        // The reveal puts the right charge in the pop-up and the right formula, in subscripts, in
        // the entry. The entry is disabled and red.
        QCOMPARE(window->ionChargePopup()->currentText(), QStringLiteral("1+"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("NH\u2084"));
        QVERIFY(!window->responseField()->isEnabled());
        QCOMPARE(window->responseField()->palette().color(QPalette::Text), QColor(255, 0, 0));

        QVERIFY(window->explanationCanvas()->isVisible());
        const QImage drawn = window->explanationCanvas()->backdrop();
        QCOMPARE(drawn.size(), QSize(203, 50));
        QVERIFY(inkedIn(drawn, QColor(255, 0, 0)));
        // NH4/1+ at 16: the 4 lowered to baseline 40, the charge raised to 22.
        const formula::FormulaLayout layout = formula::layoutFormula(
            QStringLiteral("NH4/1+"), blacksmith::ExplanationFormulaFrame,
            formula::styles::BlacksmithExplanation,
            formulaTextWidth(window->explanationText()->font()));
        const auto digit = inkRows(drawn, layout.characters[2].x + 2, layout.characters[3].x - 2);
        // With the explanation style, the digit's bottom is expected at 39 and the N's at 30, each
        // within one pixel.
        QVERIFY2(qAbs(digit.second - 39) <= 1, qPrintable(QString::number(digit.second)));
        const auto letter = inkRows(drawn, layout.characters[0].x + 3, layout.characters[1].x - 3);
        QVERIFY2(qAbs(letter.second - 30) <= 1, qPrintable(QString::number(letter.second)));

        // Continue: the next question (acetate), the entry black and in use.
        QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
        QCOMPARE(window->questionField()->text(), QStringLiteral("acetate"));
        QVERIFY(!window->explanationText()->isVisible());
        QVERIFY(!window->explanationCanvas()->isVisible());
        QVERIFY(window->responseField()->isEnabled());
        QCOMPARE(window->responseField()->text(), QString());
        QCOMPARE(window->responseField()->palette().color(QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(window->focusWidget(), window->responseField());
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Check"));
        QCOMPARE(window->ionChargePopup()->currentText(), QStringLiteral("0"));

        // Acetate's time runs out with the right formula typed and the
        // charge picked: judged like a Check, with plain digits.
        QTest::keyClicks(window->responseField(), QStringLiteral("CH3COO"));
        window->ionChargePopup()->setCurrentText(QStringLiteral("1-"));
        // Sixty ticks run the question's time out under the preferences in use. The entry and
        // charge are then judged, scoring 1 because ammonium was lost.
        for (int tick = 0; tick < 60; ++tick)
            window->engine().questionTick();
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/10"));
        QCOMPARE(window->questionField()->text(), QStringLiteral("iron (III)"));
    }

    // A lost name question reveals the names as text; a later formula
    // reveal replaces nothing but its own drawing.
    void revealOfAName_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("explanation");
        // Both the traditional and the plain name are listed here, though traditional names are
        // off for questions.
        QTest::newRow("with a traditional name")
            << positive(1) << QStringLiteral("The correct answer was: \nferric or iron (III)");
        QTest::newRow("without one")
            << positive(4) << QStringLiteral("The correct answer was: \nlithium");
    }
    void revealOfAName()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QString, explanation);
        Globals::c7Format = 1;
        Globals::prefincorrect = 1;
        script(draws);
        C7Window *window = c7Window();
        // With prefincorrect at 1, a single empty answer loses the question.
        answer(window, QString());
        QCOMPARE(window->explanationText()->text(), explanation);
        // Name reveals draw nothing and keep the pop-up hidden.
        QVERIFY(window->explanationCanvas()->backdrop().isNull());
        QVERIFY(!window->ionChargePopup()->isVisible());
    }

    // Without answers shown, a lost formula question shows a consolation
    // text only: nothing drawn, the user's charge left selected.
    void revealWithoutTheAnswer()
    {
        Globals::prefshowCorrectToggle = false;
        Globals::prefincorrect = 1;
        script(negative(1));
        C7Window *window = c7Window();
        // The user's wrong charge stays in the pop-up instead of being replaced by the right one.
        answer(window, QStringLiteral("SO3"), QStringLiteral("2+"));
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Continue"));
        QVERIFY(!window->explanationText()->text().startsWith(QStringLiteral("The correct")));
        QVERIFY(!window->explanationText()->text().isEmpty());
        QVERIFY(window->explanationCanvas()->backdrop().isNull());
        QCOMPARE(window->ionChargePopup()->currentText(), QStringLiteral("2+"));
    }

    // A whole quiz of both kinds of question to its results window, its
    // score recorded once; Try Again opens a new Blacksmith's window.
    void wholeQuiz()
    {
        QTemporaryDir config;
        const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        auto restore = qScopeGuard([&] {
            quiz::setScoreRecorder({});
            qputenv("XDG_CONFIG_HOME", previousConfig);
        });
        // Score records go to the temporary config directory. The guard removes the recorder
        // before restoring the variable.
        quiz::installScoreFileRecorder();
        Globals::specialChar = QStringLiteral("\u25CA");
        Globals::c7number = 3;
        Globals::c7Format = 0;
        Globals::prefAnnounceCorrect = true;
        Globals::prefincorrect = 1;
        // Formula (ammonium), name (sulfate), formula (lithium); then the
        // first question of the next quiz.
        script(positive(3) + QList<double>{pick(2, 1, 10)} + negative(1)
               + QList<double>{pick(9, 1, 10)} + positive(4) + QList<double>{pick(5, 1, 10)}
               + positive(2) + QList<double>{pick(7, 1, 10)});

        C7Window *window = c7Window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The clock is driven by hand.
        QVERIFY(window->quizTimer()->isActive());
        // With the quiz timer stopped, only the two quizTick calls count, which gives the two
        // seconds reported below.
        window->quizTimer()->stop();
        QCOMPARE(window->questionField()->text(), QStringLiteral("ammonium"));
        window->engine().quizTick();
        answer(window, QStringLiteral("NH4"), QStringLiteral("1+"));
        finishAnnouncement();

        QCOMPARE(window->questionHeaderField()->text(),
                 QStringLiteral("What ion has the following symbol and charge?"));
        QVERIFY(!window->questionCanvas()->backdrop().isNull());
        QVERIFY(!window->ionChargePopup()->isVisible());
        // "sulfite" loses the name question after one guess. Return on the window then acts as
        // Continue.
        answer(window, QStringLiteral("sulfite"));
        QCOMPARE(window->explanationText()->text(),
                 QStringLiteral("The correct answer was: \nsulfate"));
        QTest::keyClick(window, Qt::Key_Return);

        QCOMPARE(window->questionField()->text(), QStringLiteral("lithium"));
        QVERIFY(window->questionCanvas()->backdrop().isNull());
        QVERIFY(window->ionChargePopup()->isVisible());
        window->engine().quizTick();
        // "li" with 1+ is right, but the results window waits until the announcement is finished.
        answer(window, QStringLiteral("li"), QStringLiteral("1+"));
        QVERIFY(!QuizResultsWindow::openWindow(7));
        finishAnnouncement();

        QuizResultsWindow *results = QuizResultsWindow::openWindow(7);
        QVERIFY(results);
        QCOMPARE(c7ScoreWindow(), results);
        QCOMPARE(results->StaticText1()->text(),
                 QStringLiteral("Your blacksmith's challenge final score is:"));
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("2 out of 3"));
        QCOMPARE(results->timeElapsedField()->text(), QStringLiteral("Total time: 2 seconds."));
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 2/3"));
        QVERIFY(!window->questionTimer()->isActive());
        QVERIFY(!window->engine().isQuizTimerRunning());

        const QStringList lines = scoreRecords();
        QCOMPARE(lines.size(), 1);
        // The single record splits on QChar(0xD7) into six fields: the name, the challenge number
        // 7, the score 2/3 and 2000, alongside the two-second total.
        const QStringList fields = lines[0].split(QChar(0xD7));
        QCOMPARE(fields.size(), 6);
        QCOMPARE(fields[1], QStringLiteral("Anonymous"));
        QCOMPARE(fields[2], QStringLiteral("7"));
        QCOMPARE(fields[4], QStringLiteral("2/3"));
        QCOMPARE(fields[5], QStringLiteral("2000"));

        // Try Again: a new window and quiz, which starts from "0" again.
        QPointer<C7Window> old = window;
        // Try Again opens a new window with a new quiz. The old window is deleted later, so
        // QTRY_VERIFY waits for its QPointer to clear.
        QTest::mouseClick(results->PushButton1(), Qt::LeftButton);
        C7Window *again = c7Window();
        QVERIFY(again != old.data());
        QTRY_VERIFY(!old);
        QVERIFY(again->isVisible());
        // The first of three questions is being asked, and it is a name question, since it has a
        // picture.
        QCOMPARE(again->remainingField()->text(), QStringLiteral("2 questions remaining"));
        QVERIFY(!again->questionCanvas()->backdrop().isNull());
        // Still one record: the unfinished second quiz writes none.
        QCOMPARE(scoreRecords().size(), 1);
    }
};

// A full QApplication, since the tests show and click real widgets.
QTEST_MAIN(TestC7Window)
#include "tst_c7window.moc"
