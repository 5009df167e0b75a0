/*
 * Answers each finished swipe by sending the pig back to its starting place and showing the next
 * cracked sprite, with _swipeIndex as the count of sprites used. Once they run out, the pig is
 * hidden and the coins' parent is switched on.
 */
#include "locations/part3/mercado/PigMoneyControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void PigMoneyControl::onStarted() {
    ItemMovedAfterSwiped* pig = _pig.get();
    if (!pig) {
        return;
    }
    _pigSpriteRenderer = pig->gameObject().getComponent<plat::SpriteRenderer>();
    // Taken before the first swipe moves the pig, since every spring back ends at this point.
    _initialPigLocalPos = pig->transform().localPosition();
    pig->disableInteractionAtFinish = false; // knocked again and again
    plat::Handle<PigMoneyControl> self(this);
    pig->actionFinishedCallback.add([self] {
        if (self) {
            self->RegisterPigSwipeComplete();
        }
    });
}

void PigMoneyControl::RegisterPigSwipeComplete() {
    plat::Log::line("Pig");
    ItemMovedAfterSwiped* pig = _pig.get();
    if (!pig) {
        return;
    }
    engine()
        .tweens()
        .moveLocal(pig->gameObject(), _initialPigLocalPos, SPRING_BACK)
        .setEase(plat::Ease::Linear);
    // With three cracked sprites, swipes one to three show sprites 0, 1 and 2, and the fourth
    // breaks the pig; with none, the first swipe does.
    if (_swipeIndex < static_cast<int>(_pigSprites.size())) {
        SoundManager::PlaySound(_pigSwipe, 1.0f);
        if (plat::SpriteRenderer* sr = _pigSpriteRenderer.get()) {
            sr->setSprite(_pigSprites[static_cast<std::size_t>(_swipeIndex)]);
        }
        ++_swipeIndex;
    } else {
        SoundManager::PlaySound(_pigCrash, 1.0f);
        pig->gameObject().setActive(false);
        if (plat::GameObject* coins = FF_CoinsParent.get()) {
            coins->setActive(true);
        }
    }
    pig->enableInteraction(true);
}

} // namespace game
