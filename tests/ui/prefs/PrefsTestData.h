#pragma once

#include "app/PreferenceSchema.h"
#include "app/Preferences.h"
#include "challenges/blacksmith/IonLookup.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "data/Globals.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <variant>

// What the preferences window's tests share: the built-in data, and
// preferences set and read by their keys in the preferences file.
namespace PrefsTestData {

// The built-in tables in American spelling, with the program's British
// translation installed (the ion list finds names in either spelling).
inline void loadBuiltInData()
{
    british::britishBuildTranslationTable();
    blacksmith::setBritishTranslator(&british::britishTranslate);
    Globals::prefspelling = 1;
    orvantor::loadDataSets();
}

// Sets a preference from its text as the preferences file holds it.
inline void setPreference(const QString &key, const QString &value)
{
    const orvantor::PreferenceRow *row = orvantor::preferenceRowForKey(key);
    QVERIFY2(row, qPrintable(key));
    std::visit(
        [&value](auto *member) {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<T, bool>)
                *member = value == QLatin1String("1");
            else if constexpr (std::is_same_v<T, int>)
                *member = value.toInt();
            else
                *member = value;
        },
        row->member);
}

// A preference's value as the preferences file writes it.
inline QString preferenceText(const QString &key)
{
    const orvantor::PreferenceRow *row = orvantor::preferenceRowForKey(key);
    if (!row)
        return QStringLiteral("<no such key>");
    return std::visit(
        [](auto *member) -> QString {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<T, bool>)
                return *member ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<T, int>)
                return QString::number(*member);
            else
                return *member;
        },
        row->member);
}

// The lines of the preferences file (CR line ends), none when it cannot be
// read.
inline QStringList preferencesFileLines()
{
    QFile file(orvantor::preferencesFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
}

// The value of the key's line in the preferences file; a null text when the
// file has no such line.
inline QString fileValue(const QString &key)
{
    for (const QString &line : preferencesFileLines()) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

} // namespace PrefsTestData
