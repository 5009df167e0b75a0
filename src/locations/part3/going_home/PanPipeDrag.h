#pragma once

#include "interaction/drag/ItemDragToSlots.h"

namespace game {

// A pipe of the pan flute: it slides sideways under the finger in whole places and is dropped on
// another pipe, whose slot it carries; it can be dragged again after every drop.
class PanPipeDrag : public ItemDragToSlots {
public:
    using ItemDragToSlots::touchDown;
    void touchDown(glm::vec3 mouseWorldPos) override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void Initialize(Location* loc) override;
};

} // namespace game
