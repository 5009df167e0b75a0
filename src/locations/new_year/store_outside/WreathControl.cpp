/*
 * Drives two things that share no state: a wreath that swaps to its collectable form when the
 * third item is placed, and a routine that swings a hammer at the ice. The routine moves the
 * hammer to its start pose, runs the swings, then enables the door, sends the ice to its targets
 * and hides the hammer. It is suspended at each co_await, so the scene can change between swings.
 */
#include "locations/new_year/store_outside/WreathControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void WreathControl::onStarted() {
    setShown(wreathCollect, false);
    setShown(wreathForItems, true);
    setShown(hammerToHit, false);
}

void WreathControl::OnItemPlacedOnWreath() {
    ++itemsPlacedCounter_;
    if (itemsPlacedCounter_ == TOTAL_ITEMS_COUNT) {
        setShown(wreathCollect, true);
        setShown(wreathForItems, false);
    }
}

void WreathControl::OnHammerPlaced() {
    // The flag is never cleared, so the routine is started at most once per component.
    if (hammering_) {
        return;
    }
    hammering_ = true;
    startRoutine(hammering());
}

plat::Routine WreathControl::hammering() {
    plat::GameObject* hammer = hammerToHit.get();
    if (!hammer) {
        co_return;
    }
    hammer->setActive(true);
    // The hammer's initial pose is the one that hits the wall, so it is read before any tween
    // moves it.
    const glm::vec3 wallPos = hammer->transform().position();
    const glm::vec3 wallAngles = hammer->transform().localEulerAngles();
    hitCounter_ = 0;
    float step = 0.0f;
    auto& tweens = engine().tweens();
    if (plat::GameObject* start = hammerStartPos.get()) {
        // The rotation is not awaited: it runs beside the move, which has the same length, so
        // waiting for the move covers both.
        tweens.rotateLocal(*hammer, start->transform().localEulerAngles(), 0.4f).setEase(plat::Ease::OutQuad);
        co_await tweens.move(*hammer, start->transform().position(), 0.4f).setEase(plat::Ease::OutQuad);
    }
    // Five legs between the start pose and the wall pose: the 1st, 3rd and 5th reach the door.
    const glm::vec3 startPos = hammer->transform().position();
    // Without hammerStartPos both poses are equal: the swings stay in place, but the hits still
    // count.
    const glm::vec3 startAngles = hammer->transform().localEulerAngles();
    for (int leg = 0; leg < SWINGS; ++leg) {
        // The hammer may have gone while the routine was suspended, so the handle is read again on
        // each leg.
        hammer = hammerToHit.get();
        if (!hammer) {
            co_return;
        }
        const bool toWall = leg % 2 == 0;
        tweens.rotateLocal(*hammer, toWall ? wallAngles : startAngles, 0.45f).setEase(plat::Ease::InQuad);
        co_await tweens.move(*hammer, toWall ? wallPos : startPos, 0.45f).setEase(plat::Ease::InQuad);
        // The counter still equals leg here, so even values are the strokes that end at the wall.
        if (hitCounter_ % 2 == 0) {
            SoundManager::PlaySound(iceCrackSound, 1.0f);
            step += 0.02f;
            for (std::size_t i = 0; i < iceParts.size() && i < icePartsTargets.size(); ++i) {
                plat::GameObject* part = iceParts[i].get();
                plat::GameObject* target = icePartsTargets[i].get();
                if (part && target) {
                    // The step of 0.02, 0.04, then 0.06 applies to the distance still left, so
                    // three hits cover 1 - 0.98 * 0.96 * 0.94, about 11.6% of the way.
                    const glm::vec3 p = part->transform().position();
                    part->transform().setPosition(p + (target->transform().position() - p) * step);
                }
            }
        }
        ++hitCounter_;
    }
    if (ItemInter* door = doorClosed.get()) {
        door->enableInteraction(true);
    }
    // None of these tweens is awaited: the door is already enabled and the hammer is hidden while
    // the ice is still moving.
    for (std::size_t i = 0; i < iceParts.size() && i < icePartsTargets.size(); ++i) {
        plat::GameObject* part = iceParts[i].get();
        plat::GameObject* target = icePartsTargets[i].get();
        if (part && target) {
            tweens.move(*part, target->transform().position(), 0.3f).setEase(plat::Ease::InQuad);
            tweens.rotateLocal(*part, target->transform().localEulerAngles(), 0.3f)
                .setEase(plat::Ease::InQuad);
        }
    }
    if (plat::GameObject* top = iceTop.get()) {
        if (plat::GameObject* target = iceTopTarget.get()) {
            tweens.move(*top, target->transform().position(), 0.3f)
                .setDelay(0.2f)
                .setEase(plat::Ease::InQuad);
            tweens.rotateLocal(*top, target->transform().localEulerAngles(), 0.3f)
                .setDelay(0.2f)
                .setEase(plat::Ease::InQuad);
        }
    }
    setShown(hammerToHit, false);
}

} // namespace game
