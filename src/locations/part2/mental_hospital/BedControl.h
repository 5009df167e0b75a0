#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

// A bed whose covers come off one swipe at a time; the last state stays and the bed rests.
class BedControl : public ItemDefSwipe_2 {
public:
    std::vector<plat::Handle<plat::GameObject>> covers; // the bed's states in order

    int swipeCounter() const { return swipeCounter_; }

    void Initialize(Location* loc) override;
    void actionFinished() override;

private:
    void updateCover();

    int swipeCounter_ = 0;
};

} // namespace game
