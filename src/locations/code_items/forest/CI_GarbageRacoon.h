#pragma once

#include "interaction/items/ItemClickPlayAnim.h"

namespace game::_items_elements::_interactables::_forest {

// A raccoon in the rubbish bin: a click sends it rummaging, and its rattle is heard on each beat
// of the rummage rather than when the rummage ends.
class CI_GarbageRacoon : public ItemClickPlayAnim {
public:
    void Initialize(Location* loc) override;
    void playEndSound() override {}

private:
    bool subscribed_ = false;
};

} // namespace game::_items_elements::_interactables::_forest
