#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The dungeon's scene: Waldo in his cell and the dog that guards it, the box in the wall with its
// symbol puzzle, the candles and matches, the toilet, the cup and its hooks, and the water pipe
// with the bucket and the broom, placed by its layout file.
plat::GameObject& buildDungeon(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildDungeon(plat::Engine& engine);
std::filesystem::path dungeonLayoutPath();

} // namespace game
