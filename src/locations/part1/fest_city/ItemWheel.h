#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class Seat;

// The Ferris wheel: a swipe up or down turns it and its back wheel by 80 degrees; its seats stay
// upright while it turns. A swipe during a turn turns on from the angle reached.
class ItemWheel : public ItemInter {
public:
    static constexpr float TURN_ANGLE = 80.0f;
    static constexpr float TURN_DURATION = 1.5f;

    plat::Handle<plat::GameObject> backWheel;
    float initialRotation = 0.0f;
    std::vector<plat::Handle<Seat>> seats;
    plat::AudioClipRef wheelCirclingSound;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;

private:
    void updateSeats(bool update);
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
