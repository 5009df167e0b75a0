/*
 * Ties the dragged lamp's position to the opacity of the darkness. A touch sets isTouched and
 * lights the lamp; each frame after that updateDarkness recomputes the alpha, until the lamp is
 * placed or has moved back after a miss.
 */
#include "locations/code_items/forest/CI_LampForest.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

void CI_LampForest::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    updateLights(false);
    plat::Handle<CI_LampForest> self(this);
    onMovedBackAfterOutsidePlaced.add([self] {
        if (self) {
            // Cleared only once the lamp is back, so the darkness follows it on the way.
            self->isTouched = false;
        }
    });
}

void CI_LampForest::updateLights(bool isOn) {
    const plat::SpriteRenderer* own = srs();
    for (auto [h, show] : {std::pair{&lightOff, !isOn}, std::pair{&lightOn, isOn}}) {
        if (plat::SpriteRenderer* sr = h->get()) {
            sr->gameObject().setActive(show);
            if (own) {
                sr->setSortingLayerName(own->sortingLayerName());
            }
        }
    }
}

void CI_LampForest::touchDown() {
    ItemDefDrag_2::touchDown();
    if (isPlaced()) {
        return;
    }
    isTouched = true;
    updateLights(true);
}

void CI_LampForest::onFrame() {
    if (isTouched) {
        updateDarkness();
    }
}

void CI_LampForest::updateDarkness() {
    plat::GameObject* centre = darkFadePoint.get();
    plat::SpriteRenderer* dark = boxDarkness.get();
    // fadeOutRadius is a divisor below, so zero must not get through.
    if (!centre || !dark || fadeOutRadius <= 0.0f) {
        return;
    }
    const glm::vec2 m(centre->transform().position());
    const glm::vec2 a(transform().position());
    const glm::vec2 d = a - m;
    const float len = glm::length(d);
    // At the exact centre there is no direction to normalise, so a fixed one, towards negative x,
    // stands in.
    const glm::vec2 dir = len > 0.0f ? d / len : glm::vec2(-1.0f, 0.0f);
    const glm::vec2 p = m + fadeOutRadius * dir;
    if (plat::GameObject* marker = pointOnRadius.get()) {
        marker->transform().setPosition({p, 0.0f});
    }
    plat::Color c = dark->color();
    // With radius 2, a lamp 3 from the centre is 1 from p, which gives alpha 0.5. At 4 or farther
    // it is 1.
    c.a = std::clamp(glm::length(a - p) / fadeOutRadius, 0.0f, 1.0f);
    dark->setColor(c);
}

void CI_LampForest::touchUpInsideDestArea(plat::Transform* targetTr) {
    ItemDefDrag_2::touchUpInsideDestArea(targetTr);
    isTouched = false;
    // The placed lamp leaves the drag layer; its lit glow goes with it so the board covers both.
    updateLights(true);
    if (plat::SpriteRenderer* dark = boxDarkness.get()) {
        dark->gameObject().setActive(false);
    }
}

void CI_LampForest::touchUpOutsideDestPlace() {
    ItemDefDrag_2::touchUpOutsideDestPlace();
    // isTouched stays set here; the moved-back callback from Initialize clears it.
    updateDarkness();
    updateLights(false);
}

} // namespace game
