/*
 * Chains two skeletons through their clip reactions. wrenchPlaced swaps the idle water for the jet
 * and plays its opening clip; the reaction to that clip makes the man open his umbrella, and the
 * reaction to his clip settles him into the umbrella idle. umbrellaCollected swaps the water back
 * and walks him off to a target point.
 */
#include "locations/prequel/arcade/UmbrellaControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void UmbrellaControl::onStarted() {
    audio_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* man = umbrellaAnim.get()) {
        man->setAnimation(0, IDLE, true);
        manClips_.onEvery(*man, [this](const plat::TrackEntry& e) {
            // Idle and walking clips are filtered out by name, so only the opening clip goes
            // further.
            if (e.animationName() != OPEN_UMBRELLA) {
                return;
            }
            SoundManager::shared().PlaySound(audio_.get(), umbrellaSound, false, 0.0f);
            if (ItemInter* u = umbrella.get()) {
                u->gameObject().setActive(true);
            }
            if (umbrellaAnim) {
                umbrellaAnim->setAnimation(0, IDLE_UMBRELLA, true);
            }
        });
    }
    if (plat::SkeletonAnimation* water = waterAnim.get()) {
        waterClips_.onEvery(*water, [this](const plat::TrackEntry& e) {
            if (e.animationName() != WATER_OPENING) {
                return;
            }
            if (umbrellaAnim) {
                umbrellaAnim->setAnimation(0, OPEN_UMBRELLA, false);
            }
            if (waterAnim) {
                waterAnim->setAnimation(0, WATER_OPENED_IDLE, true);
            }
        });
    }
    showWater(false);
    if (ItemInter* u = umbrella.get()) {
        u->gameObject().setActive(false);
    }
}

// One flag sets both objects to opposite states, so the jet and the still water replace each
// other.
void UmbrellaControl::showWater(bool jet) {
    if (plat::SkeletonAnimation* water = waterAnim.get()) {
        water->gameObject().setActive(jet);
    }
    if (plat::GameObject* still = waterIdleState.get()) {
        still->setActive(!jet);
    }
}

void UmbrellaControl::wrenchPlaced() {
    if (ItemInter* u = umbrella.get()) {
        u->gameObject().setActive(true);
    }
    // The jet's object is switched on before its clip is set, because it was left inactive at
    // start.
    showWater(true);
    if (plat::SkeletonAnimation* water = waterAnim.get()) {
        water->setAnimation(0, WATER_OPENING, false);
    }
}

void UmbrellaControl::umbrellaCollected() {
    showWater(false);
    plat::SkeletonAnimation* man = umbrellaAnim.get();
    if (!man) {
        return;
    }
    man->setAnimation(0, WALK, true);
    // The callback may run after the man is destroyed, so it holds a handle rather than the raw
    // pointer. The 1.0f below is a speed, so a path of 4 units takes 4 s.
    plat::Handle<plat::GameObject> ref(&man->gameObject());
    engine()
        .tweens()
        .moveLocal(man->gameObject(), glm::vec3(manRightTargetPos, 0.0f), 1.0f)
        .setSpeedBased(true)
        .setEase(plat::Ease::Linear)
        .onComplete([ref] {
            if (ref) {
                ref->setActive(false);
            }
        });
}

} // namespace game
