#include "tools/artgen/Noise.h"

#include "tools/artgen/Rng.h"

#include <cmath>

Noise::Noise(std::uint64_t seed, int period) : m_period(period), m_lattice(size_t(period) * size_t(period)) {
    Rng rng(seed);
    for (double& v : m_lattice)
        v = rng.uniform();
}

double Noise::at(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const auto wrap = [this](double v) {
        const int i = int(std::fmod(v, m_period));
        return i < 0 ? i + m_period : i;
    };
    const int x0 = wrap(fx), y0 = wrap(fy);
    const int x1 = (x0 + 1) % m_period, y1 = (y0 + 1) % m_period;
    const auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double tx = fade(x - fx), ty = fade(y - fy);
    const auto v = [this](int i, int j) { return m_lattice[size_t(j) * size_t(m_period) + size_t(i)]; };
    const double top = v(x0, y0) + (v(x1, y0) - v(x0, y0)) * tx;
    const double bottom = v(x0, y1) + (v(x1, y1) - v(x0, y1)) * tx;
    return top + (bottom - top) * ty;
}

double Noise::fractal(double x, double y, int octaves) const {
    double sum = 0, weight = 1, total = 0, scale = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * at(x * scale + o * 17.3, y * scale + o * 31.7);
        total += weight;
        weight *= 0.5;
        scale *= 2;
    }
    return sum / total;
}
