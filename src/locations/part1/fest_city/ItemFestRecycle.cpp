/*
 * Plays the bin in two ordered steps guarded by isOpened: a swipe up opens it and frees the
 * balloon, and only then does a double click tip it and show the donut. Both finds stay inactive
 * until their step.
 */
#include "locations/part1/fest_city/ItemFestRecycle.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemFestRecycle::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    enableInteraction(true);
    if (ItemInter* b = yellowBalloon.get()) {
        b->gameObject().setActive(false);
    }
    if (ItemDefClick* d = donut.get()) {
        d->gameObject().setActive(false);
    }
    isOpened = false;
}

void ItemFestRecycle::swiped(SwipeDirection dir) {
    if (dir != SwipeDirection::up || isOpened) {
        return;
    }
    if (ItemInter* balloon = yellowBalloon.get()) {
        plat::GameObject& go = balloon->gameObject();
        go.setActive(true);
        // The balloon cannot be used while it rises; the tween's completion turns it on.
        balloon->enableInteraction(false);
        // The placed height is the goal: the balloon is put at balloonInitPos and rises back to
        // lp.y.
        const glm::vec3 lp = go.transform().localPosition();
        go.transform().setLocalPosition({lp.x, balloonInitPos, 0.0f});
        plat::Handle<ItemInter> b(balloon);
        engine().tweens().moveLocalY(go, lp.y, BALLOON_RISE_DURATION).onComplete([b] {
            if (ItemInter* risen = b.get()) {
                risen->enableInteraction(true);
            }
        });
    }
    if (plat::GameObject* c = cap.get()) {
        // The position is set first because capDestPos is in the space of the cap's old parent.
        // Under the bin's parent, the cap does not turn when doubleClicked tips the bin.
        c->transform().setLocalPosition({capDestPos, 0.0f});
        c->transform().setParent(transform().parent(), true);
    }
    isOpened = true;
    SoundManager::shared().PlaySound(audioSource_.get(), metalCapSound, false, 0.0f);
}

void ItemFestRecycle::doubleClicked() {
    if (!isOpened) {
        return;
    }
    enableInteraction(false);
    if (ItemDefClick* d = donut.get()) {
        d->gameObject().setActive(true);
    }
    transform().setEulerAngles({0.0f, 0.0f, destRotation});
    SoundManager::shared().PlaySound(audioSource_.get(), metalCapSound, false, 0.0f);
}

} // namespace game
