#pragma once

#include "data/SceneNames.h"
#include "playroom/tetris/TetrisScene.h"

#include <filesystem>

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

    // Tetris as tetrisFile lays it out; a file that cannot be read or lacks a name throws, naming it.
    static void build(plat::Engine& engine, const std::filesystem::path& tetrisFile);
    static void registerIn(plat::AssetStore& store, std::filesystem::path tetrisFile = tetrisLayoutPath());
};

} // namespace game
