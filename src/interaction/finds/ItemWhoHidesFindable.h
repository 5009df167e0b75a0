#pragma once

#include "interaction/swipe/ItemDefSwipe.h"

#include <glm/glm.hpp>

namespace game {

// Lies over a findable; swiped away in its direction, it uncovers it.
class ItemWhoHidesFindable : public ItemDefSwipe {
public:
    plat::Handle<ItemInter> hiddenItemDef;
    glm::vec2 destPos{0.0f}; // local
    glm::vec3 destPosRotation{0.0f};

    void swiped(SwipeDirection dir) override;
    void actionFinished() override;
};

} // namespace game
