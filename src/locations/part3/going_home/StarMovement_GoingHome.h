#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

namespace plat {
class Collider2D;
}

namespace game {

// A star of the sky board, moved freely under the finger but never out of its border.
class StarMovement_GoingHome : public ItemInter {
public:
    static constexpr float DRAG_Z = -2.0f; // over the board while it moves

    plat::Handle<plat::Collider2D> _boarder;
    plat::Action<> Dragging;

    void dragged(glm::vec3 mouseWorldPos) override;
};

} // namespace game
