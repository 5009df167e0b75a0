#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The square: the crying mother and her girl, the bird, the man on the bench, the watch seller,
// the shoes, the basket locked by its dot path, the catapult and the boarded door with the web
// behind it, and Radad's door at the end, placed by its layout file.
plat::GameObject& buildDeathSquare(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildDeathSquare(plat::Engine& engine);
std::filesystem::path deathSquareLayoutPath();

} // namespace game
