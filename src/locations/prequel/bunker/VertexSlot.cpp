/*
 * Holds one chip at most and passes clicks on to whoever listens to OnClicked, without judging
 * them. Pinning records the chip at once and then slides it in, with the slot deaf to clicks until
 * it arrives.
 */
#include "locations/prequel/bunker/VertexSlot.h"

#include "locations/prequel/bunker/VertexChip.h"
#include "locations/prequel/bunker/VertexGame.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void VertexSlot::clicked() {
    ItemInter::clicked();
    OnClicked.invoke(this);
}

void VertexSlot::select() {
    isSelected_ = true;
    const glm::vec2 s = originScale() * selectScaleFactor;
    transform().setLocalScale({s.x, s.y, 0.0f});
}

void VertexSlot::deselect() {
    isSelected_ = false;
    transform().setLocalScale({originScale().x, originScale().y, 0.0f});
}

void VertexSlot::pinChip(VertexChip& c) {
    // Replaces the handle without looking at it, so the slot should be emptied first.
    chip = &c;
    plat::GameObject& go = c.gameObject();
    go.transform().setParent(&transform(), true);
    enableInteraction(false);
    auto& tw = engine().tweens();
    tw.killTweensOf(go); // a move still under way ends here instead
    plat::Handle<VertexSlot> self(this);
    tw.moveLocal(go, glm::vec3(0.0f), PIN_TIME).setEase(plat::Ease::OutCirc).onComplete([self] {
        if (!self) {
            return;
        }
        // The last move solves the board before its slide ends; without this test the finished
        // slot would take clicks again.
        const VertexGame* g = self->game.get();
        if (!g || !g->isSolved()) {
            self->enableInteraction(true);
        }
    });
}

// Clears the link only: the chip keeps its parent and position until another slot pins it.
VertexChip* VertexSlot::unpinChip() {
    VertexChip* c = chip.get();
    chip.reset();
    return c;
}

} // namespace game
