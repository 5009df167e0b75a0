#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The way home by the waterfall: the darts, the sword, the vase, the wooden sign, the pan flute,
// the stars in the sky and the pressed-flower book, then Radad's diamond, the mirrors and the
// portal, placed by its layout file.
plat::GameObject& buildGoingHome(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildGoingHome(plat::Engine& engine);
std::filesystem::path goingHomeLayoutPath();

} // namespace game
