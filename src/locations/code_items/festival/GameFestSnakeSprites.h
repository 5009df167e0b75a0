#pragma once

#include "platform/render/Sprite.h"

namespace game {

// How one snake is drawn: its body tiles and its two ends.
struct GameFestSnakeSprites {
    plat::Sprite TileSprite;
    plat::Sprite LastTileSprite;
};

} // namespace game
