#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// Radad's scene: its objects, items, findables, the totem, the dream runner and their bindings,
// placed by its layout file.
plat::GameObject& buildRadad(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildRadad(plat::Engine& engine);
std::filesystem::path radadLayoutPath();

} // namespace game
