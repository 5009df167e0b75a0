#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The laboratory of story part 2: its scene: its objects, items, findables and bindings, placed by
// its layout.
plat::GameObject& buildLaboratory(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildLaboratory(plat::Engine& engine);
std::filesystem::path laboratoryLayoutPath();

} // namespace game
