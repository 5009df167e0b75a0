#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
}

namespace game {

// The library's lamp: a click switches it, a swipe slides it to the other side of the desk; it
// takes no touch while it slides and tells where it has arrived.
class LampPreqLibrary : public ItemDefSwipe_2 {
public:
    plat::Handle<plat::GameObject> lightOn;
    plat::Handle<plat::GameObject> lightOff;
    glm::vec2 targetPos{0.0f};
    plat::Action<bool> onLampSideChanged;
    bool isLightOn = false;

    bool isOnLeft() const { return isOnLeft_; }

    void Initialize(Location* loc) override;
    void clicked() override;
    void swiped(SwipeDirection dir) override;

private:
    void showLight();
    void arrived(bool left);

    glm::vec3 rightPos_{0.0f};
    bool isOnLeft_ = false;
};

} // namespace game
