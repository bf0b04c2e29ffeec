#pragma once

#include <vector>

class ArtWriter;

/// The game's four sounds, synthesised: a click, a pop for vanishing balls, applause for a new
/// record and an error buzz. All 8-bit mono PCM at the rates the game's wave list uses.
class SoundArt {
public:
    /// Writes sounds/SoundClick.wav, SoundZnik.wav, SoundClap.wav and Sounderror.wav.
    static void make(ArtWriter& out);

    static std::vector<float> click(int rate);
    static std::vector<float> pop(int rate);
    static std::vector<float> applause(int rate);
    static std::vector<float> errorBuzz(int rate);

private:
    /// Scales so the loudest sample reaches `peak` (never clips).
    static void normalise(std::vector<float>& s, float peak);
};
