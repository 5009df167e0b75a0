#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The festival town: the Ferris wheel, the boy with the balloons and the rabbit's hat, the bin,
// the flowers for the sweet couple, the woodpecker, the hot-dog seller, the duck stall, the light
// strings and the big tent with the storm, placed by its layout file.
plat::GameObject& buildFestCity(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildFestCity(plat::Engine& engine);
std::filesystem::path festCityLayoutPath();

} // namespace game
