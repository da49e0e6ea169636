/*
 * Builds the Scribe's quiz window. It hands a new ScribeChallenge and a SelectEditField response
 * control to the common QuizWindow, then lays out the two question labels and the shared controls
 * on a fixed 625 by 460 canvas. After that, renderChallenge only copies the challenge's current
 * header and question text into the two labels, and c1Window opens or creates the window for
 * challenge 1.
 */
#include "challenges/scribe/gui/C1Window.h"

#include "challenges/scribe/ScribeChallenge.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

C1Window::C1Window() : QuizWindow(std::make_unique<ScribeChallenge>(), new SelectEditField)
{
    // The cast holds only because the challenge given to the base above is a ScribeChallenge; the
    // typed pointer lets renderChallenge reach its header and question text.
    scribe_ = static_cast<ScribeChallenge *>(&challenge());
    setObjectName(QStringLiteral("c1Window"));
    canvas()->setFixedSize(625, 460);

    questionField_ = new QLabel(QStringLiteral("name or symbol"), canvas());
    questionField_->setObjectName(QStringLiteral("questionField"));
    questionField_->setTextFormat(Qt::PlainText);
    questionField_->setAlignment(Qt::AlignCenter);
    place(questionField_, 69, 132, 487, 50, 24, true);

    QLineEdit *entry = responseField();
    place(entry, 125, 201, 264, 40, 24);
    entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWhiteBackground(entry);

    place(PushButton1(), 417, 209, 100, 20, 12);
    place(remainingField(), 13, 413, 261, 20, 12);
    place(GuessField(), 13, 393, 261, 20, 12);
    place(TimeLimitBar(), 13, 357, 178, 12);
    place(TimeLimitReadout(), 13, 373, 263, 20, 12);

    questionHeaderField_ = new QLabel(QStringLiteral("name or symbol"), canvas());
    questionHeaderField_->setObjectName(QStringLiteral("questionHeaderField"));
    questionHeaderField_->setTextFormat(Qt::PlainText);
    questionHeaderField_->setAlignment(Qt::AlignCenter);
    place(questionHeaderField_, 40, 100, 545, 20, 16);

    explanationLabel()->setObjectName(QStringLiteral("explanationText"));
    place(explanationLabel(), 341, 330, 267, 90, 16);
    place(soFarField(), 13, 433, 261, 20, 12);

    // Tab moves from the typed answer straight to the answer button.
    setTabOrder(entry, PushButton1());
}

void C1Window::renderChallenge()
{
    questionHeaderField_->setText(scribe_->questionHeader());
    questionField_->setText(scribe_->questionText());
}

C1Window *c1Window()
{
    return QuizWindow::openOrMake<C1Window>(1);
}
