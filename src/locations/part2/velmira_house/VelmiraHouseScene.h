#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// Velmira's house: its scene: its objects, items, findables and bindings, placed by its layout.
plat::GameObject& buildVelmiraHouse(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildVelmiraHouse(plat::Engine& engine);
std::filesystem::path velmiraHouseLayoutPath();

} // namespace game
