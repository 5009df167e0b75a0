/*
 * Runs one bottle's pour: a drop in the target area pins it at pourPos and fires
 * OnBottlePlacedToPour, while pourWater flattens the water, then sends the bottle back with its
 * interaction off. The scale saved in Initialize lets reset refill the bottle and make it usable
 * again. Both streams take their tint from the water sprite.
 */
#include "locations/prequel/laboratory/MixingBottle.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

plat::Color MixingBottle::color() const {
    const plat::SpriteRenderer* w = water.get();
    return w ? w->color() : plat::Color::white();
}

void MixingBottle::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    showStream(false);
    for (plat::SpriteRenderer* s : {tubeStream.get(), waterStream.get()}) {
        if (s) {
            s->setColor(color());
        }
    }
    if (plat::SpriteRenderer* w = water.get()) {
        // Saved before any pour: pourWater takes the y scale to 0, and reset has only this copy to
        // refill from.
        waterOriginScale_ = glm::vec2(w->transform().localScale());
    }
}

void MixingBottle::touchUpInsideDestArea(plat::Transform*) {
    // It stays over the flask to pour; the pour, not the drop, ends its part.
    transform().setLocalPosition({pourPos, 0.0f});
    OnBottlePlacedToPour.invoke(this);
}

void MixingBottle::showStream(bool show) {
    if (plat::GameObject* t = tube.get()) {
        t->setActive(show);
    }
    for (plat::SpriteRenderer* s : {tubeStream.get(), waterStream.get()}) {
        if (s) {
            s->gameObject().setActive(show);
        }
    }
}

void MixingBottle::pourWater(float duration) {
    enableInteraction(false);
    showStream(true);
    plat::SpriteRenderer* w = water.get();
    if (!w) {
        return;
    }
    // Looked up again when the tween ends, so a bottle gone by then is skipped.
    plat::Handle<MixingBottle> self(this);
    engine().tweens().scaleY(w->gameObject(), 0.0f, duration).setEase(plat::Ease::Linear).onComplete([self] {
        if (MixingBottle* b = self.get()) {
            b->showStream(false);
            b->touchUpOutsideDestPlace(); // back to its place, empty
            b->enableInteraction(false);
        }
    });
}

void MixingBottle::reset() {
    if (plat::SpriteRenderer* w = water.get()) {
        // Only x and y were saved, so z is read from the water as it stands.
        glm::vec3 s = w->transform().localScale();
        w->transform().setLocalScale({waterOriginScale_, s.z});
    }
    enableInteraction(true);
}

} // namespace game
