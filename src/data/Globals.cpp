/*
 * Keeps the shared random generator and puts the whole shared state back to its start-up values.
 * random() makes a SystemRandom only when none is installed, so a generator placed in globalRandom
 * beforehand is used instead. resetToInitialState clears that generator, and the next random()
 * call makes a fresh one.
 */
#include "data/Globals.h"

namespace Globals {

Random &random()
{
    if (!globalRandom)
        globalRandom = std::make_unique<SystemRandom>();
    return *globalRandom;
}

void resetToInitialState()
{
    prefPrefPass.clear();
    prefLastVersion.clear();
    prefPeriodicTablePath.clear();
    prefNameReminder = prefBlockInterface = false;
    c1number = c1format = c1includeElements = 0;
    c2number = c2format = c2includeElements = c2AcidNames = 0;
    c2easySpell = c2OldNames = c2Covalent = c2Acids = c2AnyCovalent = false;
    c3number = 0;
    c3easyQuest = c3mediumQuest = c3wizardQuest = false;
    prefshowCorrectToggle = prefIncorrectLimitToggle = prefTimeLimitToggle = false;
    prefincorrect = prefTimeLimit = prefspelling = 0;
    prefshowCurrentScore = prefAnnounceCorrect = false;
    prefAnnounceCorrectDurationMS = 0;
    c5number = c5format = c5includeElements = 0;
    c5smallTable = c5includeIons = false;
    c6number = 0;
    c6EasyEq = c6MediumEq = c6WizardEq = false;
    c7number = c7Format = 0;
    c7useTraditionalNames = false;
    c7PosIons.clear();
    c7NegIons.clear();

    userName.clear();
    isNewUser = storedScore = false;
    globalRandom.reset();
    globalOpenToLicense = false;
    fileFilledReminder = false;
    whichAccessDialog = whichGeneralDialog = 0;

    // Element 0 of the score lines stays an empty string, as in the header's initialiser, because
    // record lines start at element 1.
    scoreFile = ScoreLines{QString()};
    lastScoreIndex = 0;
    specialChar.clear();

    scoreC1 = scoreC2 = scoreC3 = scoreC5 = scoreC6 = scoreC7 = 0;
    totalmsec = 0.0;

    for (TextTable *t : {&eGeneral, &eConfig, &eCommonCovalent, &eAnyCovalent, &ePosIons,
                         &eNegIons, &eAcids, &eJourneyIons})
        t->clear();
    // Each list gets 118 empty strings again, so the name lists and the loader scratch have a slot
    // for every element.
    for (QStringList *l : {&eEnglish, &eBritish, &eFrancais, &eDeutsch, &eSvensk, &eTempLoadFile})
        *l = QStringList(ElementCount);
    totalJourneyIons = 0;

    // Each bank keeps one empty element 0 because lines are stored from element 1.
    for (QStringList *l : {&eEasyOrvantor, &eMediumOrvantor, &eWizardOrvantor, &eEasyApothecary,
                           &eEasyApothecaryDescription, &eMediumApothecary,
                           &eMediumApothecaryDescription, &eWizardApothecary,
                           &eWizardApothecaryDescription})
        *l = QStringList{QString()};
    totalEasyOrvantor = totalMediumOrvantor = totalWizardOrvantor = 0;
    totalEasyApothecary = totalMediumApothecary = totalWizardApothecary = 0;

    // Each asked-question list starts again with the 0 at element 0 that is never written.
    for (QList<int> *l : {&previousQEasy, &previousQMedium, &previousQWizard, &previousEEasy,
                          &previousEMedium, &previousEWizard})
        *l = QList<int>{0};
}

} // namespace Globals
