#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The New Year kitchen's scene: its objects, items, findables and bindings, placed by its layout.
plat::GameObject& buildNYKitchen(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildNYKitchen(plat::Engine& engine);
std::filesystem::path nyKitchenLayoutPath();

} // namespace game
