#include "tools/artgen/WavWriter.h"

#include "tools/artgen/Rng.h"

#include "tools/artgen/LittleEndian.h"

#include <algorithm>
#include <cmath>

QByteArray WavWriter::pcm8Mono(int sampleRate, const std::vector<float>& samples) {
    QByteArray data;
    data.reserve(int(samples.size()) + 1);
    Rng rng(0xd1d1);
    for (const float s : samples) {
        // Triangular dither of one step, faded out in silence so the tail is clean.
        const double dither = (rng.uniform() - rng.uniform()) * std::min(1.0, std::abs(s) * 64.0);
        const long v = std::lround(128.0 + 127.0 * std::clamp(double(s), -1.0, 1.0) + dither);
        data.append(char(std::clamp(v, 0L, 255L)));
    }
    const bool pad = data.size() % 2 != 0; // RIFF chunks are padded to an even length

    QByteArray out;
    out.append("RIFF", 4);
    put32(out, quint32(4 + (8 + 16) + (8 + data.size() + (pad ? 1 : 0))));
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, quint32(sampleRate));
    put32(out, quint32(sampleRate)); // bytes per second: one byte per sample
    put16(out, 1);                   // block align
    put16(out, 8);                   // bits per sample
    out.append("data", 4);
    put32(out, quint32(data.size()));
    out.append(data);
    if (pad) out.append('\0');
    return out;
}
