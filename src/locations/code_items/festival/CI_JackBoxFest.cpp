/*
 * Plays the box's animations and sounds and locks clicks while it springs. Initialize finds the
 * components and subscribes to the skeleton's start and complete events; clicked sets an
 * animation, whose start switches interaction off through animStarted. Its completion brings
 * animEnded, which switches interaction on and loops IDLE.
 */
#include "locations/code_items/festival/CI_JackBoxFest.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_JackBoxFest::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    skAnim_ = gameObject().getComponent<plat::SkeletonAnimation>();
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    plat::SkeletonAnimation* sk = skAnim_.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, CLOSED, true);
    plat::Handle<CI_JackBoxFest> self(this);
    started_.set(sk, &plat::SkeletonAnimation::onStart, [self](plat::TrackEntry& e) {
        if (self) {
            self->animStarted(e);
        }
    });
    ended_.set(sk, &plat::SkeletonAnimation::onComplete, [self](plat::TrackEntry& e) {
        if (self) {
            self->animEnded(e);
        }
    });
}

// Tells the one-shot animations from the CLOSED and IDLE loops. Both handlers rely on it: a new
// one-shot name must be added here, or clicks stay enabled during it and IDLE doesn't follow.
bool CI_JackBoxFest::springs(const plat::TrackEntry& entry) {
    return entry.animationName() == OPEN || entry.animationName() == CLICKED;
}

void CI_JackBoxFest::clicked() {
    ItemInter::clicked();
    plat::SkeletonAnimation* sk = skAnim_.get();
    // The flag is cleared and the sounds are played even without a skeleton; only the animation
    // depends on it.
    if (isFirstClick) {
        isFirstClick = false;
        if (sk) {
            sk->setAnimation(0, OPEN, false);
        }
        SoundManager::PlaySound(scarySound, 1.0f);
        SoundManager::shared().PlaySound(audioSource_.get(), madLoughSound, false, LAUGH_DELAY);
        return;
    }
    if (sk) {
        sk->setAnimation(0, CLICKED, false);
    }
    SoundManager::PlaySound(madLoughSound, 1.0f);
}

void CI_JackBoxFest::animStarted(plat::TrackEntry& entry) {
    enableInteraction(!springs(entry));
}

void CI_JackBoxFest::animEnded(plat::TrackEntry& entry) {
    // A completed loop must not set IDLE again, which would restart it.
    if (!springs(entry)) {
        return;
    }
    enableInteraction(true);
    if (plat::SkeletonAnimation* sk = skAnim_.get()) {
        sk->setAnimation(0, IDLE, true);
    }
}

} // namespace game
