#pragma once

#include "data/SceneNames.h"

namespace plat {
class AssetStore;
class Engine;
} // namespace plat

namespace game {

// The play room's scene, "PlayRoomScene" in the asset store. Until its cartridges and TV are in,
// it hosts colour Tetris: the game, its host, and a back button (and Esc) that loads "MainScene".
class PlayRoomScene {
public:
    static constexpr const char* SCENE_NAME = SceneNames::PLAY_ROOM;

    static void build(plat::Engine& engine);
    static void registerIn(plat::AssetStore& store);
};

} // namespace game
