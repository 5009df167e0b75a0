#pragma once

#include "locations/code_items/festival/SnakeTileType.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// One tile of a snake on the board: its own sprite is the tile's background (its size and touch
// area), tileSr shows the snake's body or end, and the arrows mark an end that can be dragged.
class CI_SnakeTile : public plat::Component {
public:
    plat::Handle<plat::SpriteRenderer> _arrows;
    plat::Handle<plat::SpriteRenderer> tileSr;

    int snakeIndex() const { return snakeIndex_; }
    int boardIndex() const { return boardIndex_; }
    void setBoardIndex(int index) { boardIndex_ = index; }
    SnakeTileType type() const { return type_; }
    void setType(SnakeTileType t) { type_ = t; }
    plat::SpriteRenderer* bgSr() const { return bgSr_.get(); }

    void init(int snakeIndex, int index);
    // Scales the tile so its background is size wide.
    void resize(float size);
    void EnableArrows(bool on);
    // Inside the background's box round the tile's position, edges included.
    bool containsPos(glm::vec2 worldPos) const;

private:
    plat::Handle<plat::SpriteRenderer> bgSr_;
    int snakeIndex_ = 0;
    int boardIndex_ = 0;
    SnakeTileType type_ = SnakeTileType::MID;
};

} // namespace game
