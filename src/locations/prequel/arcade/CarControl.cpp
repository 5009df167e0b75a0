/*
 * Runs the car's repeated visits as one endless routine. drive() brings the car in, waits for a
 * swipe, offers the load of the current state and takes the car away again. The events only set
 * flags or handle the hamster, and the routine reads those flags at its own waiting points.
 */
#include "locations/prequel/arcade/CarControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

ItemInter* CarControl::carInter() const {
    plat::SkeletonAnimation* car = carAnim.get();
    return car ? car->gameObject().getComponent<ItemInter>() : nullptr;
}

void CarControl::onStarted() {
    audio_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* car = carAnim.get()) {
        car->transform().setLocalPosition(glm::vec3(startPos, 0.0f));
    }
    if (ItemDefClick* h = hamster.get()) {
        h->gameObject().setActive(false);
    }
    // The fruits keep these callbacks, so they hold a checked handle instead of a bare pointer to
    // this component.
    plat::Handle<CarControl> self(this);
    for (auto& f : fruits) {
        if (ItemDefDrag_2* fruit = f.get()) {
            fruit->onTouchedDown.add([self] {
                if (self) {
                    self->isFruitTouched = true;
                }
            });
            fruit->onTouchedUp.add([self] {
                if (self) {
                    self->isFruitTouched = false;
                }
            });
        }
    }
    if (plat::SkeletonAnimation* h = hamsterAnim.get()) {
        h->setAnimation(0, HAMSTER_IDLE, true);
        // The attachment name has to be saved before the slot is emptied, as carrotPlaced() puts
        // it back later.
        carrotAttachment_ = h->attachment(CARROT_SLOT);
        h->setAttachment(CARROT_SLOT, "");
    }
    startRoutine(drive());
}

// One round takes at least 1.5 + 3 + 1.5 + 3 = 9 s, plus the time until the swipe.
plat::Routine CarControl::drive() {
    auto& tw = engine().tweens();
    while (true) {
        plat::SkeletonAnimation* car = carAnim.get();
        if (!car) {
            co_return;
        }
        // Checked only between rounds, so a car that has just given up its last item still drives
        // out before it is hidden.
        if (isCarrotPlaced && isAppleCollected) {
            car->gameObject().setActive(false);
            co_return;
        }
        car->transform().setLocalPosition(glm::vec3(startPos, 0.0f));
        car->setAnimation(0, DRIVE, true);
        co_await tw.moveLocal(car->gameObject(), glm::vec3(targetPos, 0.0f), DRIVE_DUR)
            .setEase(plat::Ease::Linear);

        SoundManager::shared().PlaySound(audio_.get(), carSound, false, 0.0f);
        car->setAnimation(0, STOP, true);
        if (ItemInter* swipe = carInter()) {
            swipe->enableInteraction(true);
        }
        // Cleared after the last visit's swipe and before waiting for a new one; otherwise the
        // load would be uncovered at once.
        isFoodRevealedOnCar = false;
        co_await plat::WaitUntil{[this] { return isFoodRevealedOnCar; }};

        if (ItemInter* swipe = carInter()) {
            swipe->enableInteraction(false);
        }
        const auto i = static_cast<std::size_t>(stateIndex);
        car->setAnimation(0, IDLE_FRUITS_STATE[i], true);
        if (ItemDefClick* a = apple.get()) {
            a->enableInteraction(stateIndex == 0 && !isAppleCollected);
        }
        // In state 0 the handle is empty and the apple above is the load. A fruit already placed
        // is not enabled again.
        ItemDefDrag_2* fruit = i < fruits.size() ? fruits[i].get() : nullptr;
        if (fruit && !fruit->isPlaced()) {
            fruit->enableInteraction(true);
        }
        co_await plat::WaitForSeconds{CAR_INSIDE_DUR};
        // Follows the timed wait, so a fruit gripped at 2.9 s holds the car until it is released.
        co_await plat::WaitWhile{[this] { return isFruitTouched; }};

        if (fruit) {
            fruit->enableInteraction(false);
        }
        if (ItemDefClick* a = apple.get()) {
            a->enableInteraction(false);
        }
        // Wraps after the fourth state: 0, 1, 2, 3, then 0 again.
        stateIndex = (stateIndex + 1) % static_cast<int>(IDLE_FRUITS_STATE.size());
        car->setAnimation(0, DRIVE, true);
        co_await tw.moveLocal(car->gameObject(), glm::vec3(startPos, 0.0f), DRIVE_DUR)
            .setEase(plat::Ease::Linear);
        co_await plat::WaitForSeconds{CAR_OUTSIDE_DUR};
    }
}

void CarControl::carrotPlaced() {
    isCarrotPlaced = true;
    SoundManager::shared().PlaySound(audio_.get(), hamsterSound, false, 0.0f);
    if (plat::SkeletonAnimation* h = hamsterAnim.get()) {
        h->setAnimation(0, HAMSTER_IDLE, true);
        h->setAttachment(CARROT_SLOT, carrotAttachment_);
    }
    if (ItemDefClick* h = hamster.get()) {
        h->gameObject().setActive(true);
        if (auto* sr = h->gameObject().getComponent<plat::SpriteRenderer>()) {
            sr->setEnabled(false); // the hamster's skeleton is what is seen
        }
    }
}

} // namespace game
