#pragma once

#include <random>

/// The game's random generator, a seam so tests can script the values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A value from 0 to n - 1; 0 when n is not positive.
    virtual int Random(int n) = 0;
};

/// The real generator, seeded from the clock (`Randomize`).
class ClockRandom : public RandomSource {
public:
    ClockRandom();
    int Random(int n) override;

private:
    std::mt19937 m_engine;
};
