/*
 * Cycles the fish through jump, look and fall in an endless routine, and ties the mirror's
 * placement to it. The routine writes isFishOnTop, and the condition added to the mirror reads it
 * whenever it is evaluated. Placing the mirror stops the routine and hides the fish.
 */
#include "locations/part3/tunnel/FishControl.h"

#include "core/util/WaitForMaxOfSecondsOrWhile.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/kit/ClipEnd.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game::LocationsData::Locations::Part_3::_11_Tunnel {

void FishControl::onStarted() {
    plat::Handle<FishControl> self(this);
    if (ItemDefDrag_2* mirror = mirrorDrag.get()) {
        mirror->additionalConditionForPlacing.add([self] {
            const FishControl* fish = self.get();
            return fish && fish->isFishOnTop;
        });
    }
    if (plat::SkeletonAnimation* fish = fishAnim.get()) {
        _clips.onEvery(*fish, [self](const plat::TrackEntry& entry) {
            FishControl* control = self.get();
            plat::SkeletonAnimation* sk = control ? control->fishAnim.get() : nullptr;
            if (sk && entry.animationName() == JUMP) {
                sk->setAnimation(0, LOOKING_MIRROR, true);
            }
        });
    }
    _loop = startRoutine(FishLoop());
}

void FishControl::OnMirrorPlaced() {
    // FishLoop has no exit of its own, so it has to be stopped from here before the fish is
    // hidden.
    stopRoutine(_loop);
    if (plat::SkeletonAnimation* fish = fishAnim.get()) {
        fish->gameObject().setActive(false);
    }
}

plat::Routine FishControl::playOnce(const char* clip) {
    plat::SkeletonAnimation* fish = fishAnim.get();
    const plat::TrackEntryRef entry = fish ? fish->setAnimation(0, clip, false) : nullptr;
    // Without a fish or a usable clip there is no end to wait for, so one frame stands in for the
    // clip.
    if (!entry || entry->isEmpty()) {
        co_await plat::NextFrame{}; // a loop never spins within one frame
        co_return;
    }
    co_await clipEnd(entry);
}

plat::Routine FishControl::FishLoop() {
    for (;;) {
        plat::Log::line("On idle step");
        isFishOnTop = false;
        co_await playOnce(JUMP);
        // The flag goes up once the jump has finished and comes down before the fall begins, so
        // the mirror is refused while the fish is in motion.
        isFishOnTop = true;
        if (plat::SkeletonAnimation* fish = fishAnim.get()) {
            fish->setAnimation(0, LOOKING_MIRROR, true);
        }
        co_await WaitForMaxOfSecondsOrWhile(ON_TOP_AT_LEAST, [this] { return isMirrorPlaced; });
        isFishOnTop = false;
        co_await playOnce(FALL_DOWN);
        co_await plat::WaitForSeconds{BETWEEN_JUMPS};
    }
}

} // namespace game::LocationsData::Locations::Part_3::_11_Tunnel
