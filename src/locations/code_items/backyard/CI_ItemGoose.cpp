/*
 * Loops an idle clip, answers a double click with a quack and a one-shot clip, and goes on to a
 * looping walk when clips_ reports that clip.
 */
#include "locations/code_items/backyard/CI_ItemGoose.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_ItemGoose::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    auto* sk = skAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, IDLE, true);
    clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
        if (e.animationName() == CLICK && skAnim) {
            skAnim->setAnimation(0, WALK, true);
        }
    });
}

void CI_ItemGoose::doubleClicked() {
    SoundManager::shared().PlaySound(audioSource_.get(), gooseQuak, false, 0.0f);
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, CLICK, false);
    }
    // Nothing in this class turns interaction back on, so a further double click cannot cut the
    // walk short.
    enableInteraction(false);
}

} // namespace game
