#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The backyard's scene: its objects, items, findables and bindings, placed by its layout file.
plat::GameObject& buildBackyard(plat::Engine& engine, const LocationLayout& layout);
// Reads the layout file, then builds.
plat::GameObject& buildBackyard(plat::Engine& engine);
std::filesystem::path backyardLayoutPath();

} // namespace game
