#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The square before the clock tower: the ticket booth, Waldo in disguise, the balloon, the lizards
// in the wall, the eagle, the bell and its paint, the papers, the tool box, the lathe, the litter
// and the tower clock with its gear train, placed by its layout file.
plat::GameObject& buildClockTower(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildClockTower(plat::Engine& engine);
std::filesystem::path clockTowerLayoutPath();

} // namespace game
