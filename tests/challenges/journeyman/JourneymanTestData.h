#pragma once

#include "TestSupport.h"
#include "challenges/journeyman/JourneymanChallenge.h"
#include "data/DataLoader.h"
#include "data/Globals.h"

#include <QList>
#include <memory>

// Set-up shared by the Journeyman tests: the built-in tables and the
// Journeyman's preferences, and the fractions that make the draws pick
// given rows and kinds.
namespace JourneymanTestData {

// Ion rows of the built-in Journeyman ion table.
inline constexpr int Hydride = 0;
inline constexpr int Fluoride = 1;
inline constexpr int Lithium = 8;
inline constexpr int Silver = 13;
inline constexpr int IronII = 26;
inline constexpr int BuiltInIons = 29;

// Element rows (atomic number less one).
inline constexpr int Hydrogen = 0;
inline constexpr int Helium = 1;
inline constexpr int Boron = 4;
inline constexpr int Fluorine = 8;
inline constexpr int Neon = 9;
inline constexpr int Iron = 25;

inline void script(const QList<double> &fractions)
{
    Globals::globalRandom = std::make_unique<ScriptedRandom>(fractions);
}

// Globals as at process start, the built-in tables loaded, the quiz
// preferences of the challenge tests (no announcement, interface not
// blocked), the Journeyman's defaults and a generator that draws 0.
inline void loadAll()
{
    Globals::resetToInitialState();
    orvantor::loadDataSets();
    TestSupport::setQuizPreferences({.block = false, .announce = false, .guesses = 3});
    Globals::c5number = 10;
    Globals::c5format = 0;
    Globals::c5includeElements = 36;
    Globals::c5smallTable = true;
    script({0.0});
}

inline int drawsTaken()
{
    return static_cast<ScriptedRandom &>(Globals::random()).drawsTaken();
}

// The fraction that draws row r from a pool (or ion table) of n rows.
inline double row(int r, int n = 36)
{
    return TestSupport::rowFraction(r, n);
}

// The fraction that makes a kind draw (0 to 10) give k.
inline double kind(int k)
{
    return k / 10.0;
}

} // namespace JourneymanTestData
