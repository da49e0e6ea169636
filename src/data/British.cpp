#include "data/British.h"

#include "data/TextTable.h"

#include <QList>
#include <QStringView>
#include <QtAlgorithms>
#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>

namespace british {

// Column 0 the British word, column 1 the American one; empty until
// britishBuildTranslationTable() fills it.
TextTable BritishTranslationTable(13, 2);

void britishBuildTranslationTable()
{
    static const char *const pairs[13][2] = {
        {"sulphur", "sulfur"},     {"caesium", "cesium"},     {"aluminium", "aluminum"},
        {"colour", "color"},       {"coloured", "colored"},   {"centre", "center"},
        {"vapour", "vapor"},       {"sulphide", "sulfide"},   {"sulphate", "sulfate"},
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

struct Form
{
    QString american;
    QString british;
};

// The table's words in the order they apply (each row's lower-case form,
// then its title-case form), with lookup tables that let the scan pass over
// a position at once unless its first two characters begin a form. Made
// again whenever the table's contents have changed.
class Forms
{
public:
    void update()
    {
        const TextTable &table = BritishTranslationTable;
        bool same = rows_.size() == table.rowCount();
        for (int row = 0; same && row < table.rowCount(); ++row)
            same = rows_[row].british == table(row, 0) && rows_[row].american == table(row, 1);
        if (same)
            return;

        rows_.clear();
        forms_.clear();
        firstChar_.fill(0);
        firstTwo_.reset();
        general_ = false;
        for (int row = 0; row < table.rowCount(); ++row) {
            rows_.append({table(row, 1), table(row, 0)});
            if (table(row, 1).isEmpty())
                continue;
            forms_.append({table(row, 1), table(row, 0)});
            forms_.append({titleCase(table(row, 1)), titleCase(table(row, 0))});
        }
        for (qsizetype k = 0; k < forms_.size(); ++k) {
            const QString &american = forms_[k].american;
            if (k >= 32 || american.size() < 2 || american.at(0).unicode() >= 128
                || american.at(1).unicode() >= 128) {
                general_ = true; // not for the lookup tables: replace-alls instead
                continue;
            }
            firstChar_[american.at(0).unicode()] |= quint32(1) << k;
            firstTwo_.set(american.at(0).unicode() * 128 + american.at(1).unicode());
        }
    }

    const QList<Form> &forms() const { return forms_; }
    bool general() const { return general_; }
    // Forms that may start at chars[i]; i + 1 must be inside the text.
    quint32 candidates(const QChar *chars, qsizetype i) const
    {
        const char16_t a = chars[i].unicode();
        const char16_t b = chars[i + 1].unicode();
        if (a >= 128 || b >= 128 || !firstTwo_.test(a * 128 + b))
            return 0;
        return firstChar_[a];
    }

private:
    QList<Form> rows_; // the table as last seen
    QList<Form> forms_;
    std::array<quint32, 128> firstChar_{};
    std::bitset<128 * 128> firstTwo_;
    bool general_ = false;
};

Forms &forms()
{
    static Forms f;
    return f;
}

QString replaceAllFormByForm(const QList<Form> &list, QString text)
{
    for (const Form &form : list)
        text.replace(form.american, form.british, Qt::CaseSensitive);
    return text;
}

} // namespace

QString britishTranslate(const QString &text)
{
    // Each row of the table, first in its lower-case and then in its
    // title-case form, replaces every occurrence of the American word by the
    // British one, matching letter case exactly and also inside longer words
    // ("sulfuric" becomes "sulphuric").
    //
    // Done as one left-to-right pass instead of one replace-all per form.
    // For this table the two give the same text: no British word, joined to
    // what stands around it, forms an American word, and two American words
    // overlap in a text only where one holds the other ("colored" holds
    // "color"), where the earlier row's replacement already gives the later
    // row's result ("colour" + "ed"). At each position the forms are tried in
    // table order, as the replace-alls would apply them.
    Forms &f = forms();
    f.update();
    if (f.general())
        return replaceAllFormByForm(f.forms(), text);

    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    QString result;
    QChar *out = nullptr;
    qsizetype written = 0;
    qsizetype copied = 0; // text before this index is already in result
    for (qsizetype i = 0; i + 1 < size; ++i) {
        for (quint32 bits = f.candidates(chars, i); bits != 0; bits &= bits - 1) {
            const Form &form = f.forms()[qCountTrailingZeroBits(bits)];
            const qsizetype length = form.american.size();
            if (size - i < length
                || !std::equal(form.american.constData() + 1, form.american.constData() + length,
                               chars + i + 1))
                continue;
            const qsizetype needed = written + (i - copied) + form.british.size() + (size - i);
            if (needed > result.size()) {
                result.resize(std::max(needed, result.size() + result.size() / 2 + 64));
                out = result.data();
            }
            std::memcpy(out + written, chars + copied, (i - copied) * sizeof(QChar));
            written += i - copied;
            std::memcpy(out + written, form.british.constData(),
                        form.british.size() * sizeof(QChar));
            written += form.british.size();
            copied = i + length;
            i = copied - 1;
            break;
        }
    }
    if (copied == 0)
        return text;
    std::memcpy(out + written, chars + copied, (size - copied) * sizeof(QChar));
    written += size - copied;
    result.truncate(written);
    return result;
}

} // namespace british
