#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The arcade hall's scene: its objects, items, findables, games and bindings, placed by its
// layout file.
plat::GameObject& buildArcade(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildArcade(plat::Engine& engine);
std::filesystem::path arcadeLayoutPath();

} // namespace game
