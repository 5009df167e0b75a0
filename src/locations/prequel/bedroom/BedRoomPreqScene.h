/*
 * Declares where the prequel bedroom's layout lies and two ways to build the scene, with or
 * without a given layout.
 */
#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

std::filesystem::path bedRoomPreqLayoutPath();
plat::GameObject& buildBedRoomPreq(plat::Engine& engine);
plat::GameObject& buildBedRoomPreq(plat::Engine& engine, const LocationLayout& layout);

} // namespace game
