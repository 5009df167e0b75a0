/*
 * Sends the flower to the vase on a swipe up and reports it to the bouquet only on landing. The
 * jump and the turn run side by side for DUR, and the turn's completion calls landed.
 */
#include "locations/part1/fest_city/ItemFlower.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/fest_city/ItemBouquet.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemFlower::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
}

void ItemFlower::swiped(SwipeDirection dir) {
    if (dir != SwipeDirection::up) {
        return;
    }
    // Off at once, so a second swipe cannot count the same flower twice.
    enableInteraction(false);
    auto& tweens = engine().tweens();
    tweens.jumpLocal(gameObject(), {destPos, 0.0f}, JUMP_POWER, 1, DUR);
    plat::Handle<ItemFlower> self(this);
    tweens.rotate(gameObject(), {0.0f, 0.0f, destRot}, DUR).onComplete([self] {
        if (ItemFlower* f = self.get()) {
            f->landed();
        }
    });
    ItemInter::actionFinished();
    SoundManager::shared().PlaySound(audioSource_.get(), flowerPopSound, false, 0.0f);
}

// The parent changes only after the jump, since destPos is local to the old one.
void ItemFlower::landed() {
    if (plat::GameObject* vase = destParent.get()) {
        transform().setParent(&vase->transform(), true);
    }
    if (ItemBouquet* b = bouquet.get()) {
        b->addFlower();
    }
}

} // namespace game
