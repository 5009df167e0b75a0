#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The battle's scene: the door with its symbol lock and the hook behind it, the rope over the
// racoon's cage, the key under the rock, the thunder cloud, the ghost on its shelf, the skeleton,
// Waldo and Tolvan in chains, and the fist fight over it all, placed by its layout file.
plat::GameObject& buildBattle(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildBattle(plat::Engine& engine);
std::filesystem::path battleLayoutPath();

} // namespace game
