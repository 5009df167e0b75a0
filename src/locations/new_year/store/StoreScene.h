#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The New Year store's scene: its objects, items, findables and bindings, placed by its layout.
plat::GameObject& buildNYStoreInside(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildNYStoreInside(plat::Engine& engine);
std::filesystem::path nyStoreInsideLayoutPath();

} // namespace game
