/*
 * Counts finished swipes in _swipeIndex, which picks both the girl's clip and the hat sprite to
 * show. When the index has reached the number of hat states, the next swipe closes the detector
 * and slides the yarn out instead.
 */
#include "locations/new_year/store/GirlThreadControl.h"

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

// The strings must match the clip names in the skeleton. The return after the switch covers values
// outside the enum.
const char* GirlThreadControl::nameOf(GirlAnimNames n) {
    switch (n) {
    case GirlAnimNames::animation2:
        return "animation2";
    case GirlAnimNames::animation3:
        return "animation3";
    case GirlAnimNames::animation4:
        return "animation4";
    case GirlAnimNames::animation5:
        return "animation5";
    }
    return "animation2";
}

void GirlThreadControl::onStarted() {
    plat::Handle<GirlThreadControl> self(this);
    if (ItemDefSwipe_2* d = _swipeDetector.get()) {
        d->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterHatSwipe();
            }
        });
    }
}

// With three hat states, swipes one to three play animation3, animation4 and animation5 and show
// states 0, 1 and 2; the fourth plays animation2 and releases the yarn.
void GirlThreadControl::RegisterHatSwipe() {
    if (plat::SkeletonAnimation* girl = _girl.get()) {
        using N = GirlAnimNames;
        const N clip = _swipeIndex == 0   ? N::animation3
                       : _swipeIndex == 1 ? N::animation4
                       : _swipeIndex == 2 ? N::animation5
                                          : N::animation2;
        girl->setAnimation(0, nameOf(clip), true);
    }
    // Done before the branch below, so the last hat state is hidden on the final swipe too.
    if (plat::SpriteRenderer* shown = _currentState.get()) {
        shown->gameObject().setActive(false);
    }
    // This branch returns without raising the index, so the lookup in _hatStates further down
    // stays in range.
    if (_swipeIndex == static_cast<int>(_hatStates.size())) {
        if (ItemDefSwipe_2* d = _swipeDetector.get()) {
            d->disableInteractionAtFinish = true;
            d->enableInteraction(false); // this swipe was its last
        }
        ItemDefClick* yarn = FF_YamBell.get();
        if (!yarn) {
            return;
        }
        yarn->gameObject().setActive(true);
        plat::Handle<ItemDefClick> ref(yarn);
        engine()
            .tweens()
            .moveLocal(yarn->gameObject(), {_targetPos, 0.0f}, 0.3f)
            .setEase(plat::Ease::Linear)
            .onComplete([ref] {
                // The yarn takes clicks only after its 0.3 second slide has ended.
                if (ref) {
                    ref->enableInteraction(true);
                }
            });
        return;
    }
    if (plat::SpriteRenderer* state = _hatStates[static_cast<std::size_t>(_swipeIndex)].get()) {
        state->gameObject().setActive(true);
        _currentState = state;
    }
    ++_swipeIndex;
}

} // namespace game
