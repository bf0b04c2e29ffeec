#include "tools/artgen/SoundArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Rng.h"
#include "tools/artgen/WavWriter.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTwoPi = 6.283185307179586;

/// Sample count for a length in seconds, rounded to an even number (no RIFF pad byte).
size_t samplesFor(int rate, double seconds) {
    return size_t(std::lround(rate * seconds / 2.0)) * 2;
}

/// A band-pass biquad (constant peak gain), after the well-known audio cookbook formulas.
class BandPass {
public:
    BandPass(double rate, double centre, double q) {
        const double w = kTwoPi * centre / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        m_b0 = alpha / a0;
        m_b2 = -alpha / a0;
        m_a1 = -2 * std::cos(w) / a0;
        m_a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0, m_b2, m_a1, m_a2;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

/// One-pole low-pass.
class LowPass {
public:
    LowPass(double rate, double cutoff) : m_k(1 - std::exp(-kTwoPi * cutoff / rate)) {}
    double operator()(double x) { return m_y += m_k * (x - m_y); }

private:
    double m_k;
    double m_y = 0;
};
} // namespace

void SoundArt::normalise(std::vector<float>& s, float peak) {
    float max = 0;
    for (const float v : s)
        max = std::max(max, std::abs(v));
    if (max > 0)
        for (float& v : s)
            v *= peak / max;
}

std::vector<float> SoundArt::click(int rate) {
    // A soft wooden "tock": two damped tones and a breath of noise, with a short attack so it
    // does not snap.
    std::vector<float> s(samplesFor(rate, 0.06));
    Rng rng(0xc11c);
    LowPass soften(rate, 3000);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double attack = std::min(1.0, t / 0.0008);
        const double body = std::sin(kTwoPi * 1250 * t) * std::exp(-t / 0.007) +
                            0.6 * std::sin(kTwoPi * 620 * t) * std::exp(-t / 0.014);
        const double noise = soften(rng.range(-1, 1)) * std::exp(-t / 0.003);
        const double tail = std::min(1.0, (s.size() - i) / (0.005 * rate)); // ends in silence
        s[i] = float(attack * tail * (body + 1.5 * noise));
    }
    normalise(s, 0.55f);
    return s;
}

std::vector<float> SoundArt::pop(int rate) {
    // Balls vanishing: a bubbly pop that rises in pitch, carried on a short airy whoosh.
    std::vector<float> s(samplesFor(rate, 0.17));
    Rng rng(0x2a1c);
    BandPass air(rate, 900, 1.2);
    double phase = 0;
    const double length = double(s.size()) / rate;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double f = 320 + 1150 * std::pow(t / length, 0.7);
        phase += kTwoPi * f / rate;
        const double env = std::min(1.0, t / 0.006) * std::pow(1.0 - t / length, 1.6);
        const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase);
        const double whoosh = air(rng.range(-1, 1)) * std::sin(M_PI * t / length);
        s[i] = float(env * tone + 0.8 * whoosh);
    }
    normalise(s, 0.6f);
    return s;
}

std::vector<float> SoundArt::applause(int rate) {
    // A crowd clapping: many short noise bursts, each with its own pitch and strength, thickening
    // quickly and dying away, over a soft murmur.
    std::vector<float> s(samplesFor(rate, 2.9));
    const double length = double(s.size()) / rate;
    Rng rng(0xc1a9);
    const auto crowd = [length](double t) {
        const double rise = std::min(1.0, t / 0.18);
        const double fall = t < 1.3 ? 1.0 : std::pow(std::max(0.0, (length - t) / (length - 1.3)), 1.8);
        return rise * fall;
    };
    // Claps: a few hundred, placed where the crowd is loud.
    for (int c = 0; c < 900; ++c) {
        const double at = rng.range(0, length - 0.03);
        const double strength = crowd(at) * rng.range(0.25, 1.0);
        if (strength < 0.02) continue;
        BandPass tone(rate, rng.range(700, 2600), rng.range(1.0, 2.2));
        const double decay = rng.range(0.004, 0.009);
        const size_t start = size_t(at * rate);
        const size_t n = size_t(0.04 * rate);
        for (size_t i = 0; i < n && start + i < s.size(); ++i) {
            const double t = double(i) / rate;
            const double env = std::min(1.0, t / 0.0006) * std::exp(-t / decay);
            s[start + i] += float(strength * tone(rng.range(-1, 1)) * env * 2.2);
        }
    }
    // Murmur of the crowd underneath.
    LowPass murmur(rate, 500);
    BandPass cheer(rate, 600, 0.8);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        s[i] += float(crowd(t) * (0.10 * murmur(rng.range(-1, 1)) * 4 + 0.04 * cheer(rng.range(-1, 1))));
    }
    // Fade the last moment fully to silence.
    const size_t fade = size_t(0.05 * rate);
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= float(double(i) / fade);
    // Gentle compression: the crowd sounds full instead of a few loud claps over quiet.
    normalise(s, 1.0f);
    for (float& v : s)
        v = float(std::tanh(2.5 * v) / std::tanh(2.5));
    normalise(s, 0.8f);
    return s;
}

std::vector<float> SoundArt::errorBuzz(int rate) {
    // Two soft, falling notes with a little buzz in them: "uh-oh", not an alarm.
    std::vector<float> s(samplesFor(rate, 0.45));
    struct Note {
        double start, end, freq;
    };
    const Note notes[2] = {{0.0, 0.19, 311.1}, {0.21, 0.45, 233.1}};
    for (const Note& note : notes) {
        double phase = 0;
        for (size_t i = size_t(note.start * rate); i < std::min(s.size(), size_t(note.end * rate)); ++i) {
            const double t = double(i) / rate - note.start;
            const double len = note.end - note.start;
            const double env = std::min(1.0, t / 0.012) * std::min(1.0, (len - t) / 0.05);
            const double vibrato = 1.0 + 0.006 * std::sin(kTwoPi * 6.0 * t);
            phase += kTwoPi * note.freq * vibrato / rate;
            double v = 0;
            for (int k = 1; k <= 7; ++k)
                v += std::sin(k * phase) / (k * k) * (k % 2 == 1 ? 1.0 : 0.5);
            s[i] += float(env * v);
        }
    }
    normalise(s, 0.45f);
    return s;
}

void SoundArt::make(ArtWriter& out) {
    out.raw("sounds/SoundClick.wav", WavWriter::pcm8Mono(22050, click(22050)));
    out.raw("sounds/SoundZnik.wav", WavWriter::pcm8Mono(4000, pop(4000)));
    out.raw("sounds/SoundClap.wav", WavWriter::pcm8Mono(11025, applause(11025)));
    out.raw("sounds/Sounderror.wav", WavWriter::pcm8Mono(22050, errorBuzz(22050)));
}
