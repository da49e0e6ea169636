/*
 * Drives the Orvantor quiz window, C3Window, through its engine with scripted random draws and
 * simulated mouse and key input, and checks what each phase shows. init resets the globals, allows
 * two guesses per question and four questions, loads the made-up banks and scripts the draws.
 * cleanup closes every window and resets again, so each test starts from the same state. The
 * scripted fractions are used in order for the level, row and choice picks and for fallback hint
 * and consolation texts, so a test that needs one more draw must add it to its script. The helpers
 * read the choice rows by index, and loseTheQuestion spends both guesses to reach the revealed
 * phase.
 */
#include "../OrvantorTestData.h"
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "challenges/orvantor/OrvantorChallenge.h"
#include "challenges/orvantor/gui/C3Window.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "quiz/ScoreRecorder.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizResultsWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace OrvantorTestData;
using quiz::QuizEngine;
using Phase = QuizEngine::Phase;

namespace {

// Reference colours, compared with the active WindowText entry of a control's palette, which is
// what textColour reads.
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

QColor textColour(const QWidget *control)
{
    return control->palette().color(QPalette::Active, QPalette::WindowText);
}

// The key goes where the keyboard is, as a typed key does.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sending the key to the focus widget rather than to the window tests where the keyboard
    // really is. With no focus, QVERIFY fails the test instead of dropping the key.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

C3Window *openWindow()
{
    // The window is activated before any isVisible or focus check below reads it.
    C3Window *window = c3Window();
    TestSupport::activate(window);
    return window;
}

// The rows whose button and label show.
QList<bool> shownRows(const C3Window *window)
{
    // A row counts only if its button and label agree. On any mismatch the empty list returned
    // fails every comparison with an expected pattern.
    QList<bool> rows;
    for (int row = 0; row < C3Window::RowCount; ++row) {
        const bool button = window->choiceButton(row)->isVisible();
        if (button != window->choiceLabel(row)->isVisible())
            return {};
        rows << button;
    }
    return rows;
}

QStringList labelTexts(const C3Window *window)
{
    QStringList texts;
    for (int row = 0; row < C3Window::RowCount; ++row)
        texts << window->choiceLabel(row)->text();
    return texts;
}

QList<QColor> labelColours(const C3Window *window)
{
    QList<QColor> colours;
    for (int row = 0; row < C3Window::RowCount; ++row)
        colours << textColour(window->choiceLabel(row));
    return colours;
}

// A question record whose question has the given length.
Record recordWithQuestionOfLength(int length)
{
    QString question = QStringLiteral("Which one?");
    // The x padding makes the total exactly length characters; for 69, 59 x's precede the
    // 10-character "Which one?". With two wrong answers the record has three choices.
    question.prepend(QString(length - question.size(), QLatin1Char('x')));
    return {question, "R", {"a", "b"}, "nul", "explained"};
}

// Two wrong choices of the shown question (the guess limit is 2): the
// answer is revealed.
void loseTheQuestion(C3Window *window)
{
    // correctSlot gives the row of the right answer. The loop clicks the first two other visible
    // rows, both wrong, which uses up the two allowed guesses.
    const int right = window->orvantor().correctSlot();
    int wrong = 0;
    for (int row = 0; row < C3Window::RowCount && wrong < 2; ++row) {
        if (row == right || !window->choiceButton(row)->isVisible())
            continue;
        QTest::mouseClick(window->choiceButton(row), Qt::LeftButton);
        ++wrong;
    }
    QCOMPARE(window->engine().phase(), Phase::Revealed);
}

} // namespace

