#pragma once

#include "locations/code_items/festival/CI_LevelDescriptorFest.h"

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The festival's code-item scene: the squirrel and its coin, the snake puzzle's two boards, the
// jack-in-the-box, the magician's hat, the fox and the clown on the wheel, placed by its layout.
plat::GameObject& buildFestivalCodeItem(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildFestivalCodeItem(plat::Engine& engine);
std::filesystem::path festivalCodeItemLayoutPath();
// Snake level 1 or 2 as the layout writes it ("level<n>Board", "level<n>Snakes", ...).
CI_LevelDescriptorFest::Text festivalSnakeLevel(const LocationLayout& layout, int level);

} // namespace game
