/*
 * Plays the raccoon's sad and happy states once RaccoonMover has finished. Initialize keeps the
 * skeleton and sprite hidden and subscribes to the mover; its callback runs StoppedMoving, which
 * shows the sad loop and lets the banana be placed. activateItemFunctionality then records the
 * banana, and from there a click finds the raccoon instead of playing the sad reaction.
 */
#include "locations/part1/garage/ItemRaccoon.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/kit/LocationSetSound.h"
#include "locations/part1/garage/GarageSounds.h"
#include "locations/part1/garage/RaccoonMover.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
constexpr const char* SAD = "sad";
constexpr const char* SAD_CLICK = "sad click";
constexpr const char* HAPPY = "happy";
} // namespace

void ItemRaccoon::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    isRacoonMoving = true;
    // The callbacks are handed to other objects, so they capture a handle and test it, in case
    // this raccoon is gone when they run.
    plat::Handle<ItemRaccoon> self(this);
    if (ItemDefDrag_2* b = banana.get()) {
        b->additionalConditionForPlacing.add([self] { return self && !self->isRacoonMoving; });
    }
    hasBanana = false;
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnded(e); });
        sk->gameObject().setActive(false);
    }
    if (plat::SpriteRenderer* r = sr()) {
        r->setEnabled(false);
    }
    if (RaccoonMover* m = mover.get()) {
        m->stoppedMovingCallback.add([self] {
            if (self) {
                self->StoppedMoving();
            }
        });
    }
}

void ItemRaccoon::loop(const char* clip) {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, clip, true);
    }
}

void ItemRaccoon::StoppedMoving() {
    isRacoonMoving = false;
    enableInteraction(true);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->gameObject().setActive(true);
    }
    loop(SAD);
}

void ItemRaccoon::activateItemFunctionality() {
    hasBanana = true;
    loop(HAPPY);
    gameObject().setActive(true);
    playLocationSetSound(location(), audioSource_.get(), &GarageSounds::racoonLoughSound);
}

void ItemRaccoon::clicked() {
    // With the banana given, the skeleton gives way to the still sprite before the base click
    // runs; without it, the base click is not reached and the item stays unfound.
    if (hasBanana) {
        if (plat::SkeletonAnimation* sk = skAnim.get()) {
            sk->gameObject().setActive(false);
        }
        if (plat::SpriteRenderer* r = sr()) {
            r->setEnabled(true);
        }
        ItemDefClick::clicked();
        return;
    }
    loop(SAD_CLICK);
    playLocationSetSound(location(), audioSource_.get(), &GarageSounds::racoonSadSound);
}

void ItemRaccoon::animEnded(const plat::TrackEntry& entry) {
    // The sad click clip is started as a loop, so this switch back to the sad loop is what ends
    // it.
    if (entry.animationName() == SAD_CLICK) {
        loop(SAD);
    }
}

} // namespace game
