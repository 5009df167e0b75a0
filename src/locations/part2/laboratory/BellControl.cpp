/*
 * Ties the scissors' cutting events to the grass and the bell. A cut's start fades the patch at
 * index_, advances the index and sweeps the scissors from startPos to endPos; its end stops the
 * sweep. The same canCut test admits further cuts and, negated, frees the bell.
 */
#include "locations/part2/laboratory/BellControl.h"

#include "interaction/anim/Fade.h"
#include "locations/part2/laboratory/ItemScissors.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BellControl::onStarted() {
    ItemScissors* s = scissors.get();
    if (!s) {
        return;
    }
    plat::Handle<BellControl> self(this);
    s->onAnimStared.add([self] {
        if (self) {
            self->animStarted();
        }
    });
    s->onAnimFinished.add([self] {
        if (self) {
            self->animEnded();
        }
    });
    // With 3 patches, canCut holds at index 0 and 1 and fails at 2: two cuts are accepted.
    s->additionalConditionForPlacing.add([self] { return self && self->canCut(); });
}

void BellControl::animStarted() {
    if (index_ < static_cast<int>(grasses.size())) {
        if (plat::SpriteRenderer* grass = grasses[static_cast<std::size_t>(index_)].get()) {
            fade(*grass, 0.0f, dur);
        }
    }
    ++index_;
    ItemScissors* s = scissors.get();
    plat::GameObject* from = startPos.get();
    plat::GameObject* to = endPos.get();
    if (!s || !from || !to) {
        return;
    }
    s->transform().setPosition(from->transform().position());
    engine().tweens().move(s->gameObject(), to->transform().position(), dur).setEase(plat::Ease::Linear);
}

void BellControl::animEnded() {
    if (ItemScissors* s = scissors.get()) {
        // The sweep lasts dur, the cut as long as its particles; a longer sweep would keep pulling
        // the released scissors.
        engine().tweens().killTweensOf(s->gameObject());
    }
    if (ItemDefDrag_2* b = bell.get()) {
        b->enableInteraction(!canCut());
    }
}

} // namespace game
