#pragma once

#include "data/TextTable.h"

#include <QString>
#include <QStringList>
#include <functional>

// The Blacksmith's ion routines that need no window: finding an ion's row by
// its name, finding a charge among the charge pop-up's items, and judging an
// answer. Everything reads Globals and the arguments only.
namespace blacksmith {

// ---- Spelling ---------------------------------------------------------------
// The American-to-British translation the challenge uses. The program installs
// british::britishTranslate at start-up; until something is installed the
// translation leaves every text as it is.
using Translator = std::function<QString(const QString &text)>;

// Installs the translation; an empty function puts back the one that changes
// nothing.
void setBritishTranslator(Translator translator);

// The text through the installed translation.
QString britishTranslate(const QString &text);

// ---- Ion selection lists -------------------------------------------------------
// The stored selections before the user chooses any (American spelling,
// names joined by TAB).
const QString &defaultPosIons();
const QString &defaultNegIons();

// The names of an ion selection list, in order; the empty list holds none.
QStringList selectionNames(const QString &list);

// ---- Lookup -----------------------------------------------------------------------
// The first of count names (nameAt(0) to nameAt(count - 1)) that equals the
// name without regard to letter case: first the name as given, then the name
// in British spelling, then a name whose British spelling equals the name (a
// British name against American names). -1 when none does. How every list of
// ion names is searched, so that a stored selection finds its ions in either
// spelling.
int ionNameIndex(int count, const std::function<QString(int index)> &nameAt, const QString &name);

// The first row of the table whose name (column 0) is the name, as
// ionNameIndex finds it. -1 when no row holds it.
int ionRowIn(const TextTable &table, const QString &name);

// The row of the ion called name: its row in Globals::ePosIons; when that is
// 0 (found at row 0, or not found), its row in Globals::eNegIons if that holds
// it. 0 when neither table holds the name. Spelling as for ionRowIn.
int ionLocationByName(const QString &name);

// ---- Charge pop-up -------------------------------------------------------------------
// The charge pop-up's nine items, indexes 0 to 8.
const QStringList &chargeItems();
inline constexpr int ChargeZeroIndex = 4; // the item "0"

// The index of the first item equal to text without regard to letter case;
// the number of items when none is.
int listIndexOf(const QString &text, const QStringList &items = chargeItems());

// The index the pop-up selects to show the charge text: listIndexOf, or -1
// (nothing selected) for a charge that is no item.
int chargeIndexToSelect(const QString &charge, const QStringList &items = chargeItems());

// ---- Judging -------------------------------------------------------------------------
// Whether answer (plain digits) is right. A correctAnswer without "/" is a
// name: right when the answer equals correctAnswer or alternateAnswer, the
// empty one never counting. A correctAnswer with "/" is an ion formula text
// (formula::splitIonFormula), its formula and charge asked: right when the
// answer equals the formula and selectedCharge (the text of the pop-up's
// selected item, empty when none) equals the charge. Letter case is ignored;
// nothing is trimmed.
bool isCorrect(const QString &answer, const QString &correctAnswer,
               const QString &alternateAnswer, const QString &selectedCharge);

} // namespace blacksmith
