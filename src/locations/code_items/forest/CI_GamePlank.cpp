/*
 * Moves the plank with the touch, then raises an event carrying the plank itself, so listeners see
 * the new position. init turns tilesCoordinates into tilesPos and has to run before anyone reads
 * that list.
 */
#include "locations/code_items/forest/CI_GamePlank.h"

#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_GamePlank::init(int plankIndex) {
    index = plankIndex;
    tilesPos.clear();
    for (const Pair& p : tilesCoordinates) {
        tilesPos.emplace_back(p.i, p.j);
    }
}

void CI_GamePlank::setToOriginPosition() {
    transform().setPosition(originPos());
}

void CI_GamePlank::raiseOrder(int delta) {
    for (auto& h : tileSprites) {
        if (plat::SpriteRenderer* sr = h.get()) {
            // Relative, so a later call with -delta restores the order, and the tiles keep their
            // order among themselves.
            sr->setSortingOrder(sr->sortingOrder() + delta);
        }
    }
}

void CI_GamePlank::followFinger(glm::vec3 p) {
    // The plank keeps its own z; only x and y come from the finger.
    const float z = transform().position().z;
    transform().setPosition({p.x, p.y + SHIFT_UP, z});
}

void CI_GamePlank::touchDown(glm::vec3 mouseWorldPos) {
    followFinger(mouseWorldPos);
    onPlankTouched.invoke(this);
}

void CI_GamePlank::dragged(glm::vec3 mouseWorldPos) {
    followFinger(mouseWorldPos);
    onPlankDragged.invoke(this);
}

void CI_GamePlank::touchUp(bool isDragged) {
    ItemInter::touchUp(isDragged);
    onPlankReleased.invoke(this);
}

void CI_GamePlank::enableInteraction(bool isEnabled) {
    for (plat::Collider2D* c : gameObject().getComponents<plat::Collider2D>()) {
        c->setEnabled(isEnabled);
    }
}

} // namespace game
