/*
 * Walks a man between leftPos and rightPos, with a pause before each walk, and shows his cap on
 * some of the walks. onStarted launches the moving routine, which places him on the left and waits
 * for curtainIsOpened. From then on the routine keeps the timing, while MoveTo starts the sound,
 * the flip and the tween for one walk. capCollected sets the flag that ends the loop.
 */
#include "locations/part2/interrogation/ManCap.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/interrogation/InterrogationSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {
const char* flag(bool b) {
    return b ? "True" : "False";
}
} // namespace

void ManCap::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    moveCounter_ = 0;
    startRoutine(moving());
    setShown(cap, false);
    isCurtainOpened_ = false;
    plat::Log::line(fmt::format("Man__ Start, is go active: {}", flag(gameObject().activeInHierarchy())));
}

void ManCap::curtainIsOpened() {
    isCurtainOpened_ = true;
    plat::Log::line("Man__ OnCurtainOpened");
}

void ManCap::capCollected() {
    isCapCollected_ = true;
    // The flag is set first, so a walk still in progress no longer hides the cap when it ends.
    setShown(cap, true);
}

plat::Routine ManCap::moving() {
    plat::Log::line("Man__ moving");
    glm::vec3 p = transform().localPosition();
    transform().setLocalPosition({leftPos, p.y, p.z});
    plat::Log::line(fmt::format("Man__ before wait isCurtainOpened: {}", flag(isCurtainOpened_)));
    co_await plat::WaitUntil{[this] { return isCurtainOpened_; }};
    plat::Log::line(fmt::format("Man__ after wait isCurtainOpened: {}", flag(isCurtainOpened_)));
    // The cap is looked for before each walk and before the pause that follows the walk back.
    while (!isCapCollected_) {
        co_await plat::WaitForSeconds{delay};
        // The cap may have been collected during the pause, so the flag is read again before a new
        // walk starts.
        if (isCapCollected_) {
            break;
        }
        MoveTo(rightPos, dur, -1);
        // MoveTo returns at once, so the routine itself waits out the walk, using the same
        // duration as the tween.
        co_await plat::WaitForSeconds{dur};
        co_await plat::WaitForSeconds{delay};
        if (isCapCollected_) {
            break;
        }
        MoveTo(leftPos, dur, 1);
        co_await plat::WaitForSeconds{dur};
    }
}

void ManCap::MoveTo(float destX, float duration, int dir) {
    plat::Log::line(fmt::format("Man__ move to dir: {}", dir));
    auto* sounds = interLocation ? interLocation->GetLocationSounds<InterrogationSounds>() : nullptr;
    SoundManager::shared().PlaySound(audioSource_.get(), sounds ? sounds->walkingManSound : nullptr, false,
                                     0.0f);
    ++moveCounter_;
    // The count covers walks in both directions, so the cap shows on walk 3 to the right, walk 6
    // to the left, walk 9 to the right.
    if (moveCounter_ % CAP_EVERY == 0 && !isCapCollected_) {
        setShown(cap, true);
    }
    glm::vec3 s = transform().localScale();
    // Taking the absolute value first makes the facing depend on dir alone: with a scale of 0.5,
    // dir -1 gives -0.5 however he faced before.
    s.x = std::abs(s.x) * static_cast<float>(dir);
    transform().setLocalScale(s);
    plat::Handle<ManCap> self(this);
    engine()
        .tweens()
        .moveLocalX(gameObject(), destX, duration)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            // Takes the cap off at the end of a walk, unless it was collected meanwhile.
            if (self && !self->isCapCollected_) {
                setShown(self->cap, false);
            }
        });
}

} // namespace game
