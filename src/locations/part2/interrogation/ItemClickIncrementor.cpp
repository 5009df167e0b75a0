/*
 * Turns a press into one step and a long hold into a run of steps. touchDown steps at once, while
 * the autoIncrement routine started by Initialize watches the shared press state and repeats after
 * the hold delay. Both step through increment, whose true result ends the routine.
 */
#include "locations/part2/interrogation/ItemClickIncrementor.h"

#include "platform/scene/Engine.h"
#include "platform/time/Time.h"

namespace game {

void ItemClickIncrementor::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    isDown_ = false;
    isPrev_ = false;
    isFinishedWorking_ = false;
    timer_ = 0.0f;
    startRoutine(autoIncrement());
}

void ItemClickIncrementor::touchDown() {
    ItemInter::touchDown();
    if (isFinishedWorking_) {
        return;
    }
    isDown_ = true;
    ++presses_;
    increment();
}

void ItemClickIncrementor::touchUp(bool isDragged) {
    ItemInter::touchUp(isDragged);
    isDown_ = false;
    isPrev_ = false;
    timer_ = 0.0f;
}

void ItemClickIncrementor::increment() {
    if (incrementCallback.invoke(false)) {
        enableInteraction(false);
        isFinishedWorking_ = true;
        isDown_ = false;
    }
}

plat::Routine ItemClickIncrementor::autoIncrement() {
    while (!isFinishedWorking_) {
        // The finished flag is tested too, since a press that completes the puzzle clears isDown_
        // and the routine would otherwise wait forever.
        co_await plat::WaitUntil{[this] { return isDown_ || isFinishedWorking_; }};
        // A release and a new press can both fall within one REPEAT_INTERVAL; comparing press
        // numbers tells them apart from an unbroken hold.
        const int press = presses_;
        const auto held = [this, press] { return isDown_ && presses_ == press && !isFinishedWorking_; };
        timer_ = 0.0f;
        while (held() && timer_ < AUTO_INC_DUR) {
            co_await plat::NextFrame{};
            timer_ += engine().time().deltaTime();
        }
        timer_ = 0.0f;
        // Let go before the hold delay: this press has had its one step.
        while (held()) {
            isPrev_ = true;
            increment();
            co_await plat::WaitForSeconds{REPEAT_INTERVAL};
        }
    }
}

} // namespace game
