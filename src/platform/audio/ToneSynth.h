#pragma once

#include "platform/audio/ClipRole.h"

#include <vector>

namespace plat {

// The placeholder tones of clips without a file: short, quiet and different for each role (a
// rising chime for a find, a low double buzz for a wrong click, a click for a button, an upward
// sweep for a swipe, a falling thump for a drop). Deterministic, so a tone is made once per run.
class ToneSynth {
public:
    static constexpr float kPeak = 0.35f; // leaves room for several tones and music at once

    // Mono samples in -kPeak..kPeak at the given rate; empty for a role without a tone.
    static std::vector<float> samples(ClipRole role, int sampleRate);
};

} // namespace plat
