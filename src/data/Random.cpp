/*
 * Maps each generator's fraction onto a closed whole-number range; the system generator draws from
 * a seeded Mersenne twister, and the scripted one cycles through its list.
 */
#include "data/Random.h"

#include <cmath>

int Random::inRange(int low, int high)
{
    if (high < low)
        std::swap(low, high);
    const double span = double(high) - double(low) + 1.0;
    const int offset = int(std::floor(number() * span));
    // A fraction of 1 would reach span; min holds the result at high.
    return low + std::min(offset, high - low);
}

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}

SystemRandom::SystemRandom(unsigned seed) : engine_(seed) {}

double SystemRandom::number()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

double ScriptedRandom::number()
{
    if (fractions_.isEmpty())
        return 0.0;
    const double f = fractions_.at(taken_ % fractions_.size());
    ++taken_;
    return f;
}
