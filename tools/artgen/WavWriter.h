#pragma once

#include <QByteArray>

#include <vector>

/// Encodes sound as a RIFF WAVE file: PCM, mono, 8 bits (unsigned, 128 is silence).
class WavWriter {
public:
    /// Samples in [-1, 1]; anything beyond is clamped. A tiny fixed-seed dither smooths quiet tails.
    static QByteArray pcm8Mono(int sampleRate, const std::vector<float>& samples);
};
