#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The reunion's garden: the crow on the muddy shoe, the birdhouse, the tap and the flower bed,
// the dog with the shovel and the mouse, the pizza car, the boarded telescope, the weather vane,
// and the house the mother comes out of for the final scene, placed by its layout file.
plat::GameObject& buildReunion(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildReunion(plat::Engine& engine);
std::filesystem::path reunionLayoutPath();

} // namespace game
