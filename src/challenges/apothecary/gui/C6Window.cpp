#include "challenges/apothecary/gui/C6Window.h"

#include "challenges/apothecary/ApothecaryChallenge.h"
#include "ui/formula/FormulaStyles.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

using namespace apothecary;

namespace {

// Where box k and canvas k lie: the reactants' row, then the products' row
// 96 pixels lower and 48 pixels further in. Each canvas starts one pixel
// right of its box, 5 pixels lower.
constexpr QPoint BoxPlaces[BoxCount] = {{12, 137}, {222, 137}, {432, 137},
                                        {60, 233}, {270, 233}, {480, 233}};
constexpr QSize BoxSize{47, 38};
constexpr QSize CanvasSize{161, 52};
constexpr int BoxTextSize = 24;
// A coefficient too wide for its box is drawn smaller, but never below this.
constexpr int SmallestBoxTextSize = 8;

QColor colourOf(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QLabel *label(const QString &designText, QWidget *parent, const char *name)
{
    auto *l = new QLabel(designText, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// A coefficient box: two characters typed at most, right-aligned. A text put
// in by the quiz (a hint, a revealed coefficient) is always shown whole: the
// box then holds as many characters as the text has, and a text wider than
// the box at its laid-out size is drawn smaller until it fits.
class C6Window::NumberField : public SelectEditField
{
public:
    NumberField(int index, QWidget *parent) : SelectEditField(parent), index_(index)
    {
        setObjectName(QStringLiteral("numberField%1").arg(index));
        setMaxLength(BoxLengthLimit);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(this, &QLineEdit::textChanged, this, [this] {
            // What the user leaves short enough goes back to the typed limit.
            if (text().size() <= BoxLengthLimit && maxLength() != BoxLengthLimit)
                setMaxLength(BoxLengthLimit);
            fitText();
        });
    }

    int index() const { return index_; }

    // The font as laid out, which fitting starts from.
    void setDesignFont(const QFont &font)
    {
        designFont_ = font;
        fitText();
    }

    void showText(const QString &shown)
    {
        if (text() == shown)
            return;
        // Room first, so that nothing of the new text is cut.
        setMaxLength(std::max(maxLength(), int(shown.size())));
        setText(shown);
        setMaxLength(std::max(BoxLengthLimit, int(shown.size())));
    }

private:
    // The width the field gives its text without scrolling it.
    int textRoom() const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        // The field keeps 2 pixels clear on either side of its text, and one
        // more for the caret.
        return contents.width() - 2 * 2 - 1;
    }

    void fitText()
    {
        QFont fitted = designFont_;
        const QString shown = text();
        const int room = textRoom();
        while (fitted.pixelSize() > SmallestBoxTextSize
               && QFontMetrics(fitted).horizontalAdvance(shown) > room)
            fitted.setPixelSize(fitted.pixelSize() - 1);
        if (font() != fitted)
            setFont(fitted);
    }

    int index_;
    QFont designFont_;
};

C6Window::C6Window() : QuizWindow(std::make_unique<ApothecaryChallenge>(), new QLineEdit)
{
    apothecary_ = static_cast<ApothecaryChallenge *>(&challenge());
    setObjectName(QStringLiteral("c6Window"));
    canvas()->setFixedSize(689, 460);

    // Controls in the order they are made; a later one lies above an
    // earlier one where they overlap.
    questionField_ = label(QStringLiteral("questionField\nline2\nline3\nline4\nline5"), canvas(),
                           "questionField");
    questionField_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    questionField_->setWordWrap(true);
    place(questionField_, 13, 8, 663, 117, 16);

    // The answer entry of the common window plays no part: the boxes are
    // the answer. It lies hidden inside the question.
    QLineEdit *entry = responseField();
    entry->setParent(questionField_);
    place(entry, 374 - 13, 38 - 8, 193, 18, 12);
    entry->hide();

    place(PushButton1(), 554, 372, 94, 20, 12);
    place(remainingField(), 13, 400, 261, 20, 12);
    place(GuessField(), 13, 380, 261, 20, 12);
    place(TimeLimitBar(), 13, 342, 178, 12);
    place(TimeLimitReadout(), 13, 360, 263, 20, 12);

    explanationLabel()->setObjectName(QStringLiteral("explanationField"));
    explanationLabel()->setText(
        QStringLiteral("The correct answer was:\nline2\nline3\nline4\nline5\nline6"));
    explanationLabel()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(explanationLabel(), 223, 339, 280, 94, 18);

    difficultyField_ = label(QStringLiteral("difficulty"), canvas(), "difficultyField");
    difficultyField_->setAlignment(Qt::AlignCenter);
    place(difficultyField_, 530, 339, 139, 20, 12);

    for (int k = 0; k < BoxCount; ++k) {
        auto *box = new NumberField(k, canvas());
        place(box, BoxPlaces[k].x(), BoxPlaces[k].y(), BoxSize.width(), BoxSize.height(),
              BoxTextSize, true);
        box->setDesignFont(box->font());
        setWhiteBackground(box);
        box->setText(QStringLiteral("5"));
        connect(box, &QLineEdit::textChanged, this,
                [this, k](const QString &text) { apothecary_->setBoxText(k, text); });
        numberFields_[k] = box;

        // The species is drawn in the box's font as laid out.
        auto *species = new FormulaCanvas(formula::styles::ApothecarySpecies, canvas());
        species->setObjectName(QStringLiteral("symbolCanvas%1").arg(k));
        species->setGeometry(QRect(BoxPlaces[k] + QPoint(BoxSize.width() + 1, 5), CanvasSize));
        species->setFont(box->font());
        symbolCanvases_[k] = species;
    }

    separator1_ = new QFrame(canvas());
    separator1_->setObjectName(QStringLiteral("Separator1"));
    separator1_->setFrameShape(QFrame::HLine);
    separator1_->setFrameShadow(QFrame::Sunken);
    separator1_->setGeometry(22, 203, 640, 4);

    place(soFarField(), 13, 420, 261, 20, 12);

    // Tab goes from the answer button to the boxes in index order.
    setTabOrder(PushButton1(), numberFields_[0]);
    for (int k = 1; k < BoxCount; ++k)
        setTabOrder(numberFields_[k - 1], numberFields_[k]);

    // Each new equation puts the keyboard into its first box once the boxes
    // show; whatever the common window gives the focus to its hidden entry
    // goes to the first box as well.
    connect(&engine(), &quiz::QuizEngine::entryTextReset, this,
            [this] { boxFocusPending_ = true; });
    entry->setFocusProxy(numberFields_[0]);
}

SelectEditField *C6Window::numberField(int k) const
{
    return k >= 0 && k < BoxCount ? numberFields_[k] : nullptr;
}

FormulaCanvas *C6Window::symbolCanvas(int k) const
{
    return k >= 0 && k < BoxCount ? symbolCanvases_[k] : nullptr;
}

QString C6Window::missingLocationText(int index)
{
    return QStringLiteral("Error-Apothecary: Tried to access item location ")
        + QString::number(index) + QStringLiteral(" which doesn't exist.");
}

void C6Window::displayFormula(const QString &text, int position)
{
    FormulaCanvas *species = symbolCanvas(position - 1);
    if (!species) {
        showMessage(missingLocationText(position - 1));
        return;
    }
    if (text.isEmpty())
        species->clearFormula();
    else
        species->showFormula(text);
}

void C6Window::renderChallenge()
{
    const ApothecaryChallenge &a = *apothecary_;
    questionField_->setText(a.questionText());
    setTextColour(difficultyField_, colourOf(a.difficultyColour()));
    difficultyField_->setText(a.difficultyText());

    const bool enabled = engine().isEntryEnabled();
    for (int k = 0; k < BoxCount; ++k) {
        NumberField *box = numberFields_[k];
        box->showText(a.boxText(k));
        setTextColour(box, colourOf(a.boxColour(k)), QPalette::Text);
        box->setEnabled(enabled);
        box->setVisible(a.isBoxVisible(k));

        FormulaCanvas *species = symbolCanvases_[k];
        if (species->formula() != a.speciesText(k))
            displayFormula(a.speciesText(k), k + 1);
        species->setVisible(a.isBoxVisible(k));
    }

    if (boxFocusPending_) {
        for (NumberField *box : numberFields_) {
            if (!box->isHidden() && box->isEnabled()) {
                boxFocusPending_ = false;
                box->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

C6Window *c6Window()
{
    return QuizWindow::openOrMake<C6Window>(6);
}
