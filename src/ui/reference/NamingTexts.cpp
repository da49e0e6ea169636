/*
 * Returns the fixed texts of the naming reference window: its title, its four tab captions, the
 * explanation on each tab, and a note on alternate names. Each function returns a QString built
 * from a literal, so a caller that changes its result changes only its own copy.
 */
#include "ui/reference/NamingTexts.h"

namespace naming {

QString windowTitle()
{
    return QStringLiteral("Naming Chemical Compounds");
}

QStringList tabCaptions()
{
    // Left to right: Ions, Ionic Compounds, Covalent Compounds, Acids. Four captions, one for each
    // tab text below.
    return {QStringLiteral("Ions"), QStringLiteral("Ionic Compounds"),
            QStringLiteral("Covalent Compounds"), QStringLiteral("Acids")};
}

QString ionsText()
{
    // Adjacent string literals join into one at compile time. The two spaces after each full stop
    // are part of the displayed text.
    return QStringLiteral(
        "Below are the ions in Orvantor's Challenge.  These mainly appear in the Blacksmith "
        "(Ion Naming), Apprentice (Formula Naming) and Journeyman (Electron Configuration) "
        "challenges.  You should be able to recognize the ions by their name or symbol.  "
        "Knowing the charge (valence) of each ion will allow you to write correct formulas "
        "from the name.  In the old names, the suffix \"-ous\" designates the smaller charge "
        "and \"-ic\" the larger charge.  The old name is optional; these may be turned off in "
        "the preferences and not appear at all in the challenges.");
}

QString ionicCompoundsText()
{
    // Describes the Apprentice's Challenge making ionic compounds from its ion lists. The wording
    // should stay true to how those compounds are produced.
    return QStringLiteral(
        "Ionic compounds are named from their constituent positive and negative ions.  "
        "Unlike covalent compound names, prefixes for ion quantity are not used.  In modern "
        "nomenclature, a metal with more than one common valence takes a Roman numeral after "
        "the element name to show the ionic charge.  (Older nomenclature used different "
        "suffixes and sometimes a different ion name.)  The Apprentice's Challenge generates "
        "ionic compounds on the fly from its internal list of positive and negative ions, so "
        "they may not all be \"real\" or stable compounds, but they are named by the same "
        "principles.");
}

QString covalentCompoundsText()
{
    // Shown with alternateNamesNote() beside the covalent compound list.
    return QStringLiteral(
        "Covalent compounds are named from their constituent elements, often with prefixes "
        "indicating how many atoms of the element are present.  The last element often takes "
        "the \"-ide\" suffix.  Many covalent compounds, especially organic compounds such as "
        "methane, have rules of their own, and the full nomenclature is far more involved "
        "than this label can describe.  However, all of the covalent compounds appearing in "
        "the Apprentice's Challenge are listed below.");
}

QString alternateNamesNote()
{
    // Names the "Include Old Names" preference by its caption, so a change to that caption means a
    // change to this text.
    return QStringLiteral(
        "Note that alternate names, if available, are only accepted as correct by "
        "Apprentice's challenge if \"Include Old Names\" is checked in the preferences.");
}

QString acidsText()
{
    // Each "\n\n" starts a new paragraph. The text names the "Include Acids" preference and its
    // three naming choices by their wording in the preferences, so those captions and this text
    // change together.
    return QStringLiteral(
        "The acids below mainly appear in the Apprentice (Formula Naming) challenge.  You "
        "should be able to recognize the acids by their name or symbol.  "
        "\n\n"
        "When \"Include Acids\" is checked in the preferences, there are three options: only "
        "traditional names, only IUPAC names, or both.  The acids in Orvantor's Challenge are "
        "all commonly recognized by their  traditional names; the IUPAC recommendation allows "
        "use of traditional names for such acids."
        "\n\n"
        "The hydrohalic acids (HCl, HF) in aqueous solution are properly named as acids "
        "(hydrochloric acid, hydrofluoric acid), while the same formulas for gas-phase "
        "molecules or molecules in a non-aqueous solvent are properly named hydrogen chloride "
        "and hydrogen fluoride.  Because no distinction is made in the questions, either name "
        "is accepted as correct.");
}

} // namespace naming
