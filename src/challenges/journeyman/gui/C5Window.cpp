/*
 * Builds the Journeyman's quiz window around a JourneymanChallenge. It places the shared quiz
 * controls and adds a header label and a question label with a formula canvas beneath it for ions.
 * It also adds a small periodic table made of seven block pictures under a transparent marks
 * canvas. After each question, renderChallenge copies the header and text into the labels and
 * draws or blanks the ion. It repaints the marks only when the cleared or marked cell has changed.
 * The stacking order set in the constructor keeps the label above the formula canvas and the marks
 * above the blocks.
 */
#include "challenges/journeyman/gui/C5Window.h"

#include "app/gui/Pictures.h"
#include "challenges/journeyman/JourneymanChallenge.h"
#include "ui/formula/FormulaStyles.h"
#include "ui/formula/gui/FormulaCanvas.h"
#include "ui/widgets/gui/DrawingCanvas.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Where the small table's blocks lie, each a picture of its empty cells
// on the grid of the marks' canvas (one pixel of grid line around them).
constexpr QRect BlockPlaces[7] = {
    {169, 164, 10, 64},  // column 0, periods 1-7
    {179, 173, 9, 55},   // column 1, periods 2-7
    {188, 191, 9, 37},   // column 2, periods 4-7
    {197, 209, 125, 19}, // columns 3-16 (the f-block), periods 6-7
    {322, 191, 81, 37},  // columns 17-25, periods 4-7
    {403, 173, 45, 55},  // columns 26-30, periods 2-7
    {448, 164, 10, 64},  // column 31, periods 1-7
};

// The marks' canvas over the blocks.
constexpr QPoint MarksPlace{170, 165};

const QColor MarkBlue(0, 0, 255);
const QColor ClearWhite(255, 255, 255);

} // namespace

C5Window::C5Window() : QuizWindow(std::make_unique<JourneymanChallenge>(), new SelectEditField)
{
    // challenge() holds the JourneymanChallenge passed to the base constructor, so this downcast
    // matches. The pointer is kept for the getters and for rendering.
    journeyman_ = static_cast<JourneymanChallenge *>(&challenge());
    setObjectName(QStringLiteral("c5Window"));
    canvas()->setFixedSize(625, 460);

    // Under the question label: the drawn ion of an ion question, in the
    // label's font.
    questionCanvas_ = new FormulaCanvas(formula::styles::JourneymanIon, canvas());
    questionCanvas_->setObjectName(QStringLiteral("questionCanvas"));
    // The canvas covers the label's area (0, 84, 625 × 50) with a margin, and the label, placed
    // and raised later, lies over it.
    questionCanvas_->setGeometry(6, 79, 613, 67);

    place(remainingField(), 20, 400, 261, 20, 12);
    place(GuessField(), 20, 380, 261, 20, 12);
    place(TimeLimitReadout(), 20, 361, 263, 20, 12);

    QLineEdit *entry = responseField();
    place(entry, 107, 267, 316, 26, 16);
    entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWhiteBackground(entry);

    pushButton1()->setObjectName(QStringLiteral("pushButton1"));
    place(pushButton1(), 444, 269, 100, 20, 12);
    place(TimeLimitBar(), 20, 343, 178, 12);

    questionField_ = new QLabel(JourneymanChallenge::designQuestionText(), canvas());
    questionField_->setObjectName(QStringLiteral("questionField"));
    questionField_->setTextFormat(Qt::PlainText);
    questionField_->setAlignment(Qt::AlignCenter);
    place(questionField_, 0, 84, 625, 50, 24, true);
    questionCanvas_->setReference(questionField_);

    questionHeaderField_ = new QLabel(canvas());
    questionHeaderField_->setObjectName(QStringLiteral("questionHeaderField"));
    questionHeaderField_->setTextFormat(Qt::PlainText);
    questionHeaderField_->setAlignment(Qt::AlignCenter);
    questionHeaderField_->setWordWrap(true);
    place(questionHeaderField_, 107, 26, 420, 48, 16);

    for (int i = 0; i < 7; ++i) {
        auto *block = new DrawingCanvas(canvas());
        block->setObjectName(QStringLiteral("Canvas%1").arg(i + 1));
        block->setGeometry(BlockPlaces[i]);
        // A missing picture leaves that block without a backdrop, so it shows transparent.
        if (const QPixmap *picture = Pictures::byName(QStringLiteral("smallpt%1").arg(i + 1)))
            block->setBackdrop(picture->toImage());
        blocks_[i] = block;
    }

    canvasSPT_ = new DrawingCanvas(canvas());
    canvasSPT_->setObjectName(QStringLiteral("canvasSPT"));
    // The canvas sits at (170, 165), one pixel inside the first block at (169, 164), so each 8 × 8
    // cell lands between grid lines.
    canvasSPT_->setGeometry(QRect(MarksPlace, QSize(journeyman::SmallTableWidth,
                                                     journeyman::SmallTableHeight)));

    explanationLabel()->setObjectName(QStringLiteral("explanationField"));
    place(explanationLabel(), 338, 330, 267, 90, 16);
    place(soFarField(), 20, 420, 261, 20, 12);

    // Where two controls overlap, the later one lies above: the question
    // label over the drawn ion, the marks over the table's blocks.
    QWidget *const stacking[] = {questionCanvas_,
                                 remainingField(),
                                 GuessField(),
                                 TimeLimitReadout(),
                                 entry,
                                 pushButton1(),
                                 TimeLimitBar(),
                                 questionField_,
                                 questionHeaderField_,
                                 blocks_[0],
                                 blocks_[1],
                                 blocks_[2],
                                 blocks_[3],
                                 blocks_[4],
                                 blocks_[5],
                                 blocks_[6],
                                 canvasSPT_,
                                 explanationLabel(),
                                 soFarField()};
    // Each raise puts a control above its siblings, so the last one raised ends up topmost.
    for (QWidget *control : stacking)
        control->raise();

    setTabOrder(entry, pushButton1());
}

