#include "challenges/apprentice/gui/C2Window.h"

#include "challenges/apprentice/ApprenticeChallenge.h"
#include "ui/formula/FormulaStyles.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/widgets/gui/SubscriptEditField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The two word lists lie on a blank canvas of their own.
constexpr QPoint RedrawFixCanvasPlace(83, 174);
// The explanation canvas lies inside the explanation label, below its first
// line.
constexpr QPoint ExplanationFieldPlace(341, 330);
constexpr QRect ExplanationCanvasRect(352, 357, 203, 50);

QComboBox *wordList(const QString &name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    // A word picked with the mouse leaves the keyboard in the entry, where
    // Return checks the answer; Tab still reaches the list.
    list->setFocusPolicy(Qt::TabFocus);
    return list;
}

// Shows the row without telling the challenge: the challenge chose it.
void showChosenRow(QComboBox *list, int index)
{
    if (list->currentIndex() == index)
        return;
    const QSignalBlocker block(list);
    list->setCurrentIndex(index);
}

} // namespace

C2Window::C2Window()
    : QuizWindow(std::make_unique<ApprenticeChallenge>(), new SubscriptEditField)
{
    apprentice_ = static_cast<ApprenticeChallenge *>(&challenge());
    setObjectName(QStringLiteral("c2Window"));
    canvas()->setFixedSize(625, 460);

    // A blank canvas behind the two word lists; it draws nothing.
    redrawFixCanvas_ = new QWidget(canvas());
    redrawFixCanvas_->setObjectName(QStringLiteral("OSXRedrawFixCanvas"));
    redrawFixCanvas_->setFocusPolicy(Qt::NoFocus);
    place(redrawFixCanvas_, RedrawFixCanvasPlace.x(), RedrawFixCanvasPlace.y(), 468, 50);

    // Placed in the window's coordinates (106, 190) and (327, 190).
    easySpellA_ = wordList(QStringLiteral("easySpellA"), redrawFixCanvas_);
    place(easySpellA_, 106 - RedrawFixCanvasPlace.x(), 190 - RedrawFixCanvasPlace.y(), 190, 20, 12);
    easySpellB_ = wordList(QStringLiteral("easySpellB"), redrawFixCanvas_);
    place(easySpellB_, 327 - RedrawFixCanvasPlace.x(), 190 - RedrawFixCanvasPlace.y(), 190, 20, 12);
    connect(easySpellA_, &QComboBox::currentIndexChanged, this,
            [this](int index) { wordChosen(apprentice_->chooseWordA(index)); });
    connect(easySpellB_, &QComboBox::currentIndexChanged, this,
            [this](int index) { wordChosen(apprentice_->chooseWordB(index)); });

    questionField_ = new QLabel(ApprenticeChallenge::designText(), canvas());
    questionField_->setObjectName(QStringLiteral("questionField"));
    questionField_->setTextFormat(Qt::PlainText);
    questionField_->setAlignment(Qt::AlignCenter);
    place(questionField_, 68, 98, 497, 50, 24, true);

    // Over the question field, which shows through where nothing is drawn.
    questionCanvas_ = new FormulaCanvas(formula::styles::ApprenticeQuestion, canvas());
    questionCanvas_->setObjectName(QStringLiteral("questionCanvas"));
    questionCanvas_->setReference(questionField_);
    place(questionCanvas_, 69, 107, 497, 50);

    QLineEdit *entry = responseField();
    place(entry, 63, 252, 356, 30, 18);
    setWhiteBackground(entry);

    place(pushButton1(), 451, 257, 100, 20, 12);
    place(remainingField(), 13, 413, 261, 20, 12);
    place(GuessField(), 13, 393, 261, 20, 12);
    place(TimeLimitReadout(), 13, 373, 263, 20, 12);
    place(TimeLimitBar(), 13, 357, 178, 12);

    questionHeaderField_ = new QLabel(canvas());
    questionHeaderField_->setObjectName(QStringLiteral("questionHeaderField"));
    questionHeaderField_->setTextFormat(Qt::PlainText);
    questionHeaderField_->setAlignment(Qt::AlignCenter);
    place(questionHeaderField_, 3, 75, 620, 20, 16);

    explanationLabel()->setObjectName(QStringLiteral("explanationField"));
    place(explanationLabel(), ExplanationFieldPlace.x(), ExplanationFieldPlace.y(), 267, 90, 16);

    explanationCanvas_ =
        new FormulaCanvas(formula::styles::ApprenticeExplanation, explanationLabel());
    explanationCanvas_->setObjectName(QStringLiteral("explanationCanvas"));
    explanationCanvas_->setReference(explanationLabel());
    explanationCanvas_->setGeometry(
        ExplanationCanvasRect.translated(-ExplanationFieldPlace));

    place(soFarField(), 13, 433, 261, 20, 12);

    // The common controls were made first; each control is raised in the
    // order of the layout, so a later one lies above an earlier one.
    for (QWidget *control :
         std::initializer_list<QWidget *>{redrawFixCanvas_, questionField_, questionCanvas_, entry,
                                          pushButton1(), remainingField(), GuessField(),
                                          TimeLimitReadout(), TimeLimitBar(), questionHeaderField_,
                                          explanationLabel(), soFarField()})
        control->raise();

    setTabOrder(easySpellA_, easySpellB_);
    setTabOrder(easySpellB_, entry);
    setTabOrder(entry, pushButton1());
}

