/*
 * Puts a sweep between the drop and the drag's finish: actionFinished only starts makeAnim, and
 * the routine calls the base version once the sweep is over.
 */
#include "locations/part1/garage/ItemBroom.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
// Seconds of sweeping, shared by the web's fade and the wait so that both end together.
constexpr float kSweep = 2.0f;
}

void ItemBroom::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::Animator* a = animator.get()) {
        a->setEnabled(false);
    }
}

void ItemBroom::actionFinished() {
    startRoutine(makeAnim());
}

void ItemBroom::playSound() {
    SoundManager::shared().PlaySound(audioSource_.get(), broomSound, false, 0.0f);
}

plat::Routine ItemBroom::makeAnim() {
    plat::SpriteRenderer* r = srs();
    // Remembered before bringToFront changes the sorting, and put back after the sweep.
    const std::string layer = r ? r->sortingLayerName() : std::string{};
    if (plat::SpriteRenderer* w = web.get()) {
        fade(*w, 0.0f, kSweep);
    }
    bringToFront(r);
    if (plat::Animator* a = animator.get()) {
        a->setEnabled(true);
        a->play("Broom");
    }
    co_await plat::WaitForSeconds{kSweep};
    if (plat::Animator* a = animator.get()) {
        a->setEnabled(false);
    }
    if (plat::SpriteRenderer* sr = srs()) {
        sr->setSortingLayerName(layer);
    }
    // The finish is reported while the broom is still active; hiding it comes last.
    ItemDefDrag_2::actionFinished();
    gameObject().setActive(false);
}

} // namespace game
