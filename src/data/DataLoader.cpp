#include "data/DataLoader.h"

#include "data/British.h"
#include "data/DataTextStore.h"
#include "data/Globals.h"

#include <QStringView>
#include <algorithm>

namespace orvantor {

namespace {

constexpr QChar LineBreak = u'\r';
constexpr QChar Blank = u' ';
constexpr QChar Tab = u'\t';

struct KeyedText
{
    QStringView key;
    QStringView label;
    bool takesBritish; // rewritten to British spelling when that is chosen
};

// Searched in this order; the first key equal without regard to case wins.
constexpr KeyedText KeyTable[] = {
    {u"GeneralDat", u"GeneralDat", true},
    {u"BritishDat", u"BritishDat", false},
    {u"SvenskDat", u"SvenskDat", false},
    {u"FrancaisDat", u"FrancaisDat", false},
    {u"DeutschDat", u"DeutschDat", false},
    {u"AnyCovalentDat", u"anyCovalentDat", true},
    {u"CommonCovalentDat", u"commonCovalentDat", true},
    {u"NegIonsDat", u"negativeIonDat", true},
    {u"PosIonsDat", u"positiveIonDat", true},
    {u"AcidsDat", u"acidsDat", true},
    {u"eConfigDat", u"eConfigDat", false},
    {u"journeymanIonDat", u"journeymanIonDat", true},
};

bool britishSpelling()
{
    return Globals::prefspelling == 2;
}

// Number of lines: the line breaks plus one, so a final line break counts a
// further, empty line.
int lineCount(const QString &text)
{
    return int(text.count(LineBreak)) + 1;
}

// Calls visit(line) for each line of the text in order, the empty last line
// after a final line break included, until visit returns false.
template<typename Visit>
void forEachLine(QStringView text, Visit visit)
{
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(LineBreak, start);
        if (end < 0) {
            visit(text.sliced(start));
            return;
        }
        if (!visit(text.sliced(start, end - start)))
            return;
        start = end + 1;
    }
}

// Writes fields 1 to the table's column count of the line, cut at the
// separator, into the columns of the row; fields the line lacks are written
// as empty texts.
void fillRow(TextTable &table, int row, QStringView line, QChar separator)
{
    // "nul" fills most of the configuration table: one shared copy serves.
    static const QString nul = QStringLiteral("nul");
    const auto field = [](QStringView text) { return text == nul ? nul : text.toString(); };
    qsizetype start = 0;
    for (int column = 0; column < table.columnCount(); ++column) {
        if (start < 0) {
            table.set(row, column, QString());
            continue;
        }
        const qsizetype end = line.indexOf(separator, start);
        if (end < 0) {
            table.set(row, column, field(line.sliced(start)));
            start = -1;
        } else {
            table.set(row, column, field(line.sliced(start, end - start)));
            start = end + 1;
        }
    }
}

// Steps for the element and configuration tables: all rows of the table
// from the scratch list, whatever the line count of the text.
void loadElementTable(const QString &key, TextTable &table)
{
    loadDataFromHiddenWindow(key);
    const int rows = std::min(table.rowCount(), int(Globals::eTempLoadFile.size()));
    for (int row = 0; row < rows; ++row)
        fillRow(table, row, Globals::eTempLoadFile.at(row), Blank);
}

void loadNameList(const QString &key, QStringList &list)
{
    loadDataFromHiddenWindow(key);
    const qsizetype count = std::min(list.size(), Globals::eTempLoadFile.size());
    for (qsizetype i = 0; i < count; ++i)
        list[i] = Globals::eTempLoadFile.at(i);
}

// Steps for the tab-separated lists: one row for each line of the text, a
// final line break writing one further row of empty fields. Lines beyond the
// scratch list or the table are left out. Returns the rows written.
int loadTabbedTable(const QString &key, TextTable &table)
{
    const int n = loadDataFromHiddenWindow(key);
    const int rows = std::min({n, table.rowCount(), int(Globals::eTempLoadFile.size())});
    for (int row = 0; row < rows; ++row)
        fillRow(table, row, Globals::eTempLoadFile.at(row), Tab);
    return rows;
}

QString bankText(const QString &label)
{
    QString text = DataTextStore::text(label);
    if (britishSpelling())
        text = british::britishTranslate(text);
    return text;
}

// A question bank: element k holds line k, element 0 stays empty; a
// question is ten lines, and a trailing part of fewer lines is not counted.
void loadQuestionBank(const QString &label, QStringList &bank, int &total)
{
    const QString text = bankText(label);
    bank.resize(1);
    forEachLine(text, [&bank](QStringView line) {
        bank.append(line.toString());
        return true;
    });
    const int n = int(bank.size() - 1); // the line count of the text
    total = n / 10;
}

// An equation bank: the equation of line k (up to its first tab) goes to
// element k of the equations, the text between its first and second tab to
// element k of the descriptions (empty without a tab).
void loadEquationBank(const QString &label, QStringList &equations, QStringList &descriptions,
                      int &total)
{
    const QString text = bankText(label);
    equations.resize(1);
    descriptions.resize(1);
    forEachLine(text, [&](QStringView line) {
        const qsizetype tab = line.indexOf(Tab);
        if (tab < 0) {
            equations.append(line.toString());
            descriptions.append(QString());
        } else {
            equations.append(line.first(tab).toString());
            const qsizetype secondTab = line.indexOf(Tab, tab + 1);
            const qsizetype end = secondTab < 0 ? line.size() : secondTab;
            descriptions.append(line.sliced(tab + 1, end - tab - 1).toString());
        }
        return true;
    });
    total = int(equations.size() - 1); // the line count of the text
}

} // namespace

