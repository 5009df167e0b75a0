#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The police room's scene: its items, findables and the tutorial's references, placed by its
// layout file.
plat::GameObject& buildPoliceRoom(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildPoliceRoom(plat::Engine& engine);
std::filesystem::path policeRoomLayoutPath();

} // namespace game
