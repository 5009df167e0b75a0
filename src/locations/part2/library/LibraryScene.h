#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The library's scene: its objects, items, findables and bindings, placed by its layout.
plat::GameObject& buildLibrary(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildLibrary(plat::Engine& engine);
std::filesystem::path libraryLayoutPath();

} // namespace game
