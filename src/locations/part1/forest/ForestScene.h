#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The forest's scene: its objects, items, findables and bindings, placed by its layout file.
plat::GameObject& buildForest(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildForest(plat::Engine& engine);
std::filesystem::path forestLayoutPath();

} // namespace game
