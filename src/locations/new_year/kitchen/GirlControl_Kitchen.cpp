/*
 * Plays the girl's one-shot clips and returns her to a looping idle, which depends on whether the
 * list has been handed out. A click and EnableFruitList() both go through playOnce(), whose end
 * reaction calls SetIdleAnimation().
 */
#include "locations/new_year/kitchen/GirlControl_Kitchen.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

const char* GirlControl_Kitchen::nameOf(GirlAnimNames n) {
    switch (n) {
    case GirlAnimNames::click:
        return "click";
    case GirlAnimNames::idle:
        return "idle";
    case GirlAnimNames::take_list:
        return "take_list";
    case GirlAnimNames::take_list_idle:
        return "take_list_idle";
    }
    return "idle";
}

void GirlControl_Kitchen::onStarted() {
    plat::Handle<GirlControl_Kitchen> self(this);
    if (ItemDefClick* girl = _girlClickCatcher.get()) {
        girl->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterOnGirlClicked();
            }
        });
    }
}

void GirlControl_Kitchen::playOnce(GirlAnimNames clip) {
    plat::SkeletonAnimation* sk = _girl.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, nameOf(clip), false);
    // The idle is chosen when the reaction runs, so a flag changed during the clip counts.
    clips_.once(*sk, nameOf(clip), [this] { SetIdleAnimation(); });
}

void GirlControl_Kitchen::RegisterOnGirlClicked() {
    playOnce(GirlAnimNames::click);
}

void GirlControl_Kitchen::SetIdleAnimation() {
    if (plat::SkeletonAnimation* sk = _girl.get()) {
        sk->setAnimation(0, nameOf(_enabled ? GirlAnimNames::take_list_idle : GirlAnimNames::idle), true);
    }
}

void GirlControl_Kitchen::EnableFruitList() {
    // Her clicks are shut off first, so that a click clip cannot replace take_list on the same
    // track.
    if (ItemDefClick* girl = _girlClickCatcher.get()) {
        girl->enableInteraction(false);
    }
    if (ItemDefClick* list = _fruitListCatcher.get()) {
        list->enableInteraction(true);
    }
    playOnce(GirlAnimNames::take_list);
    // From here on the idle is take_list_idle, so she does not fall back to the pose without the
    // list.
    _enabled = true;
}

} // namespace game
