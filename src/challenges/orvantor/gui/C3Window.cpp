/*
 * Builds Orvantor's challenge window on a fixed 625 by 460 canvas and redraws it from the
 * challenge's queries. The constructor makes the question, hint and difficulty labels and five
 * rows of a push button and a ChoiceLabel, places the shared quiz controls, and wires each button
 * to chooseSlot for its row and each label's release to its button's click. renderChallenge reads
 * the OrvantorChallenge and the engine on every render and keeps the phase and remaining count it
 * last showed, so it can tell when a new question or a reveal comes and move the keyboard focus
 * only then.
 */
#include "challenges/orvantor/gui/C3Window.h"

#include "challenges/orvantor/OrvantorChallenge.h"
#include "challenges/orvantor/gui/ChoiceLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Plain text keeps question and hint lines from being read as markup; multiLine turns word wrap
// on.
QLabel *textLabel(QWidget *parent, const QString &name, const QString &designText,
                  Qt::Alignment alignment, bool multiLine)
{
    auto *label = new QLabel(designText, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setWordWrap(multiLine);
    return label;
}

const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

} // namespace

C3Window::C3Window() : QuizWindow(std::make_unique<OrvantorChallenge>(), nullptr)
{
    // The challenge handed to QuizWindow above is an OrvantorChallenge, which this cast relies on.
    orvantor_ = static_cast<OrvantorChallenge *>(&challenge());
    setObjectName(QStringLiteral("c3Window"));
    canvas()->setFixedSize(625, 460);

    // The design text only fills the field until the first render replaces it with the question.
    questionField_ = textLabel(canvas(), QStringLiteral("questionField"),
                               QStringLiteral("Question\nline 2\nline 3\nline 4\nline 5"),
                               Qt::AlignLeft | Qt::AlignTop, true);
    place(questionField_, 13, 8, 599, 106, 16);

    hintField_ = textLabel(canvas(), QStringLiteral("hintField"),
                           QStringLiteral("Hint:\nline 2\nline 3"), Qt::AlignHCenter | Qt::AlignTop,
                           true);
    place(hintField_, 13, 118, 600, 37, 12);
    // The hint shows only once renderChallenge finds it visible, after a counted wrong choice.
    hintField_->hide();

    // Nothing is typed: the entry stays hidden, empty for each question (a
    // time-out judges it).
    place(responseField(), 549, 107, 193, 18, 12);
    responseField()->hide();

    place(PushButton1(), 509, 372, 94, 20, 12);
    place(remainingField(), 13, 400, 261, 20, 12);
    place(GuessField(), 13, 380, 261, 20, 12);
    place(TimeLimitBar(), 13, 342, 178, 12);
    place(TimeLimitReadout(), 13, 360, 263, 20, 12);

    explanationLabel()->setObjectName(QStringLiteral("explanationField"));
    place(explanationLabel(), 209, 339, 280, 94, 12);

    // The object names match the window's accessors, PushA to PushE and aStatic to eStatic.
    static const char *const ButtonNames[RowCount] = {"PushA", "PushB", "PushC", "PushD", "PushE"};
    static const char *const LabelNames[RowCount] = {"aStatic", "bStatic", "cStatic", "dStatic",
                                                     "eStatic"};
    for (int row = 0; row < RowCount; ++row) {
        auto *button = new QPushButton(QStringLiteral(" "), canvas());
        button->setObjectName(QLatin1String(ButtonNames[row]));
        // Not auto-default, so a focused choice button does not become the default button that
        // Return presses.
        button->setAutoDefault(false);
        // Rows lie 32 pixels apart: row 2 (C) sits at y 165 + 64 = 229, its label one pixel higher
        // at 228.
        place(button, 39, 165 + 32 * row, 29, 23, 12);
        // The row is captured by value, so each button reports its own slot.
        connect(button, &QPushButton::clicked, this, [this, row] { orvantor_->chooseSlot(row); });
        buttons_[row] = button;

        auto *label = new ChoiceLabel(canvas());
        label->setObjectName(QLatin1String(LabelNames[row]));
        label->setText(QStringLiteral("Choice"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        place(label, 78, 164 + 32 * row, 540, 24, 12);
        // A disabled button takes no press, so a revealed question takes no
        // choice from its labels either.
        connect(label, &ChoiceLabel::released, button, &QPushButton::click);
        labels_[row] = label;
    }

    difficultyField_ = textLabel(canvas(), QStringLiteral("difficultyField"),
                                 QStringLiteral("Difficulty"), Qt::AlignHCenter | Qt::AlignTop,
                                 true);
    place(difficultyField_, 485, 339, 139, 20, 12);

    place(soFarField(), 13, 420, 261, 20, 12);

    // Where controls overlap, a later one lies above an earlier one.
    for (QWidget *control :
         std::initializer_list<QWidget *>{questionField_, hintField_, responseField(), PushButton1(),
                                          remainingField(), GuessField(), TimeLimitBar(),
                                          TimeLimitReadout(), explanationLabel(), buttons_[0],
                                          buttons_[1], buttons_[2], buttons_[3], labels_[0],
                                          buttons_[4], labels_[1], labels_[2], labels_[3],
                                          labels_[4], difficultyField_, soFarField()})
        control->raise();

    // Tab goes through the choices, then to Continue when it shows.
    for (int row = 0; row + 1 < RowCount; ++row)
        setTabOrder(buttons_[row], buttons_[row + 1]);
    setTabOrder(buttons_[RowCount - 1], PushButton1());
}

QLabel *C3Window::aStatic() const
{
    return labels_[0];
}
QLabel *C3Window::bStatic() const
{
    return labels_[1];
}
QLabel *C3Window::cStatic() const
{
    return labels_[2];
}
QLabel *C3Window::dStatic() const
{
    return labels_[3];
}
QLabel *C3Window::eStatic() const
{
    return labels_[4];
}

QLabel *C3Window::choiceLabel(int row) const
{
    // labels_ is a std::array, so at() throws std::out_of_range for a row outside 0 to 4.
    return labels_.at(row);
}

void C3Window::focusFirstChoice()
{
    buttons_[0]->setFocus(Qt::OtherFocusReason);
}

void C3Window::renderChallenge()
{
    const OrvantorChallenge &o = *orvantor_;

    questionField_->setText(o.questionText());
    // Set on every render, since centring changes with each question's length (centred below 70
    // characters).
    questionField_->setAlignment((o.isQuestionCentred() ? Qt::AlignHCenter : Qt::AlignLeft)
                                 | Qt::AlignTop);

    hintField_->setText(o.hintText());
    hintField_->setVisible(o.isHintVisible());

    const orvantorquiz::Rgb colour = o.difficultyColour();
    setTextColour(difficultyField_, QColor(colour.red, colour.green, colour.blue));
    difficultyField_->setText(o.difficultyText());

    // One flag for all rows; while it is off a row's button, and so its label, takes no choice.
    const bool enabled = o.areChoicesEnabled();
    for (int row = 0; row < RowCount; ++row) {
        // A hidden row keeps the text it showed last.
        const bool visible = o.isChoiceVisible(row);
        if (visible)
            labels_[row]->setText(o.choiceText(row));
        // Every other row is set back to black, so the mark of a revealed question does not carry
        // over to the next one.
        setTextColour(labels_[row], o.isChoiceMarked(row) ? Red : Black);
        buttons_[row]->setEnabled(enabled);
        buttons_[row]->setVisible(visible);
        labels_[row]->setVisible(visible);
    }

    // The keyboard follows the question: to the first choice when one comes,
    // to Continue when a lost one shows its answer.
    const quiz::QuizEngine &e = engine();
    // A new question is seen either as Asking after another phase or as Asking with a changed
    // remaining count (for example 9 to 8), which covers a next question that comes without the
    // phase leaving Asking.
    const bool newQuestion = e.phase() == quiz::QuizEngine::Phase::Asking
                             && (shownPhase_ != quiz::QuizEngine::Phase::Asking
                                 || shownRemaining_ != e.remainingQuestions());
    const bool revealed = e.phase() == quiz::QuizEngine::Phase::Revealed
                          && shownPhase_ != quiz::QuizEngine::Phase::Revealed;
    // Stored before the focus moves, so the next render compares against what this one showed.
    shownPhase_ = e.phase();
    shownRemaining_ = e.remainingQuestions();
    if (newQuestion)
        focusFirstChoice();
    else if (revealed && PushButton1()->isVisible())
        PushButton1()->setFocus(Qt::OtherFocusReason);
}

C3Window *c3Window()
{
    // 3 is the same number OrvantorChallenge::challengeNumber returns.
    return QuizWindow::openOrMake<C3Window>(3);
}
