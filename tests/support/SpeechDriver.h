#pragma once

#include "support/Harness.h"
#include "support/PointerDriver.h"

#include <glm/glm.hpp>

namespace game {
class CharacterNarrative;
class NarrativeCloud;
} // namespace game

namespace test {

// Closes speech as the player does: real pointer taps on the speech window's cloud (through the
// interface events) or on a speech cloud's touch area (through its collider), stepping frames
// between taps until the line has closed.
class SpeechDriver {
public:
    static constexpr int kMaxTaps = 200;
    static constexpr float kPauseBetweenTaps = 0.05f;

    explicit SpeechDriver(Harness& harness) : harness_(&harness), pointer_(harness) {}

    // The screen point at the centre of the window's current cloud.
    glm::vec2 cloudPoint(const game::CharacterNarrative& window) const;
    // One press and release on the window's cloud, a frame each.
    void tapWindow(const game::CharacterNarrative& window);
    // Taps until the window has closed; false when it is still open after kMaxTaps.
    bool closeWindow(game::CharacterNarrative& window);
    // The open line of the scene's speech windows (CharacterNarrativeController::Instance); a
    // voiced line is closed with its close button.
    bool closeSpeech();

    void tapCloud(const game::NarrativeCloud& cloud);
    bool closeCloud(game::NarrativeCloud& cloud);

private:
    Harness* harness_;
    PointerDriver pointer_;
};

} // namespace test
