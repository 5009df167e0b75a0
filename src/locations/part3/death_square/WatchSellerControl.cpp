/*
 * Answers clicks on a seller with a sound and a short clip until a coin is placed on him, then
 * settles him in a second idle loop. Both inputs are hooked at start and drive the same animation
 * track, so the coin's handler must also end the clicks.
 */
#include "locations/part3/death_square/WatchSellerControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void WatchSellerControl::onStarted() {
    plat::Handle<WatchSellerControl> self(this);
    if (ClickCatcher* c = _watchSellerCatcher.get()) {
        c->OnClicked.addListener([self] {
            if (self) {
                self->RegisterOnSellerClicked();
            }
        });
    }
    if (ItemDefDrag_2* coin = _coin.get()) {
        coin->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterCoinPlacementOnSeller();
            }
        });
    }
    playClip(_watchSeller, WatchSellerAnimationNames::idle, true);
}

void WatchSellerControl::RegisterOnSellerClicked() {
    SoundManager::PlaySound(_clickSound, 1.0f);
    if (plat::SkeletonAnimation* s = _watchSeller.get()) {
        s->setAnimation(0, WatchSellerAnimationNames::react, false);
        // Back to standing there once the reaction is over.
        s->addAnimation(0, WatchSellerAnimationNames::idle, true);
    }
}

void WatchSellerControl::RegisterCoinPlacementOnSeller() {
    SoundManager::PlaySound(_coatSound, 1.0f);
    playClip(_watchSeller, WatchSellerAnimationNames::idle2, true);
    if (ClickCatcher* c = _watchSellerCatcher.get()) {
        // A later click would play react and then queue idle, losing the idle2 loop that the coin
        // started.
        c->enableInteraction(false);
    }
}

} // namespace game
