/*
 * Ties the sloth's sound to the branch's clip and not to the swipe itself: a finished swipe starts
 * the clip, and the clip's report through clips_ plays the sound. Without a skeleton neither
 * happens.
 */
#include "locations/code_items/backyard/CI_ItemBranch.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_ItemBranch::Initialize(Location* loc) {
    ItemDefSwipe_2::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    auto* sk = skAnim.get();
    if (!sk) {
        return;
    }
    clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
        if (e.animationName() == BRANCH_ANIM) {
            SoundManager::shared().PlaySound(audioSource_.get(), slothSound, false, 0.0f);
        }
    });
}

void CI_ItemBranch::actionFinished() {
    ItemDefSwipe_2::actionFinished();
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, BRANCH_ANIM, false);
    }
}

} // namespace game
