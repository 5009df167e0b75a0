/*
 * Keeps the water and its mask on the can's sorting layer by following each of the drag's layer
 * changes. Each override lets the base class act first, since waterWithTheCan copies whatever
 * layer and order the can has at that moment.
 */
#include "locations/part3/reunion/WateringCan.h"

#include "platform/scene/GameObject.h"

namespace game::Part_3::_13_Reunion {

void WateringCan::bringToDefLayer(plat::SpriteRenderer* sr, const std::string& defLayerName) {
    ItemDefDrag_2::bringToDefLayer(sr, defLayerName);
    waterWithTheCan();
}

void WateringCan::bringToFront(plat::Renderer* renderer) {
    ItemDefDrag_2::bringToFront(renderer);
    waterWithTheCan();
}

void WateringCan::bringToCustomLayer(plat::SpriteRenderer* sr, const std::string& layerName, int sortOrder) {
    ItemDefDrag_2::bringToCustomLayer(sr, layerName, sortOrder);
    waterWithTheCan();
}

void WateringCan::waterWithTheCan() {
    const plat::SpriteRenderer* can = gameObject().getComponent<plat::SpriteRenderer>();
    if (!can) {
        return;
    }
    int above = 1;
    for (plat::SpriteRenderer* sr : {water.get(), waterMask.get()}) {
        if (sr) {
            sr->setSortingLayerName(can->sortingLayerName());
            sr->setSortingOrder(can->sortingOrder() + above);
        }
        // Counted even for a missing renderer, so the offsets stay fixed: with the can at 10,
        // water gets 11 and the mask 12.
        ++above;
    }
}

} // namespace game::Part_3::_13_Reunion
