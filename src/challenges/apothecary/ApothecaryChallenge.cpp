/*
 * Runs the Apothecary's questions between the quiz engine and its window. askQuestion draws an
 * equation through drawEquation and parses it, then either records a failure text and clears what
 * is on show, or keeps the equation, its drawn record and its labels. The window pushes box texts
 * in with setBoxText, and isTextCorrect compares typedValues with the parsed coefficients.
 * revealHint and answerRevealed write coefficients into the boxes, and continuing turns their
 * colour back to black. prepareQuiz has to run before askQuestion, because the draw uses the
 * levels it reads.
 */
#include "challenges/apothecary/ApothecaryChallenge.h"

#include "app/Routines.h"
#include "quiz/QuizEngine.h"

using namespace apothecary;

namespace {
bool isBoxIndex(int box)
{
    return box >= 0 && box < BoxCount;
}
} // namespace

QString ApothecaryChallenge::revealText()
{
    return QStringLiteral("The correct answer is\ndisplayed above.");
}

void ApothecaryChallenge::prepareQuiz()
{
    levels_ = LevelChoice::fromPreferences();
    revealedHint_ = false;
    // The first equation shows the answer button again.
    if (engine())
        engine()->setAnswerButtonVisible(false);
}

void ApothecaryChallenge::clearEquation()
{
    equation_ = Equation();
    drawn_.reset();
    boxes_.fill(QString());
    revealedHint_ = false;
    hintBox_ = -1;
    answerShown_ = false;
}

void ApothecaryChallenge::askQuestion()
{
    clearEquation();
    failure_.clear();

    const EquationDraw draw = drawEquation(levels_);
    Equation equation;
    if (draw.equation) {
        equation = parseEquation(draw.equation->text);
        // A blank line of a bank (an empty bank text is one) holds no
        // equation to ask.
        if (!equation.fitsTheBoxes() || draw.equation->text.trimmed().isEmpty())
            failure_ = missingEquationText(draw.equation->index, draw.equation->level);
    } else {
        failure_ = draw.failure;
    }
    // A failure leaves drawn_ empty, since clearEquation reset it above, so isTextCorrect judges
    // every answer wrong until a question is asked successfully.
    if (!failure_.isEmpty()) {
        // Nothing of an earlier equation stays on show.
        questionText_.clear();
        difficultyText_.clear();
        difficultyColour_ = Black;
        return;
    }

    equation_ = equation;
    drawn_ = draw.equation;
    questionText_ = ::apothecary::questionText(drawn_->description);
    difficultyText_ = levelLabel(drawn_->level);
    difficultyColour_ = levelColour(drawn_->level);
    if (engine())
        engine()->setAnswerButtonVisible(true);
}

void ApothecaryChallenge::setBoxText(int box, const QString &text)
{
    // The range check keeps an index outside 0 to 5 from reaching the fixed-size boxes_ array.
    if (isBoxIndex(box))
        boxes_[box] = text;
}

QString ApothecaryChallenge::boxText(int box) const
{
    return isBoxIndex(box) ? boxes_[box] : QString();
}

bool ApothecaryChallenge::isBoxVisible(int box) const
{
    // With 2 reactants and 1 product, boxes 0, 1 and 3 show and boxes 2, 4 and 5 stay hidden.
    if (box >= 0 && box < FirstProductBox)
        return box < equation_.reactants();
    if (box >= FirstProductBox && box < BoxCount)
        return box - FirstProductBox < equation_.products();
    return false;
}

Rgb ApothecaryChallenge::boxColour(int box) const
{
    return answerShown_ && isBoxIndex(box) ? Red : Black;
}

QString ApothecaryChallenge::speciesText(int canvas) const
{
    if (canvas >= 0 && canvas < FirstProductBox)
        return equation_.reactantParts.value(canvas);
    if (canvas >= FirstProductBox && canvas < BoxCount)
        return equation_.productParts.value(canvas - FirstProductBox);
    return QString();
}

QList<int> ApothecaryChallenge::typedValues() const
{
    QList<int> values;
    // Walking the boxes in order gives reactants then products, the same order as correctAnswer.
    // With 2 reactants and 1 product, boxes 0, 1 and 3 are compared with its three entries, and an
    // empty box reads as 1.
    for (int box = 0; box < BoxCount; ++box) {
        if (isBoxVisible(box))
            values.append(typedCoefficient(boxes_[box]));
    }
    return values;
}

quiz::Verdict ApothecaryChallenge::isTextCorrect(const QString &text)
{
    // The engine's entry plays no part: the boxes are the answer.
    Q_UNUSED(text);
    quiz::Verdict verdict;
    verdict.right = drawn_.has_value() && typedValues() == equation_.correctAnswer;
    verdict.hint = true;
    return verdict;
}

void ApothecaryChallenge::revealHint()
{
    // One hint per equation, at its first counted wrong guess.
    if (!revealedHint_ && equation_.speciesCount() > 0) {
        // species runs from 0 to speciesCount minus 1, and with 2 reactants species 2 maps to box
        // 3; whatever the user typed in that box is replaced.
        const int species = orvantor::randInt(1, equation_.speciesCount()) - 1;
        hintBox_ = boxOfSpecies(species, equation_.reactants());
        boxes_[hintBox_] = QString::number(equation_.correctAnswer.at(species));
    }
    // This is set even when the equation has no species, so such an equation never gets a hint
    // later.
    revealedHint_ = true;
}

void ApothecaryChallenge::answerRevealed(bool answerShown)
{
    // A consolation text in its place leaves the boxes as typed, in black.
    if (!answerShown)
        return;
    answerShown_ = true;
    if (engine())
        engine()->setExplanationText(revealText());
    // Every species box is overwritten, the hint's box included.
    for (int species = 0; species < equation_.speciesCount(); ++species) {
        boxes_[boxOfSpecies(species, equation_.reactants())] =
            QString::number(equation_.correctAnswer.at(species));
    }
}

void ApothecaryChallenge::continuing()
{
    // Clears the red state that answerRevealed set.
    answerShown_ = false;
}
