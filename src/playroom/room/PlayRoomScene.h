#pragma once

#include "data/SceneNames.h"

#include <filesystem>

namespace plat {
class AssetStore;
class Engine;
} // namespace plat

namespace game::PlayRoom {

// The play room's scene, "PlayRoomScene" in the asset store: the shelf of cartridges, the console
// and the TV that hosts the four cartridge games, with a back button (and Esc).
class PlayRoomScene {
public:
    static constexpr const char* SCENE_NAME = SceneNames::PLAY_ROOM;

    static std::filesystem::path layoutPath();
    // The room as layoutFile lays it out; a file that cannot be read or lacks a name throws, naming it.
    static void build(plat::Engine& engine, const std::filesystem::path& layoutFile = layoutPath());
    static void registerIn(plat::AssetStore& store, std::filesystem::path layoutFile = layoutPath());
};

} // namespace game::PlayRoom
