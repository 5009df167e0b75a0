#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The sign that shows once the four stones are in the wall.
class RocksSignControl : public plat::Component {
public:
    static constexpr int ROCKS_COUNT = 4;

    plat::Handle<ItemDefClick> sign;

    int rocksPlaced() const { return counter; }

    // Bound to each stone's finish.
    void OnRockPlaced();

private:
    int counter = 0;
};

} // namespace game
