/*
 * Plays a button's refill: touches go off, a bar climbs, and touches return when it arrives. Lock
 * breaks this off and leaves them off. Whether a press counts is decided by BattleRules, not here.
 */
#include "locations/part3/battle/HitButtonForBattle.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void HitButtonForBattle::onStarted() {
    ClickCatcher::onStarted();
    if (plat::GameObject* bar = progressMask.get()) {
        bar->setActive(false);
    }
}

void HitButtonForBattle::DisableInteractionAndStartProgress(float seconds) {
    enableInteraction(false);
    plat::GameObject* bar = progressMask.get();
    if (!bar) {
        return;
    }
    auto& tweens = engine().tweens();
    tweens.killTweensOf(*bar);
    // The last refill left the bar at its upper end.
    bar->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    bar->setActive(true);
    plat::Handle<HitButtonForBattle> self(this);
    // InQuad starts slowly: at half the time the bar has covered a quarter of the way.
    tweens.moveLocalY(*bar, progressUpperPos, seconds).setEase(plat::Ease::InQuad).onComplete([self] {
        if (!self) {
            return;
        }
        self->enableInteraction(true);
        if (plat::GameObject* b = self->progressMask.get()) {
            b->setActive(false);
        }
    });
}

void HitButtonForBattle::Lock() {
    if (plat::GameObject* bar = progressMask.get()) {
        // Stopped first, because the refill's completion would enable the button again.
        engine().tweens().killTweensOf(*bar);
        bar->setActive(false);
    }
    enableInteraction(false);
}

bool HitButtonForBattle::isRefilling() const {
    plat::GameObject* bar = progressMask.get();
    return bar && bar->activeSelf();
}

} // namespace game
