#include "data/British.h"

#include "data/TextTable.h"

namespace british {

// Column 0 the British word, column 1 the American one; empty until
// britishBuildTranslationTable() fills it.
TextTable BritishTranslationTable(13, 2);

void britishBuildTranslationTable()
{
    static const char *const pairs[13][2] = {
        {"sulphur", "sulfur"},     {"caesium", "cesium"},   {"aluminium", "aluminum"},
        {"colour", "color"},       {"coloured", "colored"}, {"centre", "center"},
        {"vapour", "vapor"},       {"sulphide", "sulfide"}, {"sulphate", "sulfate"},
        {"theatre", "theater"},    {"favourite", "favorite"}, {"odour", "odor"},
        {"sulphite", "sulfite"},
    };
    for (int row = 0; row < 13; ++row) {
        BritishTranslationTable.set(row, 0, QString::fromLatin1(pairs[row][0]));
        BritishTranslationTable.set(row, 1, QString::fromLatin1(pairs[row][1]));
    }
}

namespace {
QString titleCase(const QString &word)
{
    if (word.isEmpty())
        return word;
    return word.at(0).toUpper() + word.mid(1);
}
} // namespace

QString britishTranslate(const QString &text)
{
    // The rows apply one after the other to the running result, each in its
    // lower-case and then its title-case form, matching letter case exactly
    // and also inside longer words ("sulfuric" becomes "sulphuric").
    QString result = text;
    for (int row = 0; row < BritishTranslationTable.rowCount(); ++row) {
        const QString &british = BritishTranslationTable(row, 0);
        const QString &american = BritishTranslationTable(row, 1);
        if (american.isEmpty())
            continue;
        result.replace(american, british, Qt::CaseSensitive);
        result.replace(titleCase(american), titleCase(british), Qt::CaseSensitive);
    }
    return result;
}

} // namespace british
