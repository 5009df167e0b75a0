#pragma once

#include "data/Pair.h"
#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <utility>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

// A plank of the plank-fill board: a piece of cells that follows the finger, held a little above
// it so the finger does not hide it. The board decides where it lands.
class CI_GamePlank : public ItemInter {
public:
    static constexpr float SHIFT_UP = 0.5f;

    std::vector<Pair> tilesCoordinates; // (row, column) offsets from the pivot cell (0, 0)
    int index = 0;
    plat::Action<CI_GamePlank*> onPlankTouched;
    plat::Action<CI_GamePlank*> onPlankDragged;
    plat::Action<CI_GamePlank*> onPlankReleased;
    std::vector<std::pair<int, int>> tilesPos;
    // Every picture of the plank: the pivot cell's own and one per further cell.
    std::vector<plat::Handle<plat::SpriteRenderer>> tileSprites;

    void init(int plankIndex);
    void setToOriginPosition();
    // Sorting order of every cell's picture moved by delta.
    void raiseOrder(int delta);

    using ItemInter::touchDown;
    void touchDown(glm::vec3 mouseWorldPos) override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    // One collider per cell: all switch together.
    void enableInteraction(bool isEnabled) override;

private:
    void followFinger(glm::vec3 p);
};

} // namespace game