QImage C5Window::smallTableMarks(const std::optional<journeyman::SmallTableCell> &cleared,
                                 const std::optional<journeyman::SmallTableCell> &marked)
{
    QImage marks(journeyman::SmallTableWidth, journeyman::SmallTableHeight,
                 QImage::Format_ARGB32_Premultiplied);
    // Every pixel outside the two cells stays transparent, so the block pictures show through
    // around the marks.
    marks.fill(Qt::transparent);
    QPainter painter(&marks);
    // The previous element's cell is whitened first, so that when both are
    // the same element the cell ends blue.
    if (cleared)
        painter.fillRect(journeyman::smallTableCellRect(*cleared), ClearWhite);
    if (marked)
        painter.fillRect(journeyman::smallTableCellRect(*marked), MarkBlue);
    return marks;
}

void C5Window::displayIonFormula(const QString &ionFormula)
{
    questionCanvas_->setFormula(ionFormula);
}

void C5Window::updateLittlePT()
{
    const JourneymanChallenge &j = *journeyman_;
    // Visibility follows the setting on every call, even when the marks stay the same.
    canvasSPT_->setVisible(j.isSmallTableShown());
    const auto cleared = j.clearedCell();
    const auto marked = j.markedCell();
    // The first call always paints, since marksShown_ starts false. After that, an unchanged pair
    // of cells skips building a new image.
    if (marksShown_ && cleared == shownCleared_ && marked == shownMarked_)
        return;
    marksShown_ = true;
    shownCleared_ = cleared;
    shownMarked_ = marked;
    // With the small table off both cells are none, so the image set is fully transparent.
    canvasSPT_->setBackdrop(smallTableMarks(cleared, marked));
}

void C5Window::renderChallenge()
{
    const JourneymanChallenge &j = *journeyman_;
    questionHeaderField_->setText(j.questionHeader());
    questionField_->setText(j.questionText());

    // An empty text, as for an element or configuration question, leaves the canvas blank.
    displayIonFormula(j.drawnIonFormula());

    updateLittlePT();
}

C5Window *c5Window()
{
    // The number 5 is the same as the challenge's challengeNumber.
    return QuizWindow::openOrMake<C5Window>(5);
}
