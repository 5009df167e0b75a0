#pragma once

#include "interaction/swipe/ItemDefSwipe.h"

#include <glm/glm.hpp>

namespace game {

// The mailbox: a swipe in its direction brings the letter out.
class ItemMailBox : public ItemDefSwipe {
public:
    static constexpr float kLetterOut = 0.5f;

    plat::Handle<ItemInter> letter;
    float letterDestScale = 1.0f;
    glm::vec2 destPos{0.0f};

    void actionFinished() override;
};

} // namespace game
