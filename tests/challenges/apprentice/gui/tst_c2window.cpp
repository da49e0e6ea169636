/*
 * GUI tests of the Apprentice's Challenge window, C2Window, driven as a user would drive it. Each
 * test installs a scripted generator built with the ApprenticeTestData helpers, so the first
 * questions are known in advance, then opens the window through c2Window() or the start window. It
 * works the real widgets and checks their texts, the pictures drawn on the formula canvases, the
 * layout, and the records written to the score file. initTestCase prepares the application, data
 * and score recorder once; init puts the preferences back before every test, and cleanup closes
 * every window and drops the generator, so no test sees another's state.
 */
#include "../ApprenticeTestData.h"
#include "GuiTestSupport.h"
#include "ModalBoxes.h"
#include "TestSupport.h"
#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "app/gui/Menu.h"
#include "app/shell/gui/Application.h"
#include "challenges/apprentice/ApprenticeChallenge.h"
#include "challenges/apprentice/gui/C2Window.h"
#include "data/DataLoader.h"
#include "quiz/ScoreRecorderDefault.h"
#include "quiz/gui/BackdropWindow.h"
#include "quiz/gui/ChallengeWindows.h"
#include "quiz/gui/QuizResultsWindow.h"
#include "ui/formula/FormulaStyles.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"
#include "ui/widgets/gui/SubscriptEditField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace ApprenticeTestData;
using TestSupport::inkedIn;
using TestSupport::inkRows;

namespace {

// The two headers are how the tests tell a name question from a formula question.
const QString NameHeader = QStringLiteral("What is the name of the following compound?");
const QString FormulaHeader = QStringLiteral("What is the formula of the following compound?");

// The scripted questions, then seeded draws for the rest of the quiz.
void playScript(const QList<double> &fractions)
{
    // This replaces whatever generator is installed; cleanup resets it after each test. Unlike
    // ApprenticeTestData::script, the list is not started over once it runs out.
    Globals::globalRandom = std::make_unique<TestSupport::ScriptThenSeeded>(fractions);
}

// The score file's records, their fields split at the separator.
QList<QStringList> scoreRecords()
{
    // The tests read fields by position: 1 the user name, 2 the challenge number, 4 the score as
    // "right/asked" and 5 the elapsed-time value.
    QList<QStringList> records;
    for (const QString &line : TestSupport::scoreRecords())
        records.append(line.split(QChar(0xD7)));
    return records;
}

// The item texts in list order, so they can be compared with ApprenticeChallenge's partListA and
// partListB.
QStringList rowsOf(const QComboBox *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->itemText(i);
    return rows;
}

// The bottom row of the ink of a drawn character, looked for in the middle
// third of its advance.
int inkBottom(const QImage &picture, const formula::FormulaLayout &layout, int i)
{
    // characters[i + 1] marks where the next character starts, so i must not be the layout's last
    // character.
    const int x0 = layout.characters[i].x;
    const int x1 = layout.characters[i + 1].x;
    // Only the middle third of the advance is scanned, so ink from overhanging neighbours is not
    // counted; for x0 = 30 and x1 = 45 the columns 35 to 40 are searched. The second member of
    // inkRows' pair is the bottom inked row.
    return inkRows(picture, x0 + (x1 - x0) / 3, x1 - (x1 - x0) / 3).second;
}

void loseQuestion(C2Window *window)
{
    // Each wrong answer uses up a guess; once the last one is gone the button turns to Continue
    // and the loop stops, so with init's 3 guesses it types three times.
    while (window->pushButton1()->text() == QLatin1String("Check"))
        TestSupport::typeAnswer(window->responseField(), QStringLiteral("wrong"));
}

} // namespace

