#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/tween/SequenceRef.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
}

namespace game {

// The arcade's goal: once everything is found a pointer blinks by a shaking veil; a swipe to the
// right pulls the veil aside and the camera settles on the photo behind it.
class ItemLastArcade : public ItemLastElementToFind {
public:
    plat::Handle<plat::GameObject> photo;
    plat::Handle<plat::GameObject> pointerOn;
    plat::Handle<plat::GameObject> pointerOff;
    plat::Handle<plat::GameObject> veil;
    float veilTargetScale = 0.1f;
    float camTargetOrthoSize = 3.0f;
    glm::vec2 camTargetPos{0.0f};
    plat::SequenceRef veilShakingTween;

    void Initialize(Location* loc) override;
    void activate() override;
    void swiped(SwipeDirection dir) override;
    plat::Routine blinkPointer();

private:
    void showPointer(bool on);
    void focusOnPhoto();
};

} // namespace game
