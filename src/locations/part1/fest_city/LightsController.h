#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class Lightbulb;

// A string of bulbs whose glows blink one after another, so the light runs along the string.
// Each glow's material carries its phase in "_P"; the glow's blink (what the glow shader draws
// on the phone) is played here, as its alpha.
class LightsController : public plat::Component {
public:
    static constexpr const char* PHASE = "_P";
    static constexpr const char* ALPHA = "_Alpha";
    static constexpr float BLINK_PERIOD = 1.2f; // seconds of one blink
    static constexpr float DIMMEST = 0.25f;     // the glow's alpha at the low of its blink

    std::vector<plat::Handle<Lightbulb>> lamps;

    void onStarted() override;
    void onFrame() override;
    void turnLight(bool on);
    // The glow's alpha at time for a phase, DIMMEST to 1.
    static float glowAt(double time, float phase);
};

} // namespace game
