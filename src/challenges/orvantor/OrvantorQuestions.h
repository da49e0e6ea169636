#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The question routines of Orvantor's challenge: multiple-choice questions
// from three banks of rising difficulty. Every random draw goes through the
// shared generator and, like most question draws of the program, rounds a
// uniform fraction times its range (orvantor::roundedPick).
namespace orvantorquiz {

enum class Level { Easy = 0, Medium = 1, Wizard = 2 };

constexpr int SlotCount = 5;
constexpr int LinesPerRecord = 10;

// A colour as red, green and blue from 0 to 255.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The levels a quiz draws from. A preferences file can turn all three off
// (the preferences window never does); the easy level is then used.
struct LevelSwitches
{
    bool easy = true;
    bool medium = true;
    bool wizard = false;

    bool isOn(Level level) const;
    // The three level preferences as they stand now.
    static LevelSwitches fromPreferences();
};

// A level's bank of question lines (element 0 unused, ten lines a record
// from element 1), its number of questions and its list of asked record
// offsets (element 0 unused), which lives for the whole run.
const QStringList &bankLines(Level level);
int bankQuestionCount(Level level);
QList<int> &askedList(Level level);

// "Easy Question", "Medium Question", "Wizard Question".
QString difficultyText(Level level);
// Green (0, 155, 0), blue (0, 125, 255), red (255, 0, 0).
Rgb difficultyColour(Level level);

// Draws a level: 0 to 100, below 41 easy, below 81 medium, else wizard; a
// level that is off is drawn again.
Level drawLevel(const LevelSwitches &switches);

// The ten lines of one question record.
struct QuestionRecord
{
    QString question;
    QString correctAnswer;
    // Lines 3 to 7 as stored, "nul" where there is none.
    std::array<QString, 5> wrongAnswers;
    QString hint; // or "nul"
    QString explanation;
    QString pictureName; // or "nul"
};

// The record at the offset (10 x question number, from 0) of the lines;
// none when the lines do not hold all ten.
std::optional<QuestionRecord> readRecord(const QStringList &lines, int recordOffset);

// A drawn question: its level, its record offset and its record.
struct DrawnQuestion
{
    Level level = Level::Easy;
    int recordOffset = 0;
    QuestionRecord record;
};

// Draws a question not yet asked in this run from the levels that are on,
// and notes it in its level's asked list. A list that holds one offset fewer
// than its bank has questions is emptied first, so any question may follow,
// the last one asked included. A question already asked starts the draw
// again from the level. When the drawn record lies outside its bank, shows
// "Error-Orvantor: ..." and returns none, leaving the offset unlisted.
std::optional<DrawnQuestion> drawQuestion(const LevelSwitches &switches);

// True for "nul" in any letter case: a line that holds no text.
bool isNul(const QString &line);

// The five choice slots of a record: its wrong answers and, last, its right
// answer; with five wrong answers one of them is dropped; then each slot in
// turn takes a drawn entry of those left. Slots past the last entry hold
// "nul". A wrong answer that repeats the right answer or an earlier wrong
// answer (letter case ignored) is left out, so the slots never hold two
// equal choices.
std::array<QString, SlotCount> buildChoices(const QuestionRecord &record);

// The question as its field shows it: short questions move down with line
// breaks (three and centred below 70 characters, two below 120, one below
// 170, none from 170 on).
struct QuestionLayout
{
    QString text;
    int lineBreaks = 0;
    bool centred = false;
};
QuestionLayout layoutQuestion(const QString &question);

// The text that replaces a missing hint, picked by r from 0 to 10.
QString fallbackHint(int r);
// A fallback text drawn at random.
QString drawFallbackHint();

// What the hint field holds for a hint line ("nul" when none).
QString hintFieldText(const QString &hintLine);

} // namespace orvantorquiz