class TestC3Window : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Globals are reset first so that the settings below are the only state a test starts
        // from.
        Globals::resetToInitialState();
        TestSupport::setQuizPreferences({.block = true, .announce = false, .guesses = 2});
        Globals::c3number = 4;
        setLevels(true, false, false);
        setBank(Level::Easy, easyRecords());
        setBank(Level::Medium, numberedRecords("medium", 6));
        setBank(Level::Wizard, numberedRecords("wizard", 6));
        // This order of draws brings up the three, five, four and two records in turn. Each
        // question draws its level fraction, its row fraction and the choice draws its record
        // needs.
        script(easy(2) + easy(0) + easy(1) + easy(3));
        // The recorder is emptied before and after each test, so no recorder is carried from one
        // test into another.
        quiz::setScoreRecorder({});
    }

    void cleanup()
    {
        TestSupport::closeEverything();
        quiz::setScoreRecorder({});
        Globals::resetToInitialState();
    }

    void layoutOfTheWindow()
    {
        C3Window *window = openWindow();
        QCOMPARE(c3Window(), window);
        QCOMPARE(window->objectName(), QStringLiteral("c3Window"));
        QCOMPARE(window->canvas()->size(), QSize(625, 460));
        QCOMPARE(window->windowTitle(), QStringLiteral("Orvantor's Challenge  (Ctrl-period stops quiz)"));
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));

        struct Place
        {
            QWidget *control;
            const char *name;
            QRect geometry;
            int pixelSize;
        };
        // Object name, geometry and pixel font size expected for each control, in creation order.
        // A pixel size of 0 skips the font check, as for the progress bar.
        const Place places[] = {
            {window->questionField(), "questionField", {13, 8, 599, 106}, 16},
            {window->hintField(), "hintField", {13, 118, 600, 37}, 12},
            {window->responseField(), "responseField", {549, 107, 193, 18}, 12},
            {window->PushButton1(), "PushButton1", {509, 372, 94, 20}, 12},
            {window->remainingField(), "remainingField", {13, 400, 261, 20}, 12},
            {window->GuessField(), "GuessField", {13, 380, 261, 20}, 12},
            {window->TimeLimitBar(), "TimeLimitBar", {13, 342, 178, 12}, 0},
            {window->TimeLimitReadout(), "TimeLimitReadout", {13, 360, 263, 20}, 12},
            {window->explanationField(), "explanationField", {209, 339, 280, 94}, 12},
            {window->PushA(), "PushA", {39, 165, 29, 23}, 12},
            {window->PushB(), "PushB", {39, 197, 29, 23}, 12},
            {window->PushC(), "PushC", {39, 229, 29, 23}, 12},
            {window->PushD(), "PushD", {39, 261, 29, 23}, 12},
            {window->aStatic(), "aStatic", {78, 164, 540, 24}, 12},
            {window->PushE(), "PushE", {39, 293, 29, 23}, 12},
            {window->bStatic(), "bStatic", {78, 196, 540, 24}, 12},
            {window->cStatic(), "cStatic", {78, 228, 540, 24}, 12},
            {window->dStatic(), "dStatic", {78, 260, 540, 24}, 12},
            {window->eStatic(), "eStatic", {78, 292, 540, 24}, 12},
            {window->difficultyField(), "difficultyField", {485, 339, 139, 20}, 12},
            {window->soFarField(), "soFarField", {13, 420, 261, 20}, 12},
        };
        // Made in this order: where two overlap, the later one lies above.
        int previousLevel = -1;
        // children() lists the canvas's children in creation order, so each control's index must
        // rise down the table. A control not on the canvas gives -1 and fails at once, since
        // previousLevel starts at -1.
        const QObjectList stack = window->canvas()->children();
        for (const Place &p : places) {
            QCOMPARE(p.control->objectName(), QLatin1String(p.name));
            QCOMPARE(p.control->geometry(), p.geometry);
            if (p.pixelSize > 0)
                QCOMPARE(p.control->font().pixelSize(), p.pixelSize);
            QVERIFY2(!p.control->font().bold(), p.name);
            const int level = int(stack.indexOf(p.control));
            QVERIFY2(level > previousLevel, p.name);
            previousLevel = level;
        }

        for (int row = 0; row < C3Window::RowCount; ++row) {
            // Buttons show a single space; the choice text lives only in the labels, as plain text
            // on one line.
            QCOMPARE(window->choiceButton(row)->text(), QStringLiteral(" "));
            QCOMPARE(window->choiceLabel(row)->textFormat(), Qt::PlainText);
            QVERIFY(!window->choiceLabel(row)->wordWrap());
        }
        QVERIFY(window->questionField()->wordWrap());
        QVERIFY(window->hintField()->wordWrap());
        QVERIFY(window->explanationField()->wordWrap());
        QCOMPARE(window->hintField()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(window->difficultyField()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(window->explanationField()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

        // The first question: nothing typed, no answer button, no hint, no
        // explanation yet.
        QVERIFY(!window->responseField()->isVisible());
        QVERIFY(!window->PushButton1()->isVisible());
        QVERIFY(!window->hintField()->isVisible());
        QVERIFY(!window->explanationField()->isVisible());
        // Three leading line breaks push a short question down. This question is well under the
        // 70-character limit that questionAlignment checks.
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is three?"));
        QCOMPARE(window->difficultyField()->text(), QStringLiteral("Easy Question"));
        // The three record fills four rows, with the wrong answers first and the right one last.
        // The unused fifth label keeps its initial text, Choice, and is hidden.
        QCOMPARE(labelTexts(window), (QStringList{"a3", "b3", "c3", "R3", "Choice"}));
        QCOMPARE(shownRows(window), (QList<bool>{true, true, true, true, false}));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("2 guesses remaining"));
        QCOMPARE(window->TimeLimitReadout()->text(), QStringLiteral("60 seconds remaining"));
        // The field counts only the questions after the current one; the engine still reports four
        // remaining here, as otherButtonsOnALabelDoNothing checks.
        QCOMPARE(window->remainingField()->text(), QStringLiteral("3 questions remaining"));
    }

    // Each record fills as many rows as it has choices; a hidden row keeps
    // the text of an earlier question.
    void rowsOfEachRecord()
    {
        // This order gives the five, four, two and three records, so each smaller record is shown
        // after a larger one.
        script(easy(0) + easy(1) + easy(3) + easy(2));
        C3Window *window = openWindow();
        // With five wrong answers only four fit beside the right one, so a5, the first, is
        // dropped. The right answer lands on row 4, PushE.
        QCOMPARE(labelTexts(window), (QStringList{"b5", "c5", "d5", "e5", "R5"}));
        QCOMPARE(shownRows(window), QList<bool>(5, true));
        QTest::mouseClick(window->PushE(), Qt::LeftButton);

        QCOMPARE(labelTexts(window), (QStringList{"a4", "b4", "c4", "d4", "R4"}));
        QCOMPARE(shownRows(window), QList<bool>(5, true));
        QTest::mouseClick(window->PushE(), Qt::LeftButton);

        // The two record uses three rows. Rows 3 and 4 are hidden but still hold d4 and R4 from
        // the four question.
        QCOMPARE(labelTexts(window), (QStringList{"a2", "b2", "R2", "d4", "R4"}));
        QCOMPARE(shownRows(window), (QList<bool>{true, true, true, false, false}));
        // PushC holds R2, on row 2.
        QTest::mouseClick(window->PushC(), Qt::LeftButton);

        QCOMPARE(labelTexts(window), (QStringList{"a3", "b3", "c3", "R3", "R4"}));
        QCOMPARE(shownRows(window), (QList<bool>{true, true, true, true, false}));
        // Three right first answers score 3; the three question is shown but not yet answered.
        QCOMPARE(Globals::scoreC3, 3);
    }

    // A short question moves down and centres; from 70 characters on it
    // stays left.
    void questionAlignment_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lineBreaks");
        QTest::addColumn<bool>("centred");
        // 69 and 70 fall on each side of the centring limit. 170 shows that a long question gets
        // no leading breaks at all.
        QTest::newRow("69") << 69 << 3 << true;
        QTest::newRow("70") << 70 << 2 << false;
        QTest::newRow("170") << 170 << 0 << false;
    }
    void questionAlignment()
    {
        QFETCH(int, length);
        QFETCH(int, lineBreaks);
        QFETCH(bool, centred);
        // The second record only makes the bank hold two questions, so the row fraction of
        // question 0 of 2 picks the first one.
        setBank(Level::Easy, {recordWithQuestionOfLength(length), recordWithQuestionOfLength(80)});
        // Draws for one question of three choices: the level, the row, then one draw for each
        // choice.
        script(questionDraws(Level::Easy, 0, 2, 3));
        C3Window *window = openWindow();
        const QString text = window->questionField()->text();
        // The text is the question plus its leading newlines; nothing else is added.
        QCOMPARE(text.size(), length + lineBreaks);
        QCOMPARE(text.count(QLatin1Char('\n')), lineBreaks);
        QCOMPARE(window->questionField()->alignment(),
                 (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    }

    // A press on a choice label and its release, wherever the pointer is
    // then, judge that label's choice as a click on its button does.
    void labelPressesItsButton_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("release"); // on the label, from its top left
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<bool>("hint");
        // Rows are 32 pixels apart and labels are 24 high, so a release 20 above the top lands on
        // the label above. From row 2, a release 40 below lands on row 3's label, R3. 700 across
        // is past the 625-wide canvas.
        QTest::newRow("right, released on it") << 3 << QPoint(20, 12) << 1 << "2 guesses remaining"
                                               << false;
        QTest::newRow("right, released on another label")
            << 3 << QPoint(20, -20) << 1 << "2 guesses remaining" << false;
        QTest::newRow("right, released outside the window")
            << 3 << QPoint(700, 300) << 1 << "2 guesses remaining" << false;
        QTest::newRow("wrong, released on it") << 1 << QPoint(5, 5) << 0 << "1 guess remaining"
                                               << true;
        QTest::newRow("wrong, released on the right one")
            << 2 << QPoint(20, 40) << 0 << "1 guess remaining" << true;
    }
    void labelPressesItsButton()
    {
        QFETCH(int, row);
        QFETCH(QPoint, release);
        QFETCH(int, score);
        QFETCH(QString, guesses);
        QFETCH(bool, hint);
        C3Window *window = openWindow();
        QLabel *label = window->choiceLabel(row);
        // The spy on the row's own button checks that the press and release on the label emit that
        // button's clicked signal exactly once.
        QSignalSpy clicks(window->choiceButton(row), &QPushButton::clicked);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), 0); // the press alone judges nothing
        QCOMPARE(window->hintField()->isVisible(), false);
        QTest::mouseRelease(label, Qt::LeftButton, {}, release);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(Globals::scoreC3, score);
        QCOMPARE(window->GuessField()->text(), guesses);
        // A wrong first guess leaves one guess and shows the hint. A right one scores and moves to
        // the five question, which is what the contains check looks for.
        QCOMPARE(window->hintField()->isVisible(), hint);
        QCOMPARE(window->questionField()->text().contains(QLatin1String("five")), score == 1);
    }

    // Only the left button presses a choice.
    void otherButtonsOnALabelDoNothing()
    {
        C3Window *window = openWindow();
        // dStatic holds R3, the right answer, so any judging would score and move on.
        QTest::mouseClick(window->dStatic(), Qt::RightButton);
        QTest::mouseClick(window->dStatic(), Qt::MiddleButton);
        QCOMPARE(window->engine().remainingQuestions(), 4);
        QCOMPARE(Globals::scoreC3, 0);
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is three?"));
    }

    // The hint after a counted wrong guess: the record's, or a fallback
    // text drawn once for a record without one; a time-out shows none.
    void hints()
    {
        // The three record has no hint, so the 0.95 draw picks the fallback text. The script holds
        // no second draw for it, so the second wrong guess has to reuse the first text.
        script(easy(2) + QList<double>{0.95} + easy(0) + easy(1));
        C3Window *window = openWindow();
        QTest::mouseClick(window->PushA(), Qt::LeftButton);
        QVERIFY(window->hintField()->isVisible());
        QCOMPARE(window->hintField()->text(),
                 QStringLiteral("Think carefully and you'll get the right answer!"));
        QCOMPARE(textColour(window->hintField()), Black);
        // The second wrong guess uses the last guess and reveals; the hint keeps the text already
        // drawn.
        QTest::mouseClick(window->PushB(), Qt::LeftButton);
        QCOMPARE(window->hintField()->text(),
                 QStringLiteral("Think carefully and you'll get the right answer!"));
        // Continue, shown after the reveal, brings up the five question.
        QTest::mouseClick(window->PushButton1(), Qt::LeftButton);

        // The next question hides the hint; its own shows after a wrong guess.
        QVERIFY(!window->hintField()->isVisible());
        // bStatic holds c5, a wrong answer. The record's own hint shows with a "Hint:" prefix and
        // two spaces.
        QTest::mouseClick(window->bStatic(), Qt::LeftButton);
        QCOMPARE(window->hintField()->text(), QStringLiteral("Hint:  Five hint"));
        QVERIFY(window->hintField()->isVisible());
        QTest::mouseClick(window->eStatic(), Qt::LeftButton); // right, scores nothing

        // A time-out counts a guess, shows no hint and reveals.
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is four?"));
        // Sixty ticks use up the question's 60 seconds, the limit the readout shows at the start.
        for (int tick = 0; tick < 60; ++tick)
            window->engine().questionTick();
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        QVERIFY(!window->hintField()->isVisible());
        QVERIFY(window->explanationField()->isVisible());
        // The count drops when a question is revealed, so after the three, five and four questions
        // one is left.
        QCOMPARE(window->engine().remainingQuestions(), 1);
        // The score stays 0: the first question was lost, the five was right only after a wrong
        // guess, and the four timed out.
        QCOMPARE(Globals::scoreC3, 0);
    }

    // The reveal: the explanation (or a consolation) in red, the right
    // choice in red when answers are shown, the choices out of play,
    // Continue; Continue puts everything back for the next question.
    void revealAndContinue_data()
    {
        QTest::addColumn<bool>("showCorrect");
        QTest::newRow("answer shown") << true;
        QTest::newRow("answer not shown") << false;
    }
    void revealAndContinue()
    {
        QFETCH(bool, showCorrect);
        Globals::prefshowCorrectToggle = showCorrect;
        // The consolation text takes one draw when the answer is not shown.
        script(easy(2) + (showCorrect ? QList<double>{} : QList<double>{0.0}) + easy(0));
        C3Window *window = openWindow();
        loseTheQuestion(window);

        QVERIFY(window->explanationField()->isVisible());
        QCOMPARE(textColour(window->explanationField()), Red);
        if (showCorrect)
            QCOMPARE(window->explanationField()->text(), QStringLiteral("Three explained"));
        else
            QVERIFY(!window->explanationField()->text().contains(QLatin1String("Three")));
        // Only the right answer's label, R3 on row 3, turns red, and only when answers are shown.
        QList<QColor> colours(5, Black);
        if (showCorrect)
            colours[3] = Red;
        QCOMPARE(labelColours(window), colours);
        QVERIFY(window->PushButton1()->isVisible());
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Continue"));
        for (int row = 0; row < C3Window::RowCount; ++row)
            QVERIFY(!window->choiceButton(row)->isEnabled());

        // Neither the buttons nor their labels take a choice now.
        QTest::mouseClick(window->dStatic(), Qt::LeftButton);
        QTest::mouseClick(window->PushD(), Qt::LeftButton);
        QCOMPARE(window->engine().phase(), Phase::Revealed);
        // The count already fell at the reveal, not at Continue.
        QCOMPARE(window->engine().remainingQuestions(), 3);
        QCOMPARE(Globals::scoreC3, 0);

        QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
        QCOMPARE(window->engine().phase(), Phase::Asking);
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is five?"));
        QVERIFY(!window->explanationField()->isVisible());
        QVERIFY(!window->PushButton1()->isVisible());
        // Continue puts the colours back to black and enables every button again.
        QCOMPARE(labelColours(window), QList<QColor>(5, Black));
        for (int row = 0; row < C3Window::RowCount; ++row)
            QVERIFY(window->choiceButton(row)->isEnabled());
    }

    void difficultyColours_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // The level draws 0.0, 0.6 and 0.99 fall in easy, medium and wizard once all three levels
        // are allowed.
        QTest::newRow("easy") << Level::Easy << "Easy Question" << QColor(0, 155, 0);
        QTest::newRow("medium") << Level::Medium << "Medium Question" << QColor(0, 125, 255);
        QTest::newRow("wizard") << Level::Wizard << "Wizard Question" << QColor(255, 0, 0);
    }
    void difficultyColours()
    {
        QFETCH(Level, level);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        setLevels(true, true, true);
        // Medium and wizard use question 2 of their six numbered records, each with three wrong
        // answers and so the default four choices. easy(2) is the three record.
        script(level == Level::Easy ? easy(2) : questionDraws(level, 2, 6));
        C3Window *window = openWindow();
        QCOMPARE(window->difficultyField()->text(), text);
        QCOMPARE(textColour(window->difficultyField()), colour);
        QVERIFY(window->difficultyField()->isVisible());
    }

    // The answer button is hidden until a question is lost: Return and
    // Enter, wherever the keyboard is, and a press of the hidden button
    // judge nothing and skip nothing. Once it shows as Continue, they go on.
    void returnNeverActsWhileTheButtonIsHidden_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Return on a choice") << "return";
        QTest::newRow("Enter on a choice") << "enter";
        QTest::newRow("Return to the window") << "window";
        QTest::newRow("press of the hidden button") << "click";
    }
    void returnNeverActsWhileTheButtonIsHidden()
    {
        QFETCH(QString, how);
        C3Window *window = openWindow();
        // Four ways of trying to act on the hidden answer button; the same one is used at every
        // step below.
        auto act = [&] {
            if (how == QLatin1String("return"))
                press(Qt::Key_Return);
            else if (how == QLatin1String("enter"))
                press(Qt::Key_Enter, Qt::KeypadModifier);
            else if (how == QLatin1String("window"))
                QTest::keyClick(window, Qt::Key_Return);
            else
                window->PushButton1()->click();
        };
        // Focus starts on the first choice, so Return and Enter reach a choice button.
        QCOMPARE(QApplication::focusWidget(), window->PushA());
        act();
        act();
        QCOMPARE(window->engine().phase(), Phase::Asking);
        QCOMPARE(window->engine().remainingQuestions(), 4);
        QCOMPARE(window->GuessField()->text(), QStringLiteral("2 guesses remaining"));
        QVERIFY(!window->hintField()->isVisible());
        QVERIFY(!window->explanationField()->isVisible());
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is three?"));

        // After a counted wrong guess (the hint shows), still nothing.
        QTest::mouseClick(window->PushA(), Qt::LeftButton);
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        // Focus is put back on a choice before the action is tried again.
        window->PushA()->setFocus();
        act();
        QCOMPARE(window->engine().phase(), Phase::Asking);
        QCOMPARE(window->GuessField()->text(), QStringLiteral("1 guess remaining"));
        QCOMPARE(window->engine().remainingQuestions(), 4);

        // Revealed: the same key is Continue.
        QTest::mouseClick(window->PushB(), Qt::LeftButton);
        QCOMPARE(window->engine().phase(), Phase::Revealed);
        act();
        QCOMPARE(window->engine().phase(), Phase::Asking);
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is five?"));
        QVERIFY(!window->PushButton1()->isVisible());
        QCOMPARE(window->engine().remainingQuestions(), 3);
        // Hidden again: nothing.
        act();
        QCOMPARE(window->engine().phase(), Phase::Asking);
        QCOMPARE(window->GuessField()->text(), QStringLiteral("2 guesses remaining"));
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is five?"));
    }

    // Without the mouse: the keyboard starts on the first choice, Tab
    // walks the choices, Space takes one; a lost question puts the keyboard
    // on Continue; the next question brings it back to the first choice.
    void keyboardOnly()
    {
        // Announcements are on, so finishAnnouncement runs before the next question is checked.
        Globals::prefAnnounceCorrect = true;
        C3Window *window = openWindow();
        QCOMPARE(QApplication::focusWidget(), window->PushA());
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        // Three Tabs move the keyboard from PushA to PushD, which holds R3.
        QCOMPARE(QApplication::focusWidget(), window->PushD());
        press(Qt::Key_Space); // R3, right
        TestSupport::finishAnnouncement();
        QCOMPARE(Globals::scoreC3, 1);
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is five?"));
        // The new question brings the keyboard back to the first choice.
        QCOMPARE(QApplication::focusWidget(), window->PushA());

        press(Qt::Key_Space); // b5, wrong
        QCOMPARE(window->hintField()->text(), QStringLiteral("Hint:  Five hint"));
        // A wrong guess leaves the keyboard where it was.
        QCOMPARE(QApplication::focusWidget(), window->PushA());
        press(Qt::Key_Tab);
        press(Qt::Key_Space); // c5, wrong: revealed
        QCOMPARE(window->engine().phase(), Phase::Revealed);
        // The reveal moves the keyboard to Continue, so Space there goes on.
        QCOMPARE(QApplication::focusWidget(), window->PushButton1());
        press(Qt::Key_Space);
        QCOMPARE(window->engine().phase(), Phase::Asking);
        QCOMPARE(window->questionField()->text(), QStringLiteral("\n\n\nWhich is four?"));
        QCOMPARE(QApplication::focusWidget(), window->PushA());
        // Two questions are left, since the three and five questions are done.
        QCOMPARE(window->engine().remainingQuestions(), 2);
    }

    // Every question, choice, hint and explanation of the built-in banks
    // shows whole in its field, in American and in British spelling.
    void bankTextsFitTheirFields_data()
    {
        QTest::addColumn<int>("spelling");
        QTest::newRow("American") << 1;
        QTest::newRow("British") << 2;
    }
    void bankTextsFitTheirFields()
    {
        QFETCH(int, spelling);
        C3Window *window = openWindow();
        // The translation table is built and the spelling set before the data sets load, so the
        // checks read the banks in the chosen spelling.
        british::britishBuildTranslationTable();
        Globals::prefspelling = spelling;
        orvantor::loadDataSets();

        // The probe copies each field's font and wraps words, so heightForWidth gives the height
        // the text needs at that field's width.
        QLabel probe;
        probe.setTextFormat(Qt::PlainText);
        probe.setWordWrap(true);
        auto fits = [&probe](const QLabel *field, const QString &text) {
            probe.setFont(field->font());
            probe.setText(text);
            return probe.heightForWidth(field->width()) <= field->height();
        };
        // Choice labels do not wrap, so each choice must fit on one line within the label's width.
        const QFontMetrics choiceMetrics(window->aStatic()->font());
        QStringList cutOff;
        for (Level level : {Level::Easy, Level::Medium, Level::Wizard}) {
            const QStringList &lines = orvantorquiz::bankLines(level);
            for (int q = 0; q < orvantorquiz::bankQuestionCount(level); ++q) {
                // Records are ten lines apart, the layout recordLines writes: question, right
                // answer, five wrong answers, hint, explanation and a closing line.
                const auto record = orvantorquiz::readRecord(lines, 10 * q);
                QVERIFY(record);
                const QString where = QStringLiteral("level %1 question %2: ").arg(int(level)).arg(q + 1);
                // The question is measured as laid out, leading breaks included, because those
                // take height too.
                if (!fits(window->questionField(), orvantorquiz::layoutQuestion(record->question).text))
                    cutOff << where + record->question;
                QStringList choices = QStringList(record->wrongAnswers.begin(), record->wrongAnswers.end());
                choices << record->correctAnswer;
                for (const QString &choice : choices) {
                    if (choiceMetrics.horizontalAdvance(choice) > window->aStatic()->width())
                        cutOff << where + choice;
                }
                // The hint is measured as the field shows it, with its prefix.
                if (!fits(window->hintField(), orvantorquiz::hintFieldText(record->hint)))
                    cutOff << where + record->hint;
                if (!fits(window->explanationField(), record->explanation))
                    cutOff << where + record->explanation;
            }
        }
        // The fallback hints at indices 0 to 10 are checked as well.
        for (int r = 0; r <= 10; ++r) {
            if (!fits(window->hintField(), orvantorquiz::fallbackHint(r)))
                cutOff << orvantorquiz::fallbackHint(r);
        }
        // Each text that does not fit goes into the failure message, one per line.
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QLatin1Char('\n'))));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestC3Window)
#include "tst_c3window.moc"
