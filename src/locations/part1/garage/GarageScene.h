#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// Billy's garage: the popping raccoon and its banana, the box and the glove, the bin, the broom
// and the cobweb, the papers over the key, the toy plane, the skateboard and the ball, the smoking
// bag and its mouse, the tool locker, and the light switch that brings Billy to the door, placed by
// its layout file.
plat::GameObject& buildGarage(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildGarage(plat::Engine& engine);
std::filesystem::path garageLayoutPath();

} // namespace game
