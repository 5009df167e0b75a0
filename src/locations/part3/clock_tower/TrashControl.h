#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The litter of the square: once every piece is in the bin, what lay under it can be found.
class TrashControl : public plat::Component {
public:
    std::vector<plat::Handle<ItemDefDrag_2>> _trash;
    plat::Handle<ItemDefClick> _findableTrash;

    int placed() const { return _trashPlacingCount; }

    void onStarted() override;

private:
    void piecePlaced();

    int _trashPlacingCount = 0;
};

} // namespace game
