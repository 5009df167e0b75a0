#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The old man's yard: the barbecue, the lawn mower and its grass, the leaves and the leaf
// blower, the rock, the umbrella, the fence door and its gnome, the roof flap, the house door, the
// tree and its tap, the mole lawn and the garage door, placed by its layout file.
plat::GameObject& buildOldManYard(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildOldManYard(plat::Engine& engine);
std::filesystem::path oldManYardLayoutPath();

} // namespace game
