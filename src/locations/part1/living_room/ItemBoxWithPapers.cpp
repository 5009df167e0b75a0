/*
 * Throws one paper out of the box per upward swipe, with ind as the index of the next one. The
 * swipe that reaches the last paper also enables targetPaper and closes the box to further input.
 */
#include "locations/part1/living_room/ItemBoxWithPapers.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/living_room/LocLivingRoom.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kJumpPower = 5.0f;
constexpr float kJumpDuration = 0.7f;
constexpr float kPunch = 1.1f;
} // namespace

void ItemBoxWithPapers::swiped(SwipeDirection dir) {
    if (dir != SwipeDirection::up) {
        return;
    }
    const int n = static_cast<int>(papers.size());
    // With 3 papers, the swipes at ind 0 and 1 just throw, and the one at ind 2 throws and frees
    // the target. An empty list frees it on the first swipe.
    if (ind >= n - 1) {
        if (ItemDefClick* t = targetPaper.get()) {
            t->enableInteraction(true);
        }
        enableInteraction(false);
    }
    if (ind < n) {
        const auto i = static_cast<std::size_t>(ind);
        // A paper without a destination stays put but still uses up its swipe.
        if (plat::GameObject* paper = papers[i].get(); paper && i < paperDestPositions.size()) {
            plat::TweenManager& tweens = engine().tweens();
            tweens.jumpLocal(*paper, paperDestPositions[i], kJumpPower, 1, kJumpDuration)
                .setEase(plat::Ease::Linear);
            tweens.punchScale(*paper, paper->transform().localScale() * kPunch, kJumpDuration, 1, 1.0f)
                .setEase(plat::Ease::OutCirc);
        }
        if (LivingRoomSounds* s = livingRoomSoundsOf(location())) {
            SoundManager::shared().playLocationSound(s->paperPop, 0.0f);
        }
    }
    ++ind;
}

} // namespace game
