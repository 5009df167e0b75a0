/*
 * Drives the wheel puzzle from scene events and from the end of the pumping clip. Clicks take the
 * roof boards off in list order until the flat wheel can be dragged; placing that wheel sets the
 * flag the pump's placing condition reads. Placing the pump shows the pump clicker, and a click on
 * it starts the clip whose end swaps the animation for the finished wheel.
 */
#include "locations/part2/laboratory/WheelControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void WheelControl::onStarted() {
    plat::Handle<WheelControl> self(this);
    if (ItemDefDrag_2* p = pomp.get()) {
        p->additionalConditionForPlacing.add([self] { return self && self->isFlatWheelPlaced_; });
    }
    if (plat::SkeletonAnimation* sk = pompAnim.get()) {
        clips_.onEvery(*sk, [self](const plat::TrackEntry& e) {
            if (self) {
                self->animEnded(e);
            }
        });
    }
    setShown(pompAnim, false);
    setShown(pompClicker, false);
    setShown(wheelToFind, false);
}

void WheelControl::roofBoardClicked() {
    const int boards = static_cast<int>(roofBoards.size());
    if (roofIndex_ >= boards) {
        return;
    }
    const auto i = static_cast<std::size_t>(roofIndex_);
    plat::GameObject* board = roofBoards[i].get();
    // A board with no object or no entry in roofBoardsPos stays put but still counts, so the roof
    // can be finished.
    if (board && i < roofBoardsPos.size()) {
        engine()
            .tweens()
            .jumpLocal(*board, {roofBoardsPos[i], 0.0f}, BOARD_JUMP, 1, BOARD_DUR)
            .setEase(plat::Ease::Linear);
    }
    ++roofIndex_;
    SoundManager::PlaySound(_roofSound, 1.0f);
    // With 3 boards, the clicks bring roofIndex_ to 1, 2 and 3; the third hides the clicker and
    // frees the wheel.
    setShown(roofBoardClicker, roofIndex_ < boards);
    if (roofIndex_ >= boards) {
        if (ItemDefDrag_2* w = wheelDrag.get()) {
            w->enableInteraction(true);
        }
    }
}

void WheelControl::flatWheelPlaced() {
    isFlatWheelPlaced_ = true;
    setShown(pompAnim, true);
    playClip(pompAnim, IDLE, true);
    setShown(pompClicker, false);
}

void WheelControl::pompPlaced() {
    playClip(pompAnim, POMP_IDLE, true);
    setShown(pompClicker, true);
}

void WheelControl::pumpClicked() {
    playClip(pompAnim, PUMPING, false);
    setShown(pompClicker, false);
    SoundManager::PlaySound(_pompSound, 1.0f);
}

void WheelControl::animEnded(const plat::TrackEntry& entry) {
    // The idle clips report here too, but only the end of PUMPING reveals the wheel.
    if (entry.animationName() == PUMPING) {
        setShown(pompAnim, false);
        setShown(wheelToFind, true);
        plat::Log::line("ANIMA ENDED PUMPING");
    }
}

} // namespace game
