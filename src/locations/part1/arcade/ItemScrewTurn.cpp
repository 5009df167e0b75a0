/*
 * Holds back the base class's completion until a routine has gone through the screws. One shared
 * skeleton is moved to each screw in turn, that screw is hidden, and the routine waits one
 * animation length before the next.
 */
#include "locations/part1/arcade/ItemScrewTurn.h"

#include "core/sound/SoundManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemScrewTurn::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->gameObject().setActive(false);
    }
}

void ItemScrewTurn::actionFinished() {
    // The flag is not cleared again, so a repeated call cannot start a second routine and complete
    // the drag twice.
    if (isTurning_) {
        return;
    }
    isTurning_ = true;
    startRoutine(turnScrews());
}

plat::Routine ItemScrewTurn::turnScrews() {
    enableInteraction(false);
    if (plat::SpriteRenderer* s = srs()) {
        s->setEnabled(false);
    }
    plat::SkeletonAnimation* sk = skAnim.get();
    // Sets the pace: with a 1.5 s animation, three screws take 4.5 s.
    const float step = sk ? sk->animationDuration("animation") : 0.0f;
    if (sk) {
        sk->gameObject().setActive(true);
        sk->setToSetupPose();
        sk->setAnimation(0, "animation", true);
    }
    for (auto& h : screws) {
        plat::GameObject* screw = h.get();
        if (!screw) {
            continue;
        }
        // Fetched again on each pass because the skeleton may have gone during the wait.
        if (plat::SkeletonAnimation* s = skAnim.get()) {
            s->transform().setPosition(screw->transform().position());
        }
        screw->setActive(false);
        SoundManager::PlaySound(screwing, 1.0f);
        co_await plat::WaitForSeconds{step};
    }
    if (plat::SkeletonAnimation* s = skAnim.get()) {
        s->gameObject().setActive(false);
    }
    ItemDefDrag_2::actionFinished();
}

} // namespace game
