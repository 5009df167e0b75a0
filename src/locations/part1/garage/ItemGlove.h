#pragma once

#include "interaction/items/ItemDefClick.h"

#include <glm/glm.hpp>

namespace game {

// The boxing glove that slides out of the box once it is emptied.
class ItemGlove : public ItemDefClick {
public:
    glm::vec3 targetPos{0.0f};

    void activate();
};

} // namespace game
