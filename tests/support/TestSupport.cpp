/*
 * Implements the shared test helpers declared in TestSupport.h: locating and reading fixture
 * files, capturing core messages, filling the Globals element lists with made-up or given names,
 * setting the quiz preferences and reading back the score file. The element helpers write row by
 * row into eGeneral column 1 and the five name lists, which must already hold at least
 * ElementCount rows.
 */
#include "TestSupport.h"
#include "app/ScoreFile.h"

#include <QFile>

namespace TestSupport {

QString fixture(const QString &name)
{
    // ORV_FIXTURES is a string literal supplied at build time, so it is joined to "/" at compile
    // time.
    return QStringLiteral(ORV_FIXTURES "/") + name;
}

QStringList fixtureLines(const QString &name)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Lines are split on '\n' only, so a CRLF file keeps a trailing '\r' on each line.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

MessageRecorder::MessageRecorder()
{
    // Replaces the core's message handler; the destructor installs an empty one.
    Messages::setHandler([this](const QString &text) { texts.append(text); });
}

MessageRecorder::~MessageRecorder()
{
    Messages::setHandler({});
}

void fillMadeUpElements(NamePrefixes prefixes)
{
    QStringList *const lists[] = {&Globals::eEnglish, &Globals::eBritish, &Globals::eFrancais,
                                  &Globals::eDeutsch, &Globals::eSvensk};
    // Each letter matches, by index, the list at the same position in lists. With PerList, row 3
    // becomes "X3", "e3", "b3", "f3", "d3" and "s3".
    const char *const letters = prefixes == NamePrefixes::PerList ? "ebfds" : "eeeee";
    for (int row = 0; row < Globals::ElementCount; ++row) {
        const QString n = QString::number(row);
        Globals::eGeneral.set(row, 1, QStringLiteral("X") + n);
        for (int list = 0; list < 5; ++list)
            (*lists[list])[row] = QChar::fromLatin1(letters[list]) + n;
    }
}

void putElement(int row, const Element &element)
{
    Globals::eGeneral.set(row, 1, QString::fromUtf8(element.symbol));
    const std::pair<QStringList *, const char *> names[] = {
        {&Globals::eEnglish, element.english},   {&Globals::eBritish, element.british},
        {&Globals::eFrancais, element.francais}, {&Globals::eDeutsch, element.deutsch},
        {&Globals::eSvensk, element.svensk}};
    for (const auto &[list, name] : names) {
        if (name)
            (*list)[row] = QString::fromUtf8(name);
    }
}

double rowFraction(int row, int pool)
{
    // Maps the first row to 0.0 and the last to 1.0; for example, row 2 of 5 gives 0.5. A pool of
    // 1 or fewer always gives 0.0.
    return pool > 1 ? double(row) / double(pool - 1) : 0.0;
}

void setQuizPreferences(const QuizPreferences &preferences)
{
    Globals::prefBlockInterface = preferences.block;
    Globals::prefAnnounceCorrect = preferences.announce;
    Globals::prefAnnounceCorrectDurationMS = 1250;
    Globals::prefIncorrectLimitToggle = true;
    Globals::prefincorrect = preferences.guesses;
    Globals::prefTimeLimitToggle = true;
    Globals::prefTimeLimit = 60;
    Globals::prefshowCorrectToggle = true;
    Globals::prefshowCurrentScore = true;
}

QStringList scoreRecords()
{
    QFile file(orvantor::scoreFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines =
        QString::fromLatin1(file.readAll()).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

QList<QStringList> scoreRecordFields()
{
    QList<QStringList> records;
    for (const QString &line : scoreRecords())
        records.append(line.split(QChar(0xD7)));
    return records;
}

} // namespace TestSupport
