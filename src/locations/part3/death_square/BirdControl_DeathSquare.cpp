/*
 * Makes a bird that flies back and forth clickable and lets it be caught once. Two click targets
 * share the work: after a leg, AnimationCompleted mirrors the bird and hands the interaction to
 * the target for its new direction. A click on either sets _collected and drops the feather, but
 * the bird stays until the next AnimationCompleted, which sees the flag, stops the animator and
 * hides it.
 */
#include "locations/part3/death_square/BirdControl_DeathSquare.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void BirdControl_DeathSquare::onStarted() {
    plat::Handle<BirdControl_DeathSquare> self(this);
    for (ItemDefClick* target : {_clickCatcher.get(), _clickCatcherFlipped.get()}) {
        if (!target) {
            continue;
        }
        plat::Handle<ItemDefClick> ref(target);
        target->actionFinishedCallback.add([self, ref] {
            if (self && ref) {
                self->RegisterClick(*ref);
            }
        });
    }
}

void BirdControl_DeathSquare::RegisterClick(ItemDefClick& target) {
    if (_collected) {
        return;
    }
    _collected = true;
    for (ItemDefClick* t : {_clickCatcher.get(), _clickCatcherFlipped.get()}) {
        if (t) {
            t->enableInteraction(false);
        }
    }
    ItemDefClick* feather = FF_Feather.get();
    if (!feather) {
        return;
    }
    const glm::vec3 at = target.transform().position();
    // Only x and y come from the clicked target; the feather keeps its own z.
    feather->transform().setPosition({at.x, at.y, feather->transform().position().z});
    // The feather falls facing the way the bird flew.
    if (auto* sr = feather->gameObject().getComponent<plat::SpriteRenderer>()) {
        sr->setFlipX(target.transform().lossyScale().x < 0.0f);
    }
    feather->gameObject().setActive(true);
    feather->enableInteraction(true);
}

void BirdControl_DeathSquare::AnimationCompleted() {
    plat::SkeletonAnimation* bird = _bird.get();
    if (_collected) {
        if (plat::Animator* a = _animator.get()) {
            a->setEnabled(false);
        }
        if (bird) {
            bird->gameObject().setActive(false);
        }
    }
    plat::Log::line("Complete");
    if (!bird) {
        return;
    }
    glm::vec3 s = bird->transform().localScale();
    // Read before the sign is turned: when x goes from 1 to -1, wasFlipped is false, and so the
    // flipped target is the one enabled for the way back.
    const bool wasFlipped = s.x < 0.0f;
    s.x = -s.x;
    bird->transform().setLocalScale(s);
    if (_collected) {
        return;
    }
    if (ItemDefClick* t = _clickCatcher.get()) {
        t->enableInteraction(wasFlipped);
    }
    if (ItemDefClick* t = _clickCatcherFlipped.get()) {
        t->enableInteraction(!wasFlipped);
    }
}

} // namespace game
