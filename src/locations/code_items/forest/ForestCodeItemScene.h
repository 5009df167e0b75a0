#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The forest's code-item scene: the lamp, the box, the plank-fill board and the forest's
// creatures, placed by its layout file.
plat::GameObject& buildForestCodeItem(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildForestCodeItem(plat::Engine& engine);
std::filesystem::path forestCodeItemLayoutPath();

} // namespace game
