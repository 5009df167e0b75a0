#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"

#include <glm/glm.hpp>

namespace game {

// The chair, swiped out of the way.
class ItemLibChair : public ItemDefSwipe_2 {
public:
    static constexpr float MOVE_DUR = 1.0f;

    glm::vec2 targetPos{0.0f};

    void actionFinished() override;
};

} // namespace game
