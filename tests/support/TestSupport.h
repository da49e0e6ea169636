#pragma once

#include "app/Messages.h"
#include "data/Globals.h"
#include "data/Random.h"

#include <QString>
#include <QStringList>

// Shared helpers for the tests.
namespace TestSupport {

// Path of a file in tests/fixtures.
QString fixture(const QString &name);

// The lines of a UTF-8 fixture file, blank ones left out; none when it
// cannot be read.
QStringList fixtureLines(const QString &name);

// Collects every message the core shows while it lives; puts the previous
// handler (none) back when it goes.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    QStringList texts;
};

// Puts Globals back to the state of process start when it goes, and at once.
class GlobalsGuard
{
public:
    GlobalsGuard() { Globals::resetToInitialState(); }
    ~GlobalsGuard() { Globals::resetToInitialState(); }
};

// How fillMadeUpElements spells the made-up names: a letter of its own per
// list ("e", "b", "f", "d", "s" for eEnglish, eBritish, eFrancais, eDeutsch,
// eSvensk), so that a test sees which list a name came from, or "e" in
// every list.
enum class NamePrefixes { PerList, Same };

// Element rows as the loader would leave them, all made up: row r gets the
// symbol "X<r>" and the name "<prefix><r>" in each name list.
void fillMadeUpElements(NamePrefixes prefixes = NamePrefixes::PerList);

// A real element for putElement: its symbol and its name in each list; a
// null name keeps the row's name in that list as it is.
struct Element
{
    const char *symbol;
    const char *english;
    const char *british = nullptr;
    const char *francais = nullptr;
    const char *deutsch = nullptr;
    const char *svensk = nullptr;
};

// Puts the element (UTF-8 texts) into the row of eGeneral and the name lists.
void putElement(int row, const Element &element);

// The fraction that draws row r from a pool of n elements.
double rowFraction(int row, int pool);

// The quiz preferences the challenge tests start from: both limits on (60
// seconds a question), the right answer and the running score shown, a
// "Correct!" of 1250 ms when announced. The fields are what the tests vary.
struct QuizPreferences
{
    bool block = true;    // prefBlockInterface
    bool announce = true; // prefAnnounceCorrect
    int guesses = 3;      // prefincorrect
};
void setQuizPreferences(const QuizPreferences &preferences = {});

// The scripted fractions in turn, then a seeded generator: whatever a test
// draws after its scripted questions still ends its draw (a script that
// started over could draw an asked question again and again).
class ScriptThenSeeded : public Random
{
public:
    explicit ScriptThenSeeded(const QList<double> &fractions)
        : script_(fractions), scripted_(int(fractions.size()))
    {
    }
    double number() override
    {
        return script_.drawsTaken() < scripted_ ? script_.number() : rest_.number();
    }

private:
    ScriptedRandom script_;
    int scripted_;
    SystemRandom rest_{7};
};

// The score file's record lines (after its header line); none when it
// cannot be read.
QStringList scoreRecords();
// The same records, each split into its fields at the separator (the
// separator's Mac Roman byte, as read above).
QList<QStringList> scoreRecordFields();

} // namespace TestSupport
