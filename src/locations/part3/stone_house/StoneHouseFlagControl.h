#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefClick;

// The flag on the house: the rope raises it, and raised it can be taken.
class StoneHouseFlagControl : public plat::Component {
public:
    static constexpr float RAISE = 0.8f;

    plat::Handle<ItemDefClick> _flag;
    glm::vec2 _targetPosition{0.0f}; // local

    // Bound to the flag's rope.
    void OnButtonClicked();
};

} // namespace game
