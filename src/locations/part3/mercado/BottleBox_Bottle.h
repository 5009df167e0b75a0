#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>

namespace game {

// A bottle in the crate: a swipe sends it out to where it stands after.
struct BottleBox_Bottle {
    static constexpr float SWIPE_TIME = 0.3f;
    static constexpr int SWIPED_ORDER = 10;

    plat::Handle<plat::GameObject> _bottle;
    glm::vec3 AfterSwipePosition{0.0f}; // local
    glm::vec3 AfterSwipeRotation{0.0f}; // world
    plat::SceneEvent<> OnSwipeComplete;

    void Swipe();
};

} // namespace game
