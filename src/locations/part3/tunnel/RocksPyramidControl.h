#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The stones stacked into a little pyramid, from the bottom up: a stone goes on only once the one
// before it lies there, and the pyramid stands once the last is on.
class RocksPyramidControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> pyramid;
    std::vector<plat::Handle<ItemDefDrag_2>> rocks; // bottom first
    int rocksCount = 0;

    void onStarted() override;
    // Bound to each stone's placement.
    void OnRockPlaced();
};

} // namespace game
