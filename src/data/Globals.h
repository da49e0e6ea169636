#pragma once

#include "data/Random.h"
#include "data/ScoreLines.h"
#include "data/TextTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The program's single set of shared state. Every window and routine reads
// and writes these properties directly by name; nothing keeps a copy.
// Lifetime: the whole process. All access happens on the GUI thread.
namespace Globals {

// ---- Preferences (kept in the preferences file, in this order) ----------
inline QString prefPrefPass;
inline QString prefLastVersion;
inline QString prefPeriodicTablePath;
inline bool prefNameReminder = false;
inline bool prefBlockInterface = false;
inline int c1number = 0;
inline int c1format = 0;
inline int c1includeElements = 0;
inline int c2number = 0;
inline int c2format = 0;
inline bool c2easySpell = false;
inline int c2includeElements = 0;
inline bool c2OldNames = false;
inline bool c2Covalent = false;
inline bool c2Acids = false;
inline bool c2AnyCovalent = false;
inline int c2AcidNames = 0;
inline int c3number = 0;
inline bool c3easyQuest = false;
inline bool c3mediumQuest = false;
inline bool c3wizardQuest = false;
inline bool prefshowCorrectToggle = false;
inline bool prefIncorrectLimitToggle = false;
inline int prefincorrect = 0;
inline bool prefTimeLimitToggle = false;
inline int prefTimeLimit = 0;
inline int prefspelling = 0;
inline bool prefshowCurrentScore = false;
inline bool prefAnnounceCorrect = false;
inline int prefAnnounceCorrectDurationMS = 0;
inline int c5number = 0;
inline int c5format = 0;
inline int c5includeElements = 0;
inline bool c5smallTable = false;
inline bool c5includeIons = false;
inline int c6number = 0;
inline bool c6EasyEq = false;
inline bool c6MediumEq = false;
inline bool c6WizardEq = false;
inline int c7number = 0;
inline bool c7useTraditionalNames = false;
inline int c7Format = 0;
inline QString c7PosIons;
inline QString c7NegIons;

// ---- Run state and flags --------------------------------------------------
inline QString userName;
inline bool isNewUser = false;
inline bool storedScore = false;
inline std::unique_ptr<Random> globalRandom;
inline bool globalOpenToLicense = false;
inline bool fileFilledReminder = false;
inline int whichAccessDialog = 0;
inline int whichGeneralDialog = 0;

// ---- Score lines ------------------------------------------------------------
// Record lines of the score file from element 1; element 0 stays empty.
inline ScoreLines scoreFile{QString()};
inline qint64 lastScoreIndex = 0;
// The score-record separator, the lozenge (one byte, 0xD7, in the file).
inline QString specialChar;

// ---- Score and time of the quiz in progress ---------------------------------
inline int scoreC1 = 0;
inline int scoreC2 = 0;
inline int scoreC3 = 0;
inline int scoreC5 = 0;
inline int scoreC6 = 0;
inline int scoreC7 = 0;
inline double totalmsec = 0.0;

// ---- Data tables, filled once at start-up -----------------------------------
inline constexpr int ElementCount = 118;

inline TextTable eGeneral(ElementCount, 5);
inline TextTable eConfig(ElementCount, 9);
inline QStringList eEnglish(ElementCount);
inline QStringList eBritish(ElementCount);
inline QStringList eFrancais(ElementCount);
inline QStringList eDeutsch(ElementCount);
inline QStringList eSvensk(ElementCount);
inline TextTable eCommonCovalent(201, 3);
inline TextTable eAnyCovalent(201, 3);
inline TextTable ePosIons(101, 4);
inline TextTable eNegIons(101, 4);
inline TextTable eAcids(101, 4);
inline TextTable eJourneyIons(101, 6);
inline int totalJourneyIons = 0;

// Question banks: one line per element from element 1; question q (from 0)
// occupies elements 10q + 1 to 10q + 10.
inline QStringList eEasyOrvantor{QString()};
inline QStringList eMediumOrvantor{QString()};
inline QStringList eWizardOrvantor{QString()};
inline int totalEasyOrvantor = 0;
inline int totalMediumOrvantor = 0;
inline int totalWizardOrvantor = 0;

// Equation banks and their parallel descriptions, from element 1.
inline QStringList eEasyApothecary{QString()};
inline QStringList eEasyApothecaryDescription{QString()};
inline QStringList eMediumApothecary{QString()};
inline QStringList eMediumApothecaryDescription{QString()};
inline QStringList eWizardApothecary{QString()};
inline QStringList eWizardApothecaryDescription{QString()};
inline int totalEasyApothecary = 0;
inline int totalMediumApothecary = 0;
inline int totalWizardApothecary = 0;

// ---- Asked-question lists (element 0 holds 0 and is never written) ----------
inline QList<int> previousQEasy{0};
inline QList<int> previousQMedium{0};
inline QList<int> previousQWizard{0};
inline QList<int> previousEEasy{0};
inline QList<int> previousEMedium{0};
inline QList<int> previousEWizard{0};

// ---- Loader scratch -----------------------------------------------------------
inline QStringList eTempLoadFile(ElementCount);

// ---- Text functions -----------------------------------------------------------
// Plain digits 0-9 to the subscript digits U+2080..U+2089.
QString subscript(const QString &text);
// Subscript digits back to plain digits.
QString removesubscripts(const QString &text);
// True when the text holds a plain digit 0-9.
bool hasdigit(const QString &text);

// The shared generator; creates a SystemRandom when none is installed yet.
Random &random();

// Puts every property back to its state at process start (for tests).
void resetToInitialState();

} // namespace Globals
