#include "challenges/blacksmith/gui/C7Window.h"

#include "challenges/blacksmith/BlacksmithChallenge.h"
#include "challenges/blacksmith/FormulaCanvases.h"
#include "challenges/blacksmith/IonLookup.h"
#include "ui/formula/FormulaStyles.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/widgets/gui/SubscriptEditField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

C7Window::C7Window() : QuizWindow(std::make_unique<BlacksmithChallenge>(), new SubscriptEditField)
{
    blacksmith_ = static_cast<BlacksmithChallenge *>(&challenge());
    setObjectName(QStringLiteral("c7Window"));
    canvas()->setFixedSize(625, 460);

    // Controls in the order they are made; a later one lies above an
    // earlier one where they overlap.
    questionField_ = new QLabel(BlacksmithChallenge::designText(), canvas());
    questionField_->setObjectName(QStringLiteral("questionField"));
    questionField_->setTextFormat(Qt::PlainText);
    questionField_->setAlignment(Qt::AlignCenter);
    place(questionField_, 69, 132, 487, 50, blacksmith::QuestionFormulaFrame.baseSize, true);

    QLineEdit *entry = responseField();
    place(entry, 155, 201, blacksmith::NameResponseWidth, 40, 24);
    entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWhiteBackground(entry);

    place(PushButton1(), 417, 209, 100, 20, 12);
    place(remainingField(), 13, 413, 261, 20, 12);
    place(GuessField(), 13, 393, 261, 20, 12);
    place(TimeLimitBar(), 13, 357, 178, 12);
    place(TimeLimitReadout(), 13, 373, 263, 20, 12);

    questionHeaderField_ = new QLabel(BlacksmithChallenge::designText(), canvas());
    questionHeaderField_->setObjectName(QStringLiteral("questionHeaderField"));
    questionHeaderField_->setTextFormat(Qt::PlainText);
    questionHeaderField_->setAlignment(Qt::AlignCenter);
    place(questionHeaderField_, 40, 92, 545, 20, 16);

    explanationLabel()->setObjectName(QStringLiteral("explanationText"));
    place(explanationLabel(), 341, 330, 267, 90, blacksmith::ExplanationFormulaFrame.baseSize);

    // Inside the explanation label, below its first line; it hides with it.
    explanationCanvas_ =
        new FormulaCanvas(formula::styles::BlacksmithExplanation, explanationLabel());
    explanationCanvas_->setObjectName(QStringLiteral("explanationCanvas"));
    explanationCanvas_->setReference(explanationLabel());
    explanationCanvas_->setGeometry(352 - 341, 357 - 330, blacksmith::ExplanationFormulaFrame.width,
                                    blacksmith::ExplanationFormulaFrame.height);

    place(soFarField(), 13, 433, 261, 20, 12);

    ionChargePopup_ = new QComboBox(canvas());
    ionChargePopup_->setObjectName(QStringLiteral("ionChargePopup"));
    ionChargePopup_->addItems(blacksmith::chargeItems());
    ionChargePopup_->setCurrentIndex(0);
    place(ionChargePopup_, 319, 203, 80, 38, 24, true);
    // A charge picked with the mouse leaves the keyboard in the entry, so
    // the next formula is typed there and not into the pop-up's search;
    // Tab still reaches the pop-up.
    ionChargePopup_->setFocusPolicy(Qt::TabFocus);
    connect(ionChargePopup_, &QComboBox::currentIndexChanged, this,
            [this](int index) { blacksmith_->selectCharge(index); });

    // Over the question field: the drawn formula of a name question.
    questionCanvas_ = new FormulaCanvas(formula::styles::BlacksmithQuestion, canvas());
    questionCanvas_->setObjectName(QStringLiteral("questionCanvas"));
    questionCanvas_->setReference(questionField_);
    questionCanvas_->setGeometry(165, 121, blacksmith::QuestionFormulaFrame.width,
                                 blacksmith::QuestionFormulaFrame.height);

    setTabOrder(entry, ionChargePopup_);
    setTabOrder(ionChargePopup_, PushButton1());
}

void C7Window::displayIonFormulaQuestion(const QString &ionFormula)
{
    questionCanvas_->setFormula(ionFormula);
}

void C7Window::displayIonFormulaExplanation(const QString &ionFormula)
{
    explanationCanvas_->setFormula(ionFormula);
}

void C7Window::renderChallenge()
{
    const BlacksmithChallenge &b = *blacksmith_;
    questionHeaderField_->setText(b.questionHeader());
    questionField_->setText(b.questionText());

    displayIonFormulaQuestion(b.questionFormula());
    displayIonFormulaExplanation(b.explanationFormula());

    QLineEdit *entry = responseField();
    if (entry->width() != b.responseWidth())
        entry->resize(b.responseWidth(), entry->height());

    // A pop-up that hides with the keyboard in it gives the keyboard back to
    // the entry, where the name is typed, rather than to the next control.
    if (!b.isChargePopupVisible() && focusWidget() == ionChargePopup_)
        entry->setFocus(Qt::OtherFocusReason);
    ionChargePopup_->setVisible(b.isChargePopupVisible());
    if (ionChargePopup_->currentIndex() != b.chargeIndex()) {
        const QSignalBlocker block(ionChargePopup_);
        ionChargePopup_->setCurrentIndex(b.chargeIndex());
    }
}

C7Window *c7Window()
{
    return QuizWindow::openOrMake<C7Window>(7);
}
