#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The cellar's scene: its objects, items, findables, the bottles, the exchange and their
// bindings, placed by its layout file.
plat::GameObject& buildCellar(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildCellar(plat::Engine& engine);
std::filesystem::path cellarLayoutPath();

} // namespace game
