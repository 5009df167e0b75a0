#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "interaction/items/ItemInter.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// Lies over a findable; each listed direction swipes it to its own place.
class ItemWhoHidesFindable_2 : public ItemInter {
public:
    struct SwipeData {
        SwipeDirection swipeDir = SwipeDirection::up;
        glm::vec2 destPos{0.0f}; // local
        glm::vec3 destRotation{0.0f};
    };

    plat::Handle<ItemInter> hiddenItem;
    std::vector<SwipeData> data;
    float duration = 0.5f;

    void swiped(SwipeDirection dir) override;
    void swipedToRightDir(const SwipeData& sd);
};

} // namespace game
