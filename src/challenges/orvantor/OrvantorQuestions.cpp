#include "challenges/orvantor/OrvantorQuestions.h"

#include "app/Messages.h"
#include "app/Routines.h"
#include "data/Globals.h"

namespace orvantorquiz {

bool LevelSwitches::isOn(Level level) const
{
    // With every level off the quiz still has questions: the easy ones.
    if (!easy && !medium && !wizard)
        return level == Level::Easy;
    switch (level) {
    case Level::Easy:
        return easy;
    case Level::Medium:
        return medium;
    case Level::Wizard:
        return wizard;
    }
    return false;
}

LevelSwitches LevelSwitches::fromPreferences()
{
    return LevelSwitches{Globals::c3easyQuest, Globals::c3mediumQuest, Globals::c3wizardQuest};
}

namespace {

// One row a level: its bank, its number of questions, its asked list, its
// label and the label's colour.
struct LevelRow
{
    QStringList *lines;
    int *count;
    QList<int> *asked;
    const char *label;
    Rgb colour;
};

const LevelRow &levelRow(Level level)
{
    static const std::array<LevelRow, 3> rows{{
        {&Globals::eEasyOrvantor, &Globals::totalEasyOrvantor, &Globals::previousQEasy,
         "Easy Question", Rgb{0, 155, 0}},
        {&Globals::eMediumOrvantor, &Globals::totalMediumOrvantor, &Globals::previousQMedium,
         "Medium Question", Rgb{0, 125, 255}},
        {&Globals::eWizardOrvantor, &Globals::totalWizardOrvantor, &Globals::previousQWizard,
         "Wizard Question", Rgb{255, 0, 0}},
    }};
    return rows[std::size_t(level)];
}

} // namespace

const QStringList &bankLines(Level level)
{
    return *levelRow(level).lines;
}

int bankQuestionCount(Level level)
{
    return *levelRow(level).count;
}

QList<int> &askedList(Level level)
{
    return *levelRow(level).asked;
}

QString difficultyText(Level level)
{
    return QLatin1String(levelRow(level).label);
}

Rgb difficultyColour(Level level)
{
    return levelRow(level).colour;
}

Level drawLevel(const LevelSwitches &switches)
{
    // Some level is always on (easy when the switches say none), so a level
    // that is off is simply drawn again.
    for (;;) {
        const int r = orvantor::roundedPick(100);
        const Level level = r < 41 ? Level::Easy : r < 81 ? Level::Medium : Level::Wizard;
        if (switches.isOn(level))
            return level;
    }
}

std::optional<QuestionRecord> readRecord(const QStringList &lines, int recordOffset)
{
    if (recordOffset < 0 || qsizetype(recordOffset) + LinesPerRecord >= lines.size())
        return std::nullopt;
    const auto line = [&](int k) { return lines.at(recordOffset + k); };
    QuestionRecord record;
    record.question = line(1);
    record.correctAnswer = line(2);
    for (int i = 0; i < 5; ++i)
        record.wrongAnswers[i] = line(3 + i);
    record.hint = line(8);
    record.explanation = line(9);
    record.pictureName = line(10);
    return record;
}

std::optional<DrawnQuestion> drawQuestion(const LevelSwitches &switches)
{
    // Each pass finds a question not yet asked with a chance above zero: a
    // list is emptied before it can hold every question of its bank.
    for (;;) {
        const Level level = drawLevel(switches);
        QList<int> &asked = askedList(level);
        const int count = bankQuestionCount(level);
        // Emptied on reaching one entry fewer than the bank has questions
        // (kept from growing past it, should a bank ever hold a single
        // question, whose list would otherwise never be emptied).
        if (asked.size() - 1 >= count - 1)
            asked = QList<int>{0};

        const int recordOffset = LinesPerRecord * orvantor::roundedPick(count - 1);
        const std::optional<QuestionRecord> record = readRecord(bankLines(level), recordOffset);
        if (!record) {
            Messages::show(QStringLiteral("Error-Orvantor: Tried to access line %1 of question type %2 "
                                          "which doesn't exist.")
                               .arg(recordOffset)
                               .arg(int(level)));
            return std::nullopt;
        }
        if (asked.indexOf(recordOffset, 1) >= 0)
            continue;
        asked.append(recordOffset);
        return DrawnQuestion{level, recordOffset, *record};
    }
}

bool isNul(const QString &line)
{
    return line.compare(QLatin1String("nul"), Qt::CaseInsensitive) == 0;
}

std::array<QString, SlotCount> buildChoices(const QuestionRecord &record)
{
    QStringList entries;
    for (const QString &wrong : record.wrongAnswers) {
        if (isNul(wrong))
            continue;
        // A repeated choice would show twice, and one equal to the right
        // answer would be judged right.
        if (wrong.compare(record.correctAnswer, Qt::CaseInsensitive) == 0
            || entries.contains(wrong, Qt::CaseInsensitive))
            continue;
        entries.append(wrong);
    }
    entries.append(record.correctAnswer);

    // Five rows: one of five wrong answers goes, never the right one (last).
    if (entries.size() == SlotCount + 1)
        entries.removeAt(orvantor::roundedPick(SlotCount - 1));

    std::array<QString, SlotCount> choices;
    choices.fill(QStringLiteral("nul"));
    for (int s = 0; s < SlotCount && !entries.isEmpty(); ++s)
        choices[s] = entries.takeAt(orvantor::roundedPick(int(entries.size()) - 1));
    return choices;
}

QuestionLayout layoutQuestion(const QString &question)
{
    // Length in characters, whatever their encoding takes.
    const qsizetype length = question.toUcs4().size();
    QuestionLayout layout;
    if (length < 70) {
        layout.lineBreaks = 3;
        layout.centred = true;
    } else if (length < 120) {
        layout.lineBreaks = 2;
    } else if (length < 170) {
        layout.lineBreaks = 1;
    }
    layout.text = QString(layout.lineBreaks, QLatin1Char('\n')) + question;
    return layout;
}

QString fallbackHint(int r)
{
    if (r < 3)
        return QStringLiteral("Sorry, no hints on this one!");
    if (r < 5)
        return QStringLiteral("I can't help you with this one!");
    if (r < 7)
        return QStringLiteral("You'll have to answer this one without a hint!");
    if (r < 9)
        return QStringLiteral("I believe you can figure this one out without any help!");
    return QStringLiteral("Think carefully and you'll get the right answer!");
}

QString drawFallbackHint()
{
    return fallbackHint(orvantor::roundedPick(10));
}

QString hintFieldText(const QString &hintLine)
{
    return QStringLiteral("Hint:  ") + hintLine;
}

} // namespace orvantorquiz
