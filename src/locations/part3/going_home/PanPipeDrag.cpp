#include "locations/part3/going_home/PanPipeDrag.h"

#include "locations/part3/going_home/PanPipesOrder.h"
#include "platform/scene/GameObject.h"

namespace game {

void PanPipeDrag::touchDown(glm::vec3) {
    // The pick-up lifts it to the finger; a pipe stays in its row.
    transform().setPosition(originPos());
}

void PanPipeDrag::dragged(glm::vec3 mouseWorldPos) {
    const glm::vec3 at = transform().position();
    transform().setPosition(
        {PanPipesOrder::stepToward(at.x, mouseWorldPos.x), originPos().y, mouseWorldPos.z});
}

void PanPipeDrag::Initialize(Location* loc) {
    ItemDragToSlots::Initialize(loc);
    if (DragSlot* slot = curSlot()) {
        slot->item.reset();
    }
}

} // namespace game
