#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game::PlayRoom::Games::DuckGame {

class DucksGame;

std::filesystem::path ducksLayoutPath();

// The shooting gallery under parent (the scene root when none), hidden until its host starts it:
// the ducks on their rails, the gun on its panel with the aim mark, and the game's own score
// screen.
DucksGame& buildDucksGame(plat::Engine& engine, plat::GameObject* parent = nullptr);

} // namespace game::PlayRoom::Games::DuckGame
