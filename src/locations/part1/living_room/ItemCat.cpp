/*
 * Animates the cat as asleep, annoyed by a click, or walking off. clicked is ignored while isBusy
 * is set; the skeleton's start event sets that flag and the clip reaction clears it. moveAway,
 * called by ItemBoyInTV, stops the current sound and starts walkOff, which purrs, walks and
 * finally switches the object off.
 */
#include "locations/part1/living_room/ItemCat.h"

#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "locations/part1/living_room/LocLivingRoom.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kPurrBeforeWalk = 1.2f;
constexpr float kWalkDuration = 5.0f;
constexpr float kWalkScreens = 0.7f; // of the view's width
} // namespace

void ItemCat::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource = gameObject().getComponent<plat::AudioSource>();
    sounds_ = livingRoomSoundsOf(loc);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, SLEEP, true);
    clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
        isBusy = false;
        // Going back to sleep starts another clip, which sets isBusy again, so the cat ignores
        // clicks until the next reaction.
        if (e.animationName() == WRONG && skAnim) {
            skAnim->setAnimation(0, SLEEP, true);
        }
    });
    // Keeps a second start listener from being added if Initialize runs again.
    if (isStartWatched_) {
        return;
    }
    isStartWatched_ = true;
    plat::Handle<ItemCat> self(this);
    sk->onStart.add([self](plat::TrackEntry&) {
        if (ItemCat* c = self.get()) {
            c->isBusy = true;
        }
    });
}

void ItemCat::clicked() {
    if (isBusy) {
        return;
    }
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, WRONG, false);
    }
    if (sounds_) {
        SoundManager::shared().PlaySound(audioSource.get(), sounds_->catMeows.clip, false, 0.0f);
    }
}

void ItemCat::moveAway() {
    if (auto* source = audioSource.get()) {
        source->stop();
    }
    startRoutine(walkOff());
}

plat::Routine ItemCat::walkOff() {
    if (sounds_) {
        SoundManager::shared().PlaySound(audioSource.get(), sounds_->catPurrs.clip, true, 0.0f);
    }
    co_await plat::WaitForSeconds{kPurrBeforeWalk};
    enableInteraction(false);
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, WALK, true);
    }
    float width = 0.0f;
    if (GameManager* gm = GameManager::shared()) {
        if (plat::Camera* cam = gm->mainCamera.get()) {
            // orthographicSize is half the view's height: size 5 and aspect 1.6 give a width of
            // 16, so the cat covers 0.7 * 16 = 11.2 units in 5 s. With no camera the width stays 0
            // and adds no distance, yet the cat is still hidden when the move completes.
            width = 2.0f * cam->orthographicSize() * cam->aspect();
        }
    }
    plat::Handle<plat::GameObject> self(gameObject());
    engine()
        .tweens()
        .moveX(gameObject(), transform().localPosition().x + kWalkScreens * width, kWalkDuration)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (plat::GameObject* go = self.get()) {
                go->setActive(false);
            }
        });
}

} // namespace game
