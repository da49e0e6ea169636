#pragma once

#include <QList>
#include <memory>
#include <random>

// The one source of random numbers of the program. Every draw goes through
// number(); tests install a ScriptedRandom to fix the sequence.
class Random
{
public:
    virtual ~Random() = default;

    // A uniform fraction in [0, 1).
    virtual double number() = 0;

    // A uniform whole number in the closed range [low, high].
    int inRange(int low, int high);
};

// The generator the program runs with: a Mersenne twister seeded from the
// system's entropy source.
class SystemRandom : public Random
{
public:
    SystemRandom();
    explicit SystemRandom(unsigned seed);
    double number() override;

private:
    std::mt19937_64 engine_;
};

// Returns the given fractions in turn, then starts again from the first.
// An empty script returns 0.
class ScriptedRandom : public Random
{
public:
    explicit ScriptedRandom(QList<double> fractions) : fractions_(std::move(fractions)) {}
    double number() override;
    int drawsTaken() const { return taken_; }

private:
    QList<double> fractions_;
    int taken_ = 0;
};