class TestC2Window : public QObject
{
    Q_OBJECT

private:
    // The temporary directory is handed to setUpApplication and lives as long as the test object.
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        // The application must exist before the data is loaded and the recorder is installed,
        // because later tests open windows and write records.
        TestSupport::setUpApplication(config_.path());
        orvantor::loadDataSets();
        quiz::installScoreFileRecorder();
    }

    void init()
    {
        // Every test starts from the defaults, whatever the previous test changed.
        orvantor::setDefaultPreferences();
        // Fifteen questions give the "14 questions remaining" and "/15" texts checked below.
        Globals::c2number = 15;
        // An empty option string switches off every kind but ionic, picks traditional acid names
        // and turns the word lists on.
        setOptions(QString());
        TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 3});
        Globals::prefNameReminder = false;
        Globals::userName.clear();
    }

    void cleanup()
    {
        // Closing every window and dropping the generator here means that even a failed test
        // leaves nothing open for the next one.
        TestSupport::closeEverything();
        Globals::globalRandom.reset();
    }

    // Every control at its place, in its font, stacked and tabbed as laid
    // out; the word lists filled and nothing chosen.
    void layoutOfTheWindow()
    {
        // Kind draw 0 asks an ionic compound, the next two fractions pick the sodium and chloride
        // rows, and pickOf(6, 10) = 0.6 chooses a name question.
        playScript(nameQuestionOn(QStringLiteral("ionic:sodium/chloride")));
        // A second call returns the same window, and challengeWindow(2) refers to it as well.
        C2Window *window = c2Window();
        QCOMPARE(c2Window(), window);
        QCOMPARE(challengeWindow(2), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Apprentice's Challenge"));
        // The canvas is 625 by 460, and every rectangle below is measured from its top-left
        // corner.
        QCOMPARE(window->canvas()->size(), QSize(625, 460));
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));

        // A pixelSize of 0 marks a control whose font is not checked, such as the canvases and the
        // progress bar.
        struct Place
        {
            QWidget *control;
            QRect rect;
            int pixelSize;
            bool bold;
        };
        const QList<Place> places = {
            {window->OSXRedrawFixCanvas(), {83, 174, 468, 50}, 0, false},
            {window->easySpellA(), {106, 190, 190, 20}, 12, false},
            {window->easySpellB(), {327, 190, 190, 20}, 12, false},
            {window->questionField(), {68, 98, 497, 50}, 24, true},
            {window->questionCanvas(), {69, 107, 497, 50}, 0, false},
            {window->responseField(), {63, 252, 356, 30}, 18, false},
            {window->pushButton1(), {451, 257, 100, 20}, 12, false},
            {window->remainingField(), {13, 413, 261, 20}, 12, false},
            {window->GuessField(), {13, 393, 261, 20}, 12, false},
            {window->TimeLimitReadout(), {13, 373, 263, 20}, 12, false},
            {window->TimeLimitBar(), {13, 357, 178, 12}, 0, false},
            {window->questionHeaderField(), {3, 75, 620, 20}, 16, false},
            {window->explanationField(), {341, 330, 267, 90}, 16, false},
            {window->explanationCanvas(), {352, 357, 203, 50}, 0, false},
            {window->soFarField(), {13, 433, 261, 20}, 12, false},
        };
        // Only consecutive entries that share a parent are compared for stacking.
        QWidget *previous = nullptr;
        for (const Place &p : places) {
            const QString name = p.control->objectName();
            // mapTo turns each control's origin into canvas coordinates, so controls nested in
            // other widgets, such as the explanation canvas, are compared in the same frame.
            QCOMPARE(QRect(p.control->mapTo(window->canvas(), QPoint(0, 0)), p.control->size()),
                     p.rect);
            if (p.pixelSize > 0) {
                QCOMPARE(p.control->font().pixelSize(), p.pixelSize);
                QCOMPARE(p.control->font().bold(), p.bold);
            }
            // A later control lies above an earlier one of the same parent.
            if (previous && previous->parentWidget() == p.control->parentWidget()) {
                // Among siblings in Qt, a later child is painted above an earlier one, so a higher
                // index in children() means higher in the stack; this is how the question canvas
                // covers the overlapping question field.
                const QObjectList stack = p.control->parentWidget()->children();
                QVERIFY2(stack.indexOf(p.control) > stack.indexOf(previous), qPrintable(name));
            }
            previous = p.control;
        }

        // The lists lie on their canvas, the explanation canvas inside the
        // explanation, which hides it until an answer is revealed.
        QCOMPARE(window->easySpellA()->parentWidget(), window->OSXRedrawFixCanvas());
        QCOMPARE(window->easySpellB()->parentWidget(), window->OSXRedrawFixCanvas());
        QCOMPARE(window->explanationCanvas()->parentWidget(), window->explanationField());
        QVERIFY(!window->explanationField()->isVisible());
        QVERIFY(!window->explanationCanvas()->isVisible());
        QCOMPARE(window->explanationField()->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        QVERIFY(window->explanationField()->wordWrap());
        QCOMPARE(window->questionField()->alignment(), Qt::AlignCenter);
        QCOMPARE(window->questionHeaderField()->alignment(), Qt::AlignCenter);
        // The entry must be the subscript-converting field type, not a plain QLineEdit.
        QVERIFY(qobject_cast<SubscriptEditField *>(window->responseField()));
        QCOMPARE(window->responseField()->palette().color(QPalette::Base), QColor(255, 255, 255));
        QVERIFY(window->pushButton1()->isDefault());
        // Canvases take no focus, so Tab passes over them.
        for (QWidget *canvas : {window->OSXRedrawFixCanvas(),
                                static_cast<QWidget *>(window->questionCanvas()),
                                static_cast<QWidget *>(window->explanationCanvas())})
            QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);

        // No placeholder is left once the first question shows.
        QCOMPARE(window->questionHeaderField()->text(), NameHeader);
        // A name question draws its formula on the question canvas, so the text field stays empty.
        QCOMPARE(window->questionField()->text(), QString());
        QCOMPARE(window->responseField()->text(), QString());
        // The first question is already on screen, so 15 becomes 14.
        QCOMPARE(window->remainingField()->text(), QStringLiteral("14 questions remaining"));
        QCOMPARE(window->GuessField()->text(), QStringLiteral("3 guesses remaining"));
        QCOMPARE(window->TimeLimitReadout()->text(), QStringLiteral("60 seconds remaining"));
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 0/15"));

        // The lists as the quiz built them, no row chosen.
        const ApprenticeChallenge &a = window->apprentice();
        // 33 first words and 36 second words is what the built-in data gives under the default
        // options.
        QCOMPARE(window->easySpellA()->count(), 33);
        QCOMPARE(window->easySpellB()->count(), 36);
        QCOMPARE(rowsOf(window->easySpellA()), a.partListA());
        QCOMPARE(rowsOf(window->easySpellB()), a.partListB());
        QCOMPARE(window->easySpellA()->currentIndex(), -1);
        QCOMPARE(window->easySpellB()->currentIndex(), -1);
        QVERIFY(window->easySpellA()->isVisible());
        QVERIFY(window->easySpellB()->isVisible());

        // Tab runs through the two lists, the entry and the button.
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->easySpellA()->setFocus();
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order,
                 (QStringList{"easySpellA", "easySpellB", "responseField", "PushButton1"}));
    }

    // Digits typed or pasted become subscript digits at once, the caret
    // staying where it was; the judging reads plain digits.
    void digitsBecomeSubscripts_data()
    {
        // Each row gives the starting text and caret, whether the input is typed or pasted, and
        // the text and caret expected afterwards.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");

        // Each input character becomes one character of output, so typing the three characters
        // "H2O" leaves the caret at 3 and pasting the nine characters "Fe2(SO4)3" leaves it at 9.
        QTest::newRow("typed") << "" << 0 << false << "H2O" << QStringLiteral("H\u2082O") << 3;
        QTest::newRow("typed between two letters")
            << "HO" << 1 << false << "2" << QStringLiteral("H\u2082O") << 2;
        QTest::newRow("pasted") << "" << 0 << true << "Fe2(SO4)3"
                                << QStringLiteral("Fe\u2082(SO\u2084)\u2083") << 9;
        QTest::newRow("subscripts left as they are")
            << QStringLiteral("H\u2082") << 2 << false << "O" << QStringLiteral("H\u2082O") << 3;
    }
    void digitsBecomeSubscripts()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);

        // A formula question on iron (III) sulfate makes the pasted row's "Fe2(SO4)3" the right
        // answer.
        playScript(formulaQuestionOn(QStringLiteral("ionic:iron (III)/sulfate")));
        C2Window *window = c2Window();
        QLineEdit *field = window->responseField();
        field->setText(before);
        TestSupport::typeOrPasteAt(field, caret, input, paste);
        QCOMPARE(field->text(), after);
        QCOMPARE(field->cursorPosition(), caretAfter);
        // The engine sees the same converted text that is shown in the entry.
        QCOMPARE(window->engine().entryText(), after);

        // The pasted formula is the answer: judged with plain digits.
        if (paste) {
            // Only the pasted row submits; a score of 1 shows that the subscript digits were
            // judged as plain ones.
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/15"));
        }
    }

    // A name question: the formula drawn in black with smaller, lowered
    // digits; the name put together from the two lists; each question
    // starts with no row chosen and an empty entry.
    void nameQuestion()
    {
        // With c2format 1 the script holds only the compound draws and no question-type fraction,
        // and the header check below confirms that a name question results.
        Globals::c2format = 1;
        playScript(drawsFor(QStringLiteral("ionic:ammonium/sulfate"))
               + drawsFor(QStringLiteral("ionic:aluminum/oxide")));
        C2Window *window = c2Window();
        QCOMPARE(window->questionHeaderField()->text(), NameHeader);
        QCOMPARE(window->questionField()->text(), QString());

        // The backdrop matches the canvas size, its corner is transparent, and the formula is
        // inked in black.
        const QImage picture = window->questionCanvas()->backdrop();
        QCOMPARE(picture.size(), QSize(497, 50));
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        QVERIFY(inkedIn(picture, QColor(0, 0, 0)));
        // The expected layout is built independently, from the canvas frame, base size 24 and the
        // ApprenticeQuestion style, and then compared with the one the canvas uses.
        const formula::FormulaLayout layout = formula::layoutFormula(
            QStringLiteral("(NH4)2SO4"), formula::FormulaFrame{497, 50, 24},
            formula::styles::ApprenticeQuestion, formulaTextWidth(window->questionField()->font()));
        // The canvas draws that layout: base size 24 from the question field.
        const formula::FormulaLayout drawnLayout =
            window->questionCanvas()->layoutFor(QStringLiteral("(NH4)2SO4"));
        QCOMPARE(drawnLayout.baseSize, 24);
        QCOMPARE(drawnLayout.characters.size(), layout.characters.size());
        for (qsizetype i = 0; i < layout.characters.size(); ++i) {
            QCOMPARE(drawnLayout.characters[i].x, layout.characters[i].x);
            QCOMPARE(drawnLayout.characters[i].pixelSize, layout.characters[i].pixelSize);
            QCOMPARE(drawnLayout.characters[i].baseline, layout.characters[i].baseline);
        }
        // N and H on baseline 20, the 4 and the 2 on 26.
        for (int i : {1, 2, 6})
            QVERIFY2(qAbs(inkBottom(picture, layout, i) - 19) <= 1,
                     qPrintable(QString::number(inkBottom(picture, layout, i))));
        for (int i : {3, 5})
            QVERIFY2(qAbs(inkBottom(picture, layout, i) - 25) <= 1,
                     qPrintable(QString::number(inkBottom(picture, layout, i))));
        // The window shows it where the canvas lies.
        const QImage shown = window->canvas()->grab().toImage();
        // The canvas grab has to equal the window's pixels at the canvas's rectangle (69, 107, 497
        // by 50); both are converted to RGB32 so that the image formats do not affect the
        // comparison.
        QCOMPARE(window->questionCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 shown.copy(QRect(69, 107, 497, 50)).convertToFormat(QImage::Format_RGB32));

        // First words, then second words; a new first word rewrites the
        // whole entry, whatever was typed.
        QComboBox *a = window->easySpellA();
        QComboBox *b = window->easySpellB();
        QVERIFY(a->isVisible() && a->isEnabled());
        // Choosing a first word writes that word and a trailing space into the entry.
        a->setCurrentIndex(rowOfWord(window->apprentice().partListA(), "aluminum"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("aluminum "));
        QTest::keyClicks(window->responseField(), QStringLiteral("x"));
        // Choosing a second word rebuilds the entry from both words, dropping the typed "x".
        b->setCurrentIndex(rowOfWord(window->apprentice().partListB(), "sulfate"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("aluminum sulfate"));
        // Changing the first word keeps the chosen second word, which makes the entry the right
        // answer for ammonium sulfate.
        a->setCurrentIndex(rowOfWord(window->apprentice().partListA(), "ammonium"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("ammonium sulfate"));
        QCOMPARE(window->engine().entryText(), QStringLiteral("ammonium sulfate"));
        QTest::keyClick(window->responseField(), Qt::Key_Return);

        // Aluminum oxide: the lists cleared without a lone blank.
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/15"));
        // The second scripted compound is now the question, and its formula has been drawn on the
        // canvas.
        QCOMPARE(window->apprentice().builtFormula(), QStringLiteral("Al2O3"));
        QVERIFY(window->questionCanvas()->backdrop() != picture);
        // A new question clears both lists to no row and empties the entry.
        QCOMPARE(a->currentIndex(), -1);
        QCOMPARE(b->currentIndex(), -1);
        QCOMPARE(window->responseField()->text(), QString());

        // A lost name question: the lists and the entry take nothing until
        // Continue.
        b->setCurrentIndex(rowOfWord(window->apprentice().partListB(), "oxide"));
        loseQuestion(window);
        // A lost name question puts the name in the text after a line break; nothing is drawn on
        // the explanation canvas.
        QCOMPARE(window->explanationField()->text(),
                 QStringLiteral("The correct answer was: \naluminum oxide"));
        QVERIFY(window->explanationCanvas()->backdrop().isNull());
        // The lists stay on screen but take no input until Continue.
        QVERIFY(!a->isEnabled());
        QVERIFY(!b->isEnabled());
        QVERIFY(a->isVisible());
        // Past the two scripted compounds, the next question comes from the generator's later
        // draws.
        QTest::mouseClick(window->pushButton1(), Qt::LeftButton);
        QVERIFY(a->isEnabled());
        QVERIFY(b->isEnabled());
        QCOMPARE(b->currentIndex(), -1);
        QCOMPARE(window->responseField()->text(), QString());
    }

    // The lists show with name questions only, and only while the
    // preference is on.
    void wordListsShownWithNameQuestions_data()
    {
        // The lists are visible only when the preference is on and the question asks for a name.
        QTest::addColumn<bool>("easySpell");
        QTest::addColumn<bool>("nameQuestion");
        QTest::addColumn<bool>("visible");
        QTest::newRow("name question") << true << true << true;
        QTest::newRow("formula question") << true << false << false;
        QTest::newRow("name question, lists off") << false << true << false;
    }
    void wordListsShownWithNameQuestions()
    {
        QFETCH(bool, easySpell);
        QFETCH(bool, nameQuestion);
        QFETCH(bool, visible);
        // The same compound is used for every row, so only the question type and the preference
        // differ.
        Globals::c2easySpell = easySpell;
        const QString rust = QStringLiteral("ionic:iron (III)/oxide");
        playScript(nameQuestion ? nameQuestionOn(rust) : formulaQuestionOn(rust));
        C2Window *window = c2Window();
        QCOMPARE(window->questionHeaderField()->text(), nameQuestion ? NameHeader : FormulaHeader);
        QCOMPARE(window->easySpellA()->isVisible(), visible);
        QCOMPARE(window->easySpellB()->isVisible(), visible);
        // The canvas behind the lists stays visible in every case.
        QVERIFY(window->OSXRedrawFixCanvas()->isVisible());
        // The question field shows through the blank canvas.
        QCOMPARE(window->questionCanvas()->backdrop().isNull(), !nameQuestion);
        QCOMPARE(window->questionField()->text(),
                 nameQuestion ? QString() : QStringLiteral("iron (III) oxide"));
    }

    // A lost formula question: the formula drawn in red below the
    // explanation's first line; Continue takes it away and gives the entry
    // back in black.
    void revealOfAFormula()
    {
        // Two formula questions: calcium phosphate is lost, and sodium chloride must follow it
        // after Continue.
        playScript(formulaQuestionOn(QStringLiteral("ionic:calcium/phosphate"))
               + formulaQuestionOn(QStringLiteral("ionic:sodium/chloride")));
        C2Window *window = c2Window();
        QCOMPARE(window->questionField()->text(), QStringLiteral("calcium phosphate"));
        QVERIFY(window->questionCanvas()->backdrop().isNull());

        loseQuestion(window);
        QCOMPARE(window->pushButton1()->text(), QStringLiteral("Continue"));
        QVERIFY(window->explanationField()->isVisible());
        // Only the prefix is written as text; the formula is drawn on the explanation canvas
        // beneath it.
        QCOMPARE(window->explanationField()->text(), QStringLiteral("The correct answer was: "));
        QVERIFY(!window->responseField()->isEnabled());
        // After a loss the entry is locked and its text shown in red.
        QCOMPARE(window->responseField()->palette().color(QPalette::Text), QColor(255, 0, 0));

        QVERIFY(window->explanationCanvas()->isVisible());
        const QImage drawn = window->explanationCanvas()->backdrop();
        QCOMPARE(drawn.size(), QSize(203, 50));
        QVERIFY(inkedIn(drawn, QColor(255, 0, 0)));
        // The expected layout uses the explanation canvas frame, 203 by 50, with base size 16
        // taken from the explanation field.
        const formula::FormulaLayout layout = formula::layoutFormula(
            QStringLiteral("Ca3(PO4)2"), formula::FormulaFrame{203, 50, 16},
            formula::styles::ApprenticeExplanation,
            formulaTextWidth(window->explanationField()->font()));
        // In "Ca3(PO4)2" index 0 is C, drawn at 26 pixels, and index 2 is the digit 3, drawn at
        // 22.
        QCOMPARE(layout.characters[0].pixelSize, 26);
        QCOMPARE(layout.characters[2].pixelSize, 22);
        // Letters on baseline 24, digits on 33.
        for (int i : {0, 4, 5})
            QVERIFY2(qAbs(inkBottom(drawn, layout, i) - 23) <= 1,
                     qPrintable(QString::number(inkBottom(drawn, layout, i))));
        for (int i : {2, 6})
            QVERIFY2(qAbs(inkBottom(drawn, layout, i) - 32) <= 1,
                     qPrintable(QString::number(inkBottom(drawn, layout, i))));
        // Shown again, the same picture: not drawn over itself.
        const QImage once = window->explanationCanvas()->grab().toImage();
        window->explanationCanvas()->repaint();
        QCOMPARE(window->explanationCanvas()->grab().toImage(), once);

        // Return presses Continue.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(window->pushButton1()->text(), QStringLiteral("Check"));
        QCOMPARE(window->questionField()->text(), QStringLiteral("sodium chloride"));
        QVERIFY(!window->explanationField()->isVisible());
        QVERIFY(window->explanationCanvas()->backdrop().isNull());
        QVERIFY(window->responseField()->isEnabled());
        QCOMPARE(window->responseField()->text(), QString());
        QCOMPARE(window->responseField()->palette().color(QPalette::Text), QColor(0, 0, 0));
        // Focus goes back to the entry, so the user can type the next answer at once.
        QCOMPARE(window->focusWidget(), window->responseField());
    }

    // Every formula the quiz can draw lies wholly on the red explanation
    // canvas when it is revealed: the widest of them (measured at the
    // canvas's size) is drawn smaller to fit, not cut off at the left edge.
    void revealedFormulasFitTheCanvas()
    {
        // The window gives the canvas and the font to measure with.
        playScript(formulaQuestionOn(QStringLiteral("ionic:sodium/chloride")));
        // This window serves only as a source for the canvas, its reference font and its width; it
        // is closed before the real check.
        C2Window *measuring = c2Window();
        const FormulaCanvas *canvas = measuring->explanationCanvas();
        const formula::TextWidth width = formulaTextWidth(canvas->referenceFont());
        // The design size is the size that large characters get before any shrinking to fit.
        const int designSize = canvas->referenceFont().pixelSize()
                               + formula::styles::ApprenticeExplanation.large.sizeOffset;

        // Every compound of every kind, as the script names it.
        QList<QPair<QString, QString>> compounds;
        const int positives = apprentice::countRecords(Globals::ePosIons);
        const int negatives = apprentice::countRecords(Globals::eNegIons);
        for (int p = 0; p < positives; ++p) {
            for (int n = 0; n < negatives; ++n) {
                // ionicCompound gives no value for a pair that makes no compound, and such pairs
                // are skipped.
                if (const auto c = apprentice::ionicCompound(p, n))
                    compounds.append({QStringLiteral("ionic:") + Globals::ePosIons.at(p, 0) + u'/'
                                          + Globals::eNegIons.at(n, 0),
                                      c->formula});
            }
        }
        for (int r = 0; r < apprentice::countRecords(Globals::eCommonCovalent); ++r)
            compounds.append(
                {QStringLiteral("basic:") + Globals::eCommonCovalent.at(r, 0),
                 apprentice::covalentCompound(apprentice::Kind::BasicCovalent, r).formula});
        for (int r = 0; r < apprentice::countRecords(Globals::eAnyCovalent); ++r)
            compounds.append(
                {QStringLiteral("difficult:") + Globals::eAnyCovalent.at(r, 0),
                 apprentice::covalentCompound(apprentice::Kind::DifficultCovalent, r).formula});
        // Acids are laid out with their first name variant, 0.
        for (int r = 0; r < apprentice::countRecords(Globals::eAcids); ++r)
            compounds.append({QStringLiteral("acid:") + Globals::eAcids.at(r, 0),
                              apprentice::acidCompound(r, 0).formula});
        // More than 500 compounds shows that every table was loaded and walked.
        QVERIFY(compounds.size() > 500);

        QPair<QString, QString> widest;
        double widestWidth = 0;
        for (const auto &[key, formulaText] : std::as_const(compounds)) {
            const formula::FormulaLayout layout = canvas->layoutFor(formulaText);
            const formula::DrawnCharacter &first = layout.characters.first();
            const formula::DrawnCharacter &last = layout.characters.last();
            // The right edge is the last character's start plus its measured width at its drawn
            // size.
            const int right = last.x + int(width(last.text, last.pixelSize));
            QVERIFY2(first.x >= 0 && right <= canvas->width(),
                     qPrintable(QStringLiteral("%1 from %2 to %3").arg(formulaText).arg(first.x).arg(right)));
            // The widest compound is chosen by its width at the design size, before any fitting.
            const double w = width(formulaText, designSize);
            if (w > widestWidth) {
                widestWidth = w;
                widest = {key, formulaText};
            }
        }
        qInfo("widest formula: %s, %g pixels at %d", qPrintable(widest.second), widestWidth,
              designSize);
        // Too wide for the canvas at the design size.
        QVERIFY(widestWidth > canvas->width());
        // The measuring window is closed so that a fresh quiz starts under the new options.
        TestSupport::closeEverything();

        // The widest, revealed: smaller than the design size, every
        // character on the canvas, nothing cut at either edge.
        setOptions(QStringLiteral("basic,difficult,acids"));
        playScript(formulaQuestionOn(widest.first));
        C2Window *window = c2Window();
        // A formula question shows a name in the question field, so it must not be empty.
        QCOMPARE(window->questionField()->text().isEmpty(), false);
        loseQuestion(window);
        QCOMPARE(window->explanationCanvas()->formula(), widest.second);
        const formula::FormulaLayout layout = window->explanationCanvas()->layoutFor(widest.second);
        QVERIFY(layout.characters.first().pixelSize < designSize);
        QVERIFY(layout.characters.first().x >= 0);
        const QImage drawn = window->explanationCanvas()->backdrop();
        QVERIFY(inkedIn(drawn, QColor(255, 0, 0)));
        // Ink kept off both edge columns shows that no character is cut.
        const QRect ink = TestSupport::inkBox(drawn);
        QVERIFY2(ink.left() > 0 && ink.right() < drawn.width() - 1,
                 qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.left()).arg(ink.right())));
    }

    // Played as a user plays it: from the start window's button to the
    // results, one record of challenge 2.
    void playedFromTheStartWindow()
    {
        // Three questions, a blocked interface (menu bar hidden, stop shortcut in the title) and
        // announced right answers, each of which finishFinishAnnouncement ends.
        Globals::c2number = 3;
        Globals::prefBlockInterface = true;
        Globals::prefAnnounceCorrect = true;
        playScript(nameQuestionOn(QStringLiteral("ionic:sodium/chloride"))
               + formulaQuestionOn(QStringLiteral("ionic:calcium/phosphate"))
               + formulaQuestionOn(QStringLiteral("ionic:aluminum/oxide")));
        StartWindow *start = startWindow();
        start->show();
        TestSupport::activate(start);
        // The name typed here appears in the results text and in field 1 of the new record.
        QTest::keyClicks(start->nameEntryField(), QStringLiteral("Ann"));
        // A score file with an earlier quiz's record, of another challenge.
        QFile::remove(orvantor::scoreFilePath());
        Globals::storedScore = false;
        orvantor::recordScore(1, 5, 10, 4000.0);
        QVERIFY(Globals::storedScore);
        const QList<QStringList> before = scoreRecords();
        QCOMPARE(before.size(), 1);

        // The start window's button opens challenge 2's window behind a backdrop and hides the
        // start window.
        QTest::mouseClick(start->BevelApprentice(), Qt::LeftButton);
        auto *window = qobject_cast<C2Window *>(QuizWindow::openWindow(2));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(openBackdropWindow());
        QVERIFY(!window->menuBar()->isVisible());
        QVERIFY(!start->isVisible());
        // Starting the quiz clears the stored flag that the earlier record had set.
        QVERIFY(!Globals::storedScore);
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Apprentice's Challenge  (Ctrl-period stops quiz)"));
        TestSupport::activate(window);

        // Sodium chloride, put together from the lists: right, announced.
        QCOMPARE(window->questionHeaderField()->text(), NameHeader);
        window->easySpellA()->setCurrentIndex(
            rowOfWord(window->apprentice().partListA(), "sodium"));
        window->easySpellB()->setCurrentIndex(
            rowOfWord(window->apprentice().partListB(), "chloride"));
        // The two quizTick calls are the only steps of the quiz clock, which gives the 2 seconds
        // shown in the results and the 2000 in field 5.
        window->engine().quizTick();
        QTest::keyClick(window->responseField(), Qt::Key_Return);
        TestSupport::finishAnnouncement();

        // Calcium phosphate: lost, then Continue.
        QCOMPARE(window->questionField()->text(), QStringLiteral("calcium phosphate"));
        QCOMPARE(window->soFarField()->text(), QStringLiteral("Current score: 1/3"));
        loseQuestion(window);
        QVERIFY(window->explanationCanvas()->isVisible());
        window->engine().quizTick();
        QTest::mouseClick(window->pushButton1(), Qt::LeftButton);

        // Aluminum oxide, typed: the digits turn into subscripts.
        QCOMPARE(window->questionField()->text(), QStringLiteral("aluminum oxide"));
        QTest::keyClicks(window->responseField(), QStringLiteral("Al2O3"));
        QCOMPARE(window->responseField()->text(), QStringLiteral("Al\u2082O\u2083"));
        QTest::keyClick(window->responseField(), Qt::Key_Return);
        TestSupport::finishAnnouncement();

        // The results window opens after the last announcement, not at once, so QTRY waits for it.
        QTRY_VERIFY(QuizResultsWindow::openWindow(2));
        QuizResultsWindow *results = QuizResultsWindow::openWindow(2);
        QCOMPARE(results->StaticText1()->text(),
                 QStringLiteral("Ann, your apprentice's challenge final score is:"));
        QCOMPARE(results->finalscoreField()->text(), QStringLiteral("2 out of 3"));
        QCOMPARE(results->timeElapsedField()->text(), QStringLiteral("Total time: 2 seconds."));

        // Exactly one record, of challenge 2.
        const QList<QStringList> after = scoreRecords();
        QCOMPARE(after.size(), before.size() + 1);
        int ofChallenge2 = 0;
        for (const QStringList &r : after)
            ofChallenge2 += r.value(2) == QLatin1String("2");
        QCOMPARE(ofChallenge2, 1);
        QCOMPARE(after.last().value(1), QStringLiteral("Ann"));
        QCOMPARE(after.last().value(4), QStringLiteral("2/3"));
        QCOMPARE(after.last().value(5), QStringLiteral("2000"));

        // Menu: back to the start window.
        QTest::mouseClick(results->PushButton2(), Qt::LeftButton);
        QVERIFY(start->isVisible());
        QVERIFY(!QuizWindow::openWindow(2));
        QVERIFY(!openBackdropWindow());
        QCOMPARE(scoreRecords().size(), before.size() + 1);
    }

    // Tables that give no question: the message shows once the window is
    // up, the window waits with its answer controls off, and Ctrl+period
    // ends the quiz in its results with one record.
    void arrayErrorHoldsTheQuiz()
    {
        // With only ionic compounds enabled and no negative ions, no question can be built.
        Globals::eNegIons.clear();
        Globals::globalRandom = std::make_unique<SystemRandom>(5u);
        QFile::remove(orvantor::scoreFilePath());
        StartWindow *start = startWindow();
        start->show();
        TestSupport::activate(start);

        // ModalBoxes collects the texts of the message boxes, which are checked below.
        ModalBoxes messages;
        QTest::keyClick(start, Qt::Key_3, Qt::ControlModifier);
        auto *window = qobject_cast<C2Window *>(QuizWindow::openWindow(2));
        QVERIFY(window);
        QTRY_COMPARE(messages.texts,
                     QStringList{QStringLiteral("Array error.  This shouldn't happen.  Please "
                                                "report this to support@vantorel.example")});
        // The tables are reloaded at once so that later tests have their data; the window stays
        // held all the same.
        orvantor::loadDataSets();
        // A stalled quiz hides the button and the lists, locks the entry and shows no question.
        QCOMPARE(window->engine().phase(), quiz::QuizEngine::Phase::Stalled);
        QVERIFY(window->pushButton1()->isHidden());
        QVERIFY(!window->responseField()->isEnabled());
        QVERIFY(window->easySpellA()->isHidden());
        QCOMPARE(window->questionField()->text(), QString());
        QCOMPARE(window->questionHeaderField()->text(), QString());
        QVERIFY(window->questionCanvas()->backdrop().isNull());
        // Held: neither the countdown nor the quiz clock runs, also once the
        // window is in front again.
        QVERIFY(!window->questionTimer()->isActive());
        QVERIFY(!window->quizTimer()->isActive());
        TestSupport::activate(window);
        QVERIFY(!window->quizTimer()->isActive());
        // Return does nothing while the quiz is held; no results window opens.
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!QuizResultsWindow::openWindow(2));

        // Ctrl+period is the only way out of a held quiz: it shows the results with no answers,
        // and the error message does not appear again.
        QTest::keyClick(window, Qt::Key_Period, Qt::ControlModifier);
        QTRY_VERIFY(QuizResultsWindow::openWindow(2));
        QCOMPARE(QuizResultsWindow::openWindow(2)->finalscoreField()->text(),
                 QStringLiteral("0 out of 15"));
        QCOMPARE(messages.texts.size(), 1);
        const QList<QStringList> records = scoreRecords();
        // The single record shows challenge 2 with 0 out of 15 and a time value of 0.
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().value(2), QStringLiteral("2"));
        QCOMPARE(records.first().value(4), QStringLiteral("0/15"));
        QCOMPARE(records.first().value(5), QStringLiteral("0"));
    }

    // Ctrl+3 starts the quiz from the start window too.
    void shortcutStartsTheQuiz()
    {
        StartWindow *start = startWindow();
        start->show();
        TestSupport::activate(start);
        QTest::keyClick(start, Qt::Key_3, Qt::ControlModifier);
        auto *window = qobject_cast<C2Window *>(QuizWindow::openWindow(2));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // init leaves the interface unblocked, so the menu bar stays visible here, unlike in
        // playedFromTheStartWindow.
        QVERIFY(window->menuBar()->isVisible());
        QVERIFY(!start->isVisible());
        QCOMPARE(Menu::item(QStringLiteral("QuizApprenticesChallenge"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+3")));
    }
};

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because the class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestC2Window)
#include "tst_c2window.moc"
