/*
 * Entry points for building the arcade prequel; the overload without a layout loads it from
 * arcadePreqLayoutPath().
 */
#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

std::filesystem::path arcadePreqLayoutPath();
plat::GameObject& buildArcadePreq(plat::Engine& engine);
plat::GameObject& buildArcadePreq(plat::Engine& engine, const LocationLayout& layout);

} // namespace game
