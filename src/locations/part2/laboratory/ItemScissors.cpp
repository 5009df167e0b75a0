/*
 * Turns a valid drop into a timed cut before the inherited drop handling runs. touchUp snaps the
 * scissors to their place, announces the start and launches two routines: one waits out the
 * particles, the other repeats the sound while isCutting_ holds. After the wait, the first clears
 * that flag, restores the first frame, announces the end and only then calls the inherited
 * touchUp.
 */
#include "locations/part2/laboratory/ItemScissors.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/FrameAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemScissors::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    if (plat::ParticleSystem* p = grassParticle.get()) {
        p->gameObject().setActive(false);
    }
}

void ItemScissors::touchUp(bool isDragged) {
    plat::Transform* target = nullptr;
    if (isPlaced() || isCutting_ || !canPlaceInDestArea(target)) {
        ItemDefDrag_2::touchUp(isDragged);
        return;
    }
    if (plat::GameObject* dest = destPosTransform.get()) {
        transform().setPosition(dest->transform().position());
    }
    // Comes after the snap, so a listener may move the scissors elsewhere, as BellControl does.
    onAnimStared.invoke();
    enableInteraction(false);
    // Must be set before StartSound begins, or its loop would end at once.
    isCutting_ = true;
    startRoutine(StartScissorsAnimation(isDragged));
    startRoutine(StartSound());
}

plat::Routine ItemScissors::StartScissorsAnimation(bool isDragged) {
    if (FrameAnimation* frames = scissorsFrameAnimation.get()) {
        frames->StartAnim();
    }
    float seconds = 0.0f;
    if (plat::ParticleSystem* p = grassParticle.get()) {
        p->gameObject().setActive(true);
        p->play();
        seconds = p->duration();
    }
    co_await plat::WaitForSeconds{seconds};
    isCutting_ = false;
    if (plat::ParticleSystem* p = grassParticle.get()) {
        p->gameObject().setActive(false);
    }
    if (FrameAnimation* frames = scissorsFrameAnimation.get()) {
        if (!frames->frames.empty()) {
            if (plat::SpriteRenderer* sr = srs()) {
                sr->setSprite(frames->frames.front());
            }
        }
        frames->StopAnim();
    }
    // Listeners go first: BellControl stops its sweep here, before the drop is finished.
    onAnimFinished.invoke();
    enableInteraction(true);
    ItemDefDrag_2::touchUp(isDragged);
}

plat::Routine ItemScissors::StartSound() {
    const FrameAnimation* frames = scissorsFrameAnimation.get();
    // Two frames long; without an animation, 2 * 0.1 = 0.2 s.
    const float pause = 2.0f * (frames ? frames->timeInterval : 0.1f);
    while (isCutting_) {
        SoundManager::shared().PlaySound(scissorsAudio.get(), scissorsSound, false, 0.0f);
        co_await plat::WaitForSeconds{pause};
    }
}

} // namespace game
