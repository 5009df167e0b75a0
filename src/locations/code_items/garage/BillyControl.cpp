/*
 * Drives Billy's clips as a small state machine, where the end of one clip picks the next in
 * animCompleted. Outside calls and the key's touch events start a chain; two flags, isBraPulledOut
 * and isKeyTaken, decide how he answers a click. After the bra is given the chain runs BRA_TAKE,
 * KEY_PULL, then KEY_IDLE, and the key can be dragged from there on.
 */
#include "locations/code_items/garage/BillyControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDraggedFromAnim.h"
#include "platform/scene/GameObject.h"

namespace game {

void BillyControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* sk = anim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animCompleted(e); });
    }
    play(IDLE, true);
    if (ItemDraggedFromAnim* k = key.get()) {
        plat::Handle<BillyControl> self(this);
        k->OnTouchDown.add([self] {
            if (self) {
                self->onKeyPicked();
            }
        });
        k->OnTouchUp.add([self](bool placed) {
            if (self) {
                self->onKeyReleased(placed);
            }
        });
    }
}

void BillyControl::play(const char* clip, bool loop) {
    if (plat::SkeletonAnimation* sk = anim.get()) {
        sk->setAnimation(0, clip, loop);
    }
}

void BillyControl::enableKey() {
    if (ItemDraggedFromAnim* k = key.get()) {
        k->enableInteraction(true);
    }
}

void BillyControl::clicked() {
    SoundManager& sm = SoundManager::shared();
    if (!isBraPulledOut) {
        play(CLICK_NO_BRA, false);
        // Between the bra coming out and the key being placed, neither branch runs, so a click
        // can't cut into the chain that leads to the key.
        sm.PlaySound(audioSource_.get(), noSound, false, 0.0f);
    } else if (isKeyTaken) {
        play(CLICK_BRA, false);
    }
}

void BillyControl::onBraPulled() {
    isBraPulledOut = true;
    play(BRA_LOOK, false);
    SoundManager::shared().PlaySound(audioSource_.get(), angrySound, false, 0.0f);
}

void BillyControl::onBraGiven() {
    play(BRA_TAKE, false);
}

void BillyControl::animCompleted(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    // Looping clips have no branch here, so they simply go on.
    if (name == CLICK_NO_BRA) {
        play(IDLE, true);
    } else if (name == BRA_LOOK) {
        play(BRA_ASK_IDLE, true);
    } else if (name == BRA_TAKE) {
        play(KEY_PULL, false);
    } else if (name == KEY_PULL) {
        enableKey();
        play(KEY_IDLE, true);
    } else if (name == KEY_TAKEN || name == CLICK_BRA) {
        enableKey();
        play(BRA_IDLE, true);
    }
}

void BillyControl::onKeyPicked() {
    play(KEY_TAKEN, false);
}

// Only a key placed on its target counts as taken; a dropped one puts Billy back to holding it
// out.
void BillyControl::onKeyReleased(bool isPlacedOnTarget) {
    if (isPlacedOnTarget) {
        isKeyTaken = true;
    } else {
        play(KEY_IDLE, true);
    }
}

} // namespace game
