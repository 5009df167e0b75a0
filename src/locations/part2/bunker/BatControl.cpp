/*
 * Wakes the bat when the can is placed and makes it collectable at the same moment. The player
 * sees the skeleton throughout, while the findable item only takes the click, so batCollected has
 * to hide the skeleton.
 */
#include "locations/part2/bunker/BatControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void BatControl::onStarted() {
    if (ItemDefClick* f = batFind.get()) {
        f->gameObject().setActive(false);
    }
    plat::SkeletonAnimation* sk = batAnim.get();
    if (!sk) {
        return;
    }
    // OPEN_WINGS is played unlooped, so its end has to start the looping idle. The reaction is set
    // up before canPlaced can play the clip.
    clips_.once(*sk, OPEN_WINGS, [this] {
        if (batAnim) {
            batAnim->setAnimation(0, IDLE_OPENED, true);
        }
    });
    sk->setAnimation(0, IDLE, true);
}

void BatControl::canPlaced() {
    if (plat::SkeletonAnimation* sk = batAnim.get()) {
        sk->setAnimation(0, OPEN_WINGS, false);
    }
    if (ItemDefClick* f = batFind.get()) {
        f->gameObject().setActive(true);
        if (auto* sr = f->gameObject().getComponent<plat::SpriteRenderer>()) {
            sr->setEnabled(false); // the skeleton shows the bat
        }
    }
    SoundManager::PlaySound(drinkSound, 1.0f);
}

void BatControl::batCollected() {
    if (plat::SkeletonAnimation* sk = batAnim.get()) {
        sk->gameObject().setActive(false);
    }
}

void BatControl::OnCanOpened() {
    SoundManager::PlaySound(canOpenSound, 1.0f);
}

} // namespace game
