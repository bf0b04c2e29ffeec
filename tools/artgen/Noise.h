#pragma once

#include <cstdint>
#include <vector>

/// Smooth value noise on a seeded lattice that wraps every `period` cells, for stone grain and
/// felt texture. Same seed, same field, on every machine.
class Noise {
public:
    Noise(std::uint64_t seed, int period = 64);

    /// Smoothly interpolated value in [0, 1] at (x, y), one lattice cell per unit.
    double at(double x, double y) const;
    /// Sum of `octaves` layers, each twice as fine and half as strong; result in [0, 1].
    double fractal(double x, double y, int octaves) const;

private:
    int m_period;
    std::vector<double> m_lattice;
};
