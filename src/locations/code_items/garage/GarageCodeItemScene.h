#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The garage's code-item scene: Billy's toolbox and its bra, Billy and his key, the cabinet with
// the typewriter that holds the code item, the loose wheel and the spider, placed by its layout.
plat::GameObject& buildGarageCodeItem(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildGarageCodeItem(plat::Engine& engine);
std::filesystem::path garageCodeItemLayoutPath();

} // namespace game
