#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The bedroom's scene: its objects, items, findables and bindings, placed by its layout file.
plat::GameObject& buildBedRoom(plat::Engine& engine, const LocationLayout& layout);
// Reads the layout file, then builds.
plat::GameObject& buildBedRoom(plat::Engine& engine);
std::filesystem::path bedRoomLayoutPath();

} // namespace game
