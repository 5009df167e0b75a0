#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The power plant's scene: its objects, items, findables and bindings, placed by its layout.
plat::GameObject& buildPowerPlant(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildPowerPlant(plat::Engine& engine);
std::filesystem::path powerPlantLayoutPath();

} // namespace game
