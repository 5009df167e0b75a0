#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game::PlayRoom::Scripts::FloppyGame {

class FloppyGame;

std::filesystem::path floppyLayoutPath();

// The flying dot's objects under parent (the scene root when none), hidden until its host starts
// it: the scrolling world with its pool of columns, the ground and the top, the dot and its button.
FloppyGame& buildFloppyGame(plat::Engine& engine, plat::GameObject* parent = nullptr);

} // namespace game::PlayRoom::Scripts::FloppyGame
