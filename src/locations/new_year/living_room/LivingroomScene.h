#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The New Year living room's scene: its objects, items, puzzles, findables and bindings, placed by
// its layout.
plat::GameObject& buildNYLivingroom(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildNYLivingroom(plat::Engine& engine);
std::filesystem::path nyLivingroomLayoutPath();

} // namespace game
