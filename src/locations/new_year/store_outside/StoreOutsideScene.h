#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The street in front of the New Year store: its objects, items, findables and bindings, placed
// by its layout.
plat::GameObject& buildNYStoreOutside(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildNYStoreOutside(plat::Engine& engine);
std::filesystem::path nyStoreOutsideLayoutPath();

} // namespace game
