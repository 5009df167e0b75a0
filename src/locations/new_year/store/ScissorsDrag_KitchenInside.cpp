/*
 * Plays the snip when the scissors are dropped on a ribbon's place, then reports the place's index
 * and lets the base class finish the decoy drop.
 */
#include "locations/new_year/store/ScissorsDrag_KitchenInside.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

bool ScissorsDrag_KitchenInside::canPlaceInDestArea(plat::Transform*& targetTr) {
    const bool placed = ItemDragReusable::canPlaceInDestArea(targetTr);
    // An inactive place overrides the base result, even when that was true.
    if (plat::Transform* place = lastInside(); place && !place->gameObject().activeInHierarchy()) {
        plat::Log::line("Cant " + place->gameObject().name());
        return false;
    }
    return placed;
}

void ScissorsDrag_KitchenInside::placedAsDecoy() {
    plat::Transform* place = lastInside();
    if (!place) {
        ItemDragReusable::placedAsDecoy();
        return;
    }
    snipping_ = true;
    enableInteraction(false); // one snip at a time
    transform().setPosition(place->position());
    plat::Handle<ScissorsDrag_KitchenInside> self(this);
    // Read now and kept by value, so the report names the place of this drop.
    const int index = lastInsideIndex();
    auto after = [self, index] {
        if (!self) {
            return;
        }
        self->snipping_ = false;
        // Listeners run before dragging is enabled again, so the ribbon is already cut when the
        // next drag can begin.
        self->OnScissorsPlaced.invoke(index);
        self->enableInteraction(true);
        self->ItemDragReusable::placedAsDecoy();
    };
    plat::GameObject* blade = scissor_1.get();
    if (!blade) {
        after();
        return;
    }
    // One loop turns the blade and the yoyo loop turns it back, so 2 x 0.35 = 0.7 seconds pass
    // before after() runs.
    engine()
        .tweens()
        .rotate(*blade, {0.0f, 0.0f, 20.0f}, 0.35f)
        .setEase(plat::Ease::Linear)
        .setLoops(2, plat::LoopType::Yoyo)
        .onComplete(after);
}

void ScissorsDrag_KitchenInside::ChangeTransform(plat::Transform& tr) {
    plat::Log::line("NAME___" + tr.gameObject().name());
    if (plat::Transform* place = lastInside()) {
        transform().setPosition(place->position());
    }
}

} // namespace game
