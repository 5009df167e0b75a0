#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The stone house's scene: its objects, items, findables, puzzles and bindings, placed by its layout.
plat::GameObject& buildStoneHouse(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildStoneHouse(plat::Engine& engine);
std::filesystem::path stoneHouseLayoutPath();

} // namespace game
