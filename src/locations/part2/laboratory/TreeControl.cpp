/*
 * Counts clicks on the tree and picks the clip for each one. When a clip ends, clips_ calls
 * animEnded, which puts the tree back to idle and, after the falling clip, plays the can's sound
 * and shows the can.
 */
#include "locations/part2/laboratory/TreeControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void TreeControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (plat::SkeletonAnimation* sk = treeAnim.get()) {
        sk->setAnimation(0, IDLE, true);
        plat::Handle<TreeControl> self(this);
        clips_.onEvery(*sk, [self](const plat::TrackEntry& e) {
            if (self) {
                self->animEnded(e);
            }
        });
    }
    setShown(can, false);
}

void TreeControl::clicked() {
    ItemInter::clicked();
    ++counter_;
    // Clicks 1 and 2 play SHAKE; click 3 turns interaction off before CAN_FALL starts.
    if (counter_ == SHAKES) {
        enableInteraction(false);
        playClip(treeAnim, CAN_FALL, true);
    } else {
        playClip(treeAnim, SHAKE, true);
    }
    SoundManager::PlaySound(shakeSound, 1.0f);
}

void TreeControl::animEnded(const plat::TrackEntry& entry) {
    const std::string name = entry.animationName();
    // The end of idle must not start idle again.
    if (name == IDLE) {
        return;
    }
    playClip(treeAnim, IDLE, true);
    if (name == CAN_FALL) {
        SoundManager::PlaySound(_canSound, 1.0f);
        setShown(can, true);
        clips_.clear();
    }
}

} // namespace game
