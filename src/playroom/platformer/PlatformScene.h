#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game::PlayRoom::Games::Platformer {

class PlatformGame;

std::filesystem::path platformLayoutPath();

// The platformer's objects under parent (the scene root when none), hidden until its host starts
// it: the world with the row's pool, the floor, the figure and the jump button.
PlatformGame& buildPlatformGame(plat::Engine& engine, plat::GameObject* parent = nullptr);

} // namespace game::PlayRoom::Games::Platformer
