/*
 * Turns each finished swipe on the catcher into one leaf moving away, in list order, and hands the
 * touch over to the skull after the last one. _swipeIndex is both the next leaf and the number
 * already gone.
 */
#include "locations/part3/stone_house/SkullControl.h"

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <fmt/format.h>

namespace game {

void SkullControl::onStarted() {
    if (ItemDefSwipe_2* catcher = _swipeCatcher.get()) {
        plat::Handle<SkullControl> self(this);
        catcher->actionFinishedCallback.add([self] {
            if (SkullControl* c = self.get()) {
                c->RegisterLeafSwipe();
            }
        });
    }
}

void SkullControl::RegisterLeafSwipe() {
    const int count = static_cast<int>(_leaves.size());
    // Ignores swipes past the last leaf. An empty list ends here too, so it never enables the
    // skull.
    if (_swipeIndex >= count) {
        return;
    }
    const LeavesSwipableItem_StoneHouse& leaf = _leaves[static_cast<std::size_t>(_swipeIndex)];
    _swipeIndex += 1;
    if (plat::GameObject* go = leaf.Leave.get()) {
        // Destinations are two-dimensional, so the leaf keeps its own depth.
        const float z = go->transform().localPosition().z;
        engine()
            .tweens()
            .moveLocal(*go, {leaf.SwipeDestination.x, leaf.SwipeDestination.y, z}, LEAF_MOVE)
            .setEase(plat::Ease::Linear);
    }
    plat::Log::line(fmt::format("Swipe index {}", _swipeIndex));
    // With three leaves, the third swipe raises the index from 2 to 3 and gets here while that
    // leaf is still moving.
    if (_swipeIndex == count) {
        // Inside the catcher's finish: it switches itself off as this finish ends.
        if (ItemDefSwipe_2* catcher = _swipeCatcher.get()) {
            catcher->disableInteractionAtFinish = true;
            catcher->enableInteraction(false);
        }
        if (ItemDefClick* skull = _skull.get()) {
            skull->enableInteraction(true);
        }
    }
}

} // namespace game
