#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// A room whose television runs the TV jump game, played with its joystick or the space key.
plat::GameObject& buildTvJumpTest(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildTvJumpTest(plat::Engine& engine);
std::filesystem::path tvJumpTestLayoutPath();

} // namespace game