int loadDataFromHiddenWindow(const QString &key)
{
    const KeyedText *selected = nullptr;
    for (const KeyedText &entry : KeyTable) {
        if (QStringView(key).compare(entry.key, Qt::CaseInsensitive) == 0) {
            selected = &entry;
            break;
        }
    }

    QString text;
    if (selected) {
        text = DataTextStore::text(selected->label.toString());
        if (britishSpelling() && selected->takesBritish)
            text = british::britishTranslate(text);
    }

    // The scratch list always has its full 118 elements here, even after an
    // earlier load shrank it; nothing of an earlier fetch survives.
    QStringList &scratch = Globals::eTempLoadFile;
    scratch.resize(Globals::ElementCount);
    qsizetype next = 0;
    forEachLine(text, [&scratch, &next](QStringView line) {
        scratch[next++] = line.toString();
        return next < scratch.size();
    });
    for (; next < scratch.size(); ++next)
        scratch[next] = QString();

    // An unknown key fetches the empty text, whose one line is empty.
    return lineCount(text);
}

void loadDataSets()
{
    loadElementTable(QStringLiteral("GeneralDat"), Globals::eGeneral);
    loadElementTable(QStringLiteral("eConfigDat"), Globals::eConfig);
    loadNameList(QStringLiteral("BritishDat"), Globals::eBritish);
    loadNameList(QStringLiteral("SvenskDat"), Globals::eSvensk);
    loadNameList(QStringLiteral("FrancaisDat"), Globals::eFrancais);
    loadNameList(QStringLiteral("DeutschDat"), Globals::eDeutsch);
    loadTabbedTable(QStringLiteral("CommonCovalentDat"), Globals::eCommonCovalent);
    loadTabbedTable(QStringLiteral("AnyCovalentDat"), Globals::eAnyCovalent);
    loadTabbedTable(QStringLiteral("PosIonsDat"), Globals::ePosIons);
    loadTabbedTable(QStringLiteral("NegIonsDat"), Globals::eNegIons);
    // The Journeyman's challenge draws from rows 0 to the count - 1, so the
    // count never exceeds the rows actually written.
    Globals::totalJourneyIons =
        loadTabbedTable(QStringLiteral("journeymanIonDat"), Globals::eJourneyIons);
    loadTabbedTable(QStringLiteral("AcidsDat"), Globals::eAcids);

    // The element names as loaded, so British when that spelling is chosen.
    const qsizetype names = std::min(qsizetype(Globals::eGeneral.rowCount()), Globals::eEnglish.size());
    for (qsizetype i = 0; i < names; ++i)
        Globals::eEnglish[i] = Globals::eGeneral(int(i), 0);

    loadQuestionBank(QStringLiteral("easyQuestDat"), Globals::eEasyOrvantor,
                     Globals::totalEasyOrvantor);
    loadQuestionBank(QStringLiteral("medQuestDat"), Globals::eMediumOrvantor,
                     Globals::totalMediumOrvantor);
    loadQuestionBank(QStringLiteral("wizardQuestDat"), Globals::eWizardOrvantor,
                     Globals::totalWizardOrvantor);
    loadEquationBank(QStringLiteral("easyEqDat"), Globals::eEasyApothecary,
                     Globals::eEasyApothecaryDescription, Globals::totalEasyApothecary);
    loadEquationBank(QStringLiteral("medEqDat"), Globals::eMediumApothecary,
                     Globals::eMediumApothecaryDescription, Globals::totalMediumApothecary);
    loadEquationBank(QStringLiteral("wizardEqDat"), Globals::eWizardApothecary,
                     Globals::eWizardApothecaryDescription, Globals::totalWizardApothecary);

    Globals::eTempLoadFile.resize(1);
    DataTextStore::close();
}

} // namespace orvantor
