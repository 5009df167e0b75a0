#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class DungeonBagsControl;
class ItemDefDrag_2;

// The rope over the bags: the knife cuts the feathers tied in front of them, which drop behind,
// and the bags can be swiped.
class DungeonRopeControl : public plat::Component {
public:
    static constexpr float FEATHERS_TURN = 0.3f;
    static constexpr float FEATHERS_FALL = 0.6f;
    static constexpr int FEATHERS_ORDER_BEHIND = -1;

    plat::Handle<DungeonBagsControl> _bagsControl;
    plat::Handle<plat::SpriteRenderer> _feathers;
    glm::vec3 _feathersDropPos{0.0f};
    glm::vec3 _feathersDropPosRotation{0.0f};
    plat::Handle<ItemDefDrag_2> _knife;

    void onStarted() override;

private:
    void CutFeathers();
};

} // namespace game
