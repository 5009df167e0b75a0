/*
 * Hides the flower and blocks its click until activation plays the growing clip; the reaction to
 * that clip then shows the sprite, allows picking and swaps the stem's clip.
 */
#include "locations/part1/school/ItemFlowerSchool.h"

#include "platform/render/SpriteRenderer.h"

namespace game {

void ItemFlowerSchool::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (sk) {
        sk->setAnimation(0, IDLE_START, false);
    }
    if (sk) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
            if (e.animationName() != GROW_FLOWER) {
                return;
            }
            if (auto* r = sr()) {
                r->setEnabled(true);
            }
            enableInteraction(true);
            if (skAnim) {
                skAnim->setAnimation(0, GROW_NO_FLOWER, false);
            }
        });
    }
    if (auto* r = sr()) {
        r->setEnabled(false);
    }
    enableInteraction(false);
}

// Leaves the sprite and interaction alone: both change in the clip's reaction, so the flower can
// be picked only then.
void ItemFlowerSchool::activateItemFunctionality() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, GROW_FLOWER, false);
    }
}

} // namespace game