void C2Window::displayFormula(const QString &formula)
{
    questionCanvas_->setFormula(formula);
}

void C2Window::displayFormulaExplanation(const QString &formula)
{
    explanationCanvas_->setFormula(formula);
}

void C2Window::fillWordLists()
{
    // Once per quiz: the lists keep their rows, and no row is chosen.
    const QSignalBlocker blockA(easySpellA_);
    const QSignalBlocker blockB(easySpellB_);
    easySpellA_->addItems(apprentice_->partListA());
    easySpellB_->addItems(apprentice_->partListB());
    easySpellA_->setCurrentIndex(-1);
    easySpellB_->setCurrentIndex(-1);
    wordListsFilled_ = true;
}

void C2Window::wordChosen(const QString &entryText)
{
    if (responseField()->text() != entryText)
        responseField()->setText(entryText);
    // A choice the challenge did not take shows as before.
    showChosenRow(easySpellA_, apprentice_->chosenIndexA());
    showChosenRow(easySpellB_, apprentice_->chosenIndexB());
}

void C2Window::renderChallenge()
{
    const ApprenticeChallenge &a = *apprentice_;
    questionHeaderField_->setText(a.questionHeader());
    questionField_->setText(a.questionText());

    displayFormula(a.questionFormula());
    displayFormulaExplanation(a.explanationFormula());

    if (!wordListsFilled_ && !(a.partListA().isEmpty() && a.partListB().isEmpty()))
        fillWordLists();
    // A new question clears both choices without writing into the entry.
    showChosenRow(easySpellA_, a.chosenIndexA());
    showChosenRow(easySpellB_, a.chosenIndexB());

    // A list that hides with the keyboard in it gives the keyboard back to
    // the entry.
    const bool visible = a.areWordListsVisible();
    if (!visible && (focusWidget() == easySpellA_ || focusWidget() == easySpellB_))
        responseField()->setFocus(Qt::OtherFocusReason);
    if (easySpellA_->isVisibleTo(this) != visible) {
        easySpellA_->setVisible(visible);
        easySpellB_->setVisible(visible);
        redrawFixCanvas_->update();
    }
    const bool enabled = a.areWordListsEnabled();
    easySpellA_->setEnabled(enabled);
    easySpellB_->setEnabled(enabled);
}

C2Window *c2Window()
{
    return QuizWindow::openOrMake<C2Window>(2);
}
