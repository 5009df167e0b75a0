#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"

namespace game {

// A button that steps its owner's counter: once on the press, and while it is held past
// AUTO_INC_DUR, every 0.1 s. Each press counts its own hold, so a short press never starts the
// repeat of a later one. It stops for good when the owner's step says the puzzle is done.
class ItemClickIncrementor : public ItemInter {
public:
    static constexpr float REPEAT_INTERVAL = 0.1f;

    // One step of the owner; true when the puzzle is done.
    plat::Predicate<> incrementCallback;
    const float AUTO_INC_DUR = 0.7f;

    bool isDown() const { return isDown_; }
    bool isPrev() const { return isPrev_; }
    bool isFinishedWorking() const { return isFinishedWorking_; }

    void Initialize(Location* loc) override;
    using ItemInter::touchDown;
    void touchDown() override;
    void touchUp(bool isDragged) override;

private:
    void increment();
    plat::Routine autoIncrement();

    bool isDown_ = false;
    bool isPrev_ = false; // the repeat of this press has started
    bool isFinishedWorking_ = false;
    float timer_ = 0.0f;
    int presses_ = 0;
};

} // namespace game
