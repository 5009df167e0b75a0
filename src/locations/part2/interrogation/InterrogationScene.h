#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The interrogation room's scene: its objects, items, findables and bindings, placed by its layout.
plat::GameObject& buildInterrogation(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildInterrogation(plat::Engine& engine);
std::filesystem::path interrogationLayoutPath();

} // namespace game
