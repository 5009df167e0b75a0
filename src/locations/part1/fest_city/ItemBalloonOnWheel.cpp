/*
 * Straightens a balloon on pickup: after the base pickup, only its z angle is zeroed.
 */
#include "locations/part1/fest_city/ItemBalloonOnWheel.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemBalloonOnWheel::touchDown() {
    ItemDefDrag_2::touchDown();
    glm::vec3 e = transform().eulerAngles();
    e.z = 0.0f;
    transform().setEulerAngles(e);
}

} // namespace game
