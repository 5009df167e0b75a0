/*
 * Slides the mirror along a horizontal line and judges by its local x whether it stands in the
 * light. Each drag step shows or hides the ray, the release leaves placing or sending back to the
 * base class, and a finished placement fires the callback ItemLastMoon listens to.
 */
#include "locations/part1/bedroom/ItemMirror.h"

#include "locations/part1/bedroom/ItemLastMoon.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemMirror::Initialize(Location* loc) {
    ItemDefDrag::Initialize(loc);
    showRay(false);
}

void ItemMirror::showRay(bool show) {
    plat::LineRenderer* ray = line.get();
    if (!ray) {
        return;
    }
    ray->gameObject().setActive(show);
    plat::GameObject* from = rayDestPoint.get();
    plat::GameObject* to = reflectionPoint.get();
    if (show && from && to) {
        ray->setPositions({from->transform().position(), to->transform().position()});
    }
}

void ItemMirror::lineToMirrorLayer() {
    plat::LineRenderer* ray = line.get();
    plat::SpriteRenderer* sr = srs();
    if (ray && sr) {
        ray->setSortingLayerName(sr->sortingLayerName());
        // One above the mirror, so the ray is drawn over it; repeated after touch down and
        // release, when the mirror's own layer may have changed.
        ray->setSortingOrder(sr->sortingOrder() + 1);
    }
}

void ItemMirror::touchDown() {
    ItemDefDrag::touchDown();
    lineToMirrorLayer();
}

void ItemMirror::dragged(glm::vec3 mouseWorldPos) {
    if (isPlaced()) {
        return;
    }
    // Read before the base class handles the drag, then written back, so only x follows the
    // pointer.
    const float y = transform().position().y;
    ItemDefDrag::dragged(mouseWorldPos);
    transform().setPosition({mouseWorldPos.x, y, 0.0f});
    showRay(isOverDestPlace());
}

bool ItemMirror::isOverDestPlace() {
    const float x = transform().localPosition().x;
    const ItemLastMoon* m = moon.get();
    // Both bounds are excluded: with -1 and 2, x = 0 counts but x = 2 does not.
    return x > leftLightPos && x < rightLightPos && m && m->isPlaced();
}

void ItemMirror::touchUp(bool isDragged) {
    if (isPlaced()) {
        return;
    }
    if (isOverDestPlace()) {
        destPosition = transform().localPosition(); // it stays where it is dropped
    }
    ItemDefDrag::touchUp(isDragged);
    if (!isPlaced()) {
        showRay(false); // sent back out of the light
    }
    lineToMirrorLayer();
}

void ItemMirror::actionFinished() {
    ItemDefDrag::actionFinished();
    mirrorPlacedCallback.invoke();
}

} // namespace game
