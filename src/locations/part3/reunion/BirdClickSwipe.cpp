/*
 * Leaves the judging of a swipe to the base item and adds the bird's clips, click sound and event.
 * The click clip falls back to idle through a completion listener, while the accepted swipe's clip
 * loops.
 */
#include "locations/part3/reunion/BirdClickSwipe.h"

#include "core/sound/SoundManager.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/TrackEntry.h"
#include "platform/scene/GameObject.h"

namespace game::Part_3::_13_Reunion {

void BirdClickSwipe::Initialize(Location* loc) {
    ItemDefSwipe_2::Initialize(loc);
    skAnim = gameObject().getComponent<plat::SkeletonAnimation>();
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
            if (e.animationName() == wrongActionAnim) {
                playClip(skAnim, idleAnimName, true);
            }
        });
    }
    playClip(skAnim, idleAnimName, true);
}

void BirdClickSwipe::clicked() {
    playClip(skAnim, wrongActionAnim, false);
    SoundManager::PlaySound(clickSound, 1.0f);
}

void BirdClickSwipe::swiped(SwipeDirection dir) {
    // Taken before the base call, so only the swipe that turns the item placed raises the event; a
    // refused or later one does not.
    const bool wasPlaced = isPlaced();
    ItemDefSwipe_2::swiped(dir);
    if (!wasPlaced && isPlaced()) {
        OnBirdSwiped.invoke(dir);
        playClip(skAnim, correctActionAnim, true);
    }
}

} // namespace game::Part_3::_13_Reunion
