/*
 * Counts the planks removed from two rows and moves each to a prepared target. A crowbar drop
 * arrives through OnPlacedAsDecoy with a place index; crowbarPlaced picks the row, takeOff
 * advances that row's counter, and clipToTransform animates the plank. When a counter reaches its
 * row's size, the row's reward is switched on.
 */
#include "locations/part2/laboratory/CrowbarControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDragReusable.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CrowbarControl::onStarted() {
    doorPlanksInd_ = 0;
    windowPlanksInd_ = 0;
    if (ItemDragReusable* c = crowbar.get()) {
        plat::Handle<CrowbarControl> self(this);
        c->OnPlacedAsDecoy.add([self](plat::Transform* place, int index) {
            if (self) {
                self->crowbarPlaced(place, index);
            }
        });
    }
    setShown(doorClicker, false);
    for (auto& pos : doorPlanksPos) {
        setShown(pos, false);
    }
}

bool CrowbarControl::takeOff(std::vector<plat::Handle<plat::GameObject>>& planks,
                             std::vector<plat::Handle<plat::GameObject>>& targets, int& ind) {
    // An exhausted row returns false, so a further drop neither plays the sound nor repeats the
    // reward.
    if (ind >= static_cast<int>(planks.size())) {
        return false;
    }
    const auto i = static_cast<std::size_t>(ind);
    plat::GameObject* plank = planks[i].get();
    plat::GameObject* target = i < targets.size() ? targets[i].get() : nullptr;
    if (plank && target) {
        clipToTransform(*plank, *target);
    }
    // Counted even without a plank or target, so a gap in the lists can't hold the row up.
    ++ind;
    SoundManager::PlaySound(_woodRemovalSound, 1.0f);
    return true;
}

void CrowbarControl::crowbarPlaced(plat::Transform*, int index) {
    if (index == WINDOW) {
        // takeOff must run first, as it raises the counter compared next: with 2 planks, the
        // second drop makes it 2 and frees the magnet.
        if (takeOff(windowPlanks, windowPlanksPos, windowPlanksInd_) &&
            windowPlanksInd_ == static_cast<int>(windowPlanks.size())) {
            if (ItemDefDrag_2* m = magnet.get()) {
                m->enableInteraction(true);
            }
        }
    } else if (index == DOOR) {
        // Only the drop that takes the last plank off shows the clicker: shown again over the
        // opened door, it would sit on what the door hid.
        if (takeOff(doorPlanks, doorPlanksPos, doorPlanksInd_)) {
            setShown(doorClicker, doorPlanksInd_ >= static_cast<int>(doorPlanks.size()));
        }
    }
}

void CrowbarControl::clipToTransform(plat::GameObject& plank, plat::GameObject& target) {
    plat::TweenManager& tweens = engine().tweens();
    // The target's local pose is copied, so the plank lands on it only if both share the same
    // parent space.
    const plat::Transform& to = target.transform();
    tweens.jumpLocal(plank, to.localPosition(), JUMP_POWER, 1, MOVE_DUR).setEase(plat::Ease::Linear);
    tweens.rotateLocal(plank, to.localEulerAngles(), MOVE_DUR);
    tweens.scale(plank, to.localScale(), MOVE_DUR);
    auto* sr = plank.getComponent<plat::SpriteRenderer>();
    const auto* targetSr = target.getComponent<plat::SpriteRenderer>();
    if (sr && targetSr) {
        // Sorting switches at once, not when the jump ends.
        sr->setSortingLayerName(targetSr->sortingLayerName());
        sr->setSortingOrder(targetSr->sortingOrder());
    }
}

} // namespace game
