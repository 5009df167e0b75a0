#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

namespace game {

class DungeonClueControl;

// The way out of the cell: the box from the wall, its puzzle, the flute that sends the dog to
// sleep and the key it drops end the dungeon once.
class LastItem_Dungeon : public ItemLastElementToFind {
public:
    plat::Handle<DungeonClueControl> _clue;

    bool isCompleted() const { return _completed; }

    void activate() override;

private:
    bool _completed = false;
};

} // namespace game
