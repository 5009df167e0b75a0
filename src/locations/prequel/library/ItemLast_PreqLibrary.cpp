/*
 * Runs the last step of the library: activate() sends the parrot away and frees the key, and
 * bookClicked() reports the location as completed. Until then a click on the parrot plays a short
 * clip, and the reaction set in Initialize returns it to idle.
 */
#include "locations/prequel/library/ItemLast_PreqLibrary.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemLast_PreqLibrary::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    audio_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* p = parrot.get()) {
        p->setAnimation(0, IDLE, true);
        // Only the click clip leads back to idle; without the name check a report from the looping
        // fly clip would stop the flight.
        clips_.onEvery(*p, [this](const plat::TrackEntry& e) {
            if (e.animationName() == CLICK && parrot) {
                parrot->setAnimation(0, IDLE, true);
            }
        });
    }
}

void ItemLast_PreqLibrary::parrotClicked() {
    SoundManager::shared().PlaySound(audio_.get(), parrotClickSound, false, 0.0f);
    if (plat::SkeletonAnimation* p = parrot.get()) {
        p->setAnimation(0, CLICK, false);
    }
}

void ItemLast_PreqLibrary::activate() {
    plat::SkeletonAnimation* p = parrot.get();
    if (p) {
        p->setTimeScale(2.0f);
        p->setAnimation(0, FLY, true);
        SoundManager::shared().PlaySound(audio_.get(), parrotClickSound, false, 0.0f);
        plat::GameObject& go = p->gameObject();
        plat::Handle<plat::GameObject> ref(&go);
        // With the speed-based setting 1.5 is units per second, so the 10 units take about 6.7 s.
        engine()
            .tweens()
            .moveX(go, go.transform().position().x - 10.0f, 1.5f)
            .setSpeedBased(true)
            .setEase(plat::Ease::Linear)
            .onComplete([ref] {
                if (ref) {
                    ref->setActive(false);
                }
            });
        if (ClickCatcher* c = go.getComponent<ClickCatcher>()) {
            c->enableInteraction(false);
        }
    }
    if (ItemDefDrag_2* k = key.get()) {
        k->enableInteraction(true);
    }
}

void ItemLast_PreqLibrary::bookClicked() {
    // Completion is reported once; later clicks end here.
    if (ended_) {
        return;
    }
    ended_ = true;
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
