/*
 * Moves a star to the pointer, held inside the bounds of its border collider.
 */
#include "locations/part3/going_home/StarMovement_GoingHome.h"

#include "locations/part3/going_home/StarSky.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace game {

void StarMovement_GoingHome::dragged(glm::vec3 mouseWorldPos) {
    glm::vec2 p(mouseWorldPos);
    if (const plat::Collider2D* border = _boarder.get()) {
        const plat::Bounds b = border->bounds();
        // With a border from -2 to 2 on both axes, a pointer at (5, 1) puts the star at (2, 1).
        p = StarSky::clamp(p, {glm::vec2(b.min()), glm::vec2(b.max())});
    }
    transform().setPosition({p.x, p.y, DRAG_Z});
    // Fired after the move, so listeners read the new position.
    Dragging.invoke();
}

} // namespace game
