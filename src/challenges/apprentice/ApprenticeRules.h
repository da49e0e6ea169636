#pragma once

#include "data/TextTable.h"

#include <QString>
#include <QStringList>
#include <optional>

// The Apprentice's rules that need no quiz state: the preferences a quiz
// runs with, the kinds of compound and how each is built from its table,
// the easy-spelling word lists and the comparison of answers.
namespace apprentice {

// The challenge's preferences as a quiz reads them when it starts; the quiz
// keeps them to its end, so a Save in the preferences window during a quiz
// takes effect at the next one.
struct Settings
{
    int format = 0;           // 0 both forms at random, 1 names only, 2 formulas only
    bool easySpell = true;    // the word lists are shown with name questions
    bool oldNames = false;    // traditional ion names (and covalent second names)
    bool covalent = false;    // basic covalent compounds
    bool anyCovalent = false; // difficult covalent compounds
    bool acids = false;
    int acidNames = 0;        // 0 traditional, 1 IUPAC, 2 both

    // From Globals, with the two choices kept within their values.
    static Settings fromGlobals();
};

enum class Kind { Ionic, BasicCovalent, DifficultCovalent, Acid };

// A compound drawn for a question.
struct Compound
{
    Kind kind = Kind::Ionic;
    QString formula; // plain digits: "Al2O3", "(NH4)2SO4", "CH3CH2OH"
    QString name;
    QString altName; // the second name, or empty
    // The name and the second name with the cation's charge written in
    // ("antimony (III) chloride"), or empty: each is right wherever the
    // name it stands beside is.
    QString nameWithCharge;
    QString altNameWithCharge;
    bool acid = false;
};

// The records of each table a quiz draws from; a kind that is off counts 0.
struct TableCounts
{
    int totalPosIons = 0;
    int totalNegIons = 0;
    int totalCommonCovalent = 0;
    int totalAnyCovalent = 0;
    int totalAcids = 0;
};

// The rows of a table before the first whose column 0 is empty.
int countRecords(const TextTable &table);

// The kind a draw of 0 to 12 asks for: 10-12 acid, 8-9 difficult covalent,
// 5-7 basic covalent, each only while switched on; ionic otherwise.
Kind kindOfDraw(int draw, const Settings &settings);

// The compound of a row of Globals::eCommonCovalent (basic) or
// Globals::eAnyCovalent (difficult).
Compound covalentCompound(Kind kind, int row);
// The acid of a row of Globals::eAcids, named as acidNames says.
Compound acidCompound(int row, int acidNames);
// The ionic compound of a row of Globals::ePosIons and one of
// Globals::eNegIons; none when their charges do not balance.
std::optional<Compound> ionicCompound(int posRow, int negRow);

// Whether a question on the compound also accepts its second answer (the
// second name, or the rearranged formula): always for an acid, for every
// compound while either covalent kind is in play, and for a compound with
// a second name while old names are on.
bool acceptsSecondAnswer(const Compound &compound, const Settings &settings);

// The names a name question on the compound accepts: its name and its
// name with the charge, then its second name and that with the charge
// where acceptsSecondAnswer() says so; each once (compared without regard
// to letter case).
QStringList acceptedNames(const Compound &compound, const Settings &settings);

// The second accepted way of writing four covalent formulas ("CH2CH2" gives
// "C2H4"); any other formula comes back as it is.
QString rearrangeFormula(const QString &formula);

// Every other way a formula question on the formula accepts where its
// second answer counts: rearrangeFormula's, then the ways textbooks write
// ethane ("C2H6") and acetic acid ("CH3CO2H", "HC2H3O2"). Empty for a
// formula that has none.
QStringList otherFormulas(const QString &formula);

// The text trimmed, then without its parentheses.
QString removeParentheses(const QString &text);

// Whether a typed answer (plain digits) is the expected text: compared by
// removeParentheses without regard to letter case. Also right: a name typed
// without the blank before its parenthesis ("iron(III) oxide"), and the
// element phosphorus in either spelling, "phosphorus" or the common
// "phosphorous". An empty expected text or an answer that is empty once
// trimmed never matches.
bool answerMatches(const QString &answer, const QString &expected);

// ---- Easy-spelling word lists ----------------------------------------------

// Word n (1 or 2) of a name, the names' fields split at single blanks; the
// empty text when there is none.
QString nameWord(const QString &name, int n);

// Adds the word unless it is empty or the list holds it already, compared
// without regard to letter case (the first spelling met stays).
void buildPartList(QStringList &list, const QString &word);

struct WordLists
{
    QStringList partListA; // first words: cation names, first words of names
    QStringList partListB; // second words: anion names, second words of names
    TableCounts counts;
    // A table walked to its last row without an empty row to end it.
    bool tableWithoutEnd = false;
};

// Both word lists from the tables the settings switch on, each de-duplicated
// and sorted, with the counts of those tables.
WordLists buildWordLists(const Settings &settings);

// The answer composed from the two lists' chosen words (empty for none):
// the first word, a blank, the second word.
QString composeAnswer(const QString &first, const QString &second);

} // namespace apprentice
