#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// Grows the snake out of nothing.
class SnakeControl_Bunker : public plat::Component {
public:
    static constexpr float GROW_DURATION = 1.0f;

    plat::Handle<ItemDefClick> _snake;

    void onStarted() override;
    // Bound in the scene.
    void Scale();
};

} // namespace game
