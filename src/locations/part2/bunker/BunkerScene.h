#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The bunker's scene: the device with cassette and stone, the key panel, the portal scene, the
// bat, fish, mole, sign and snake chains, the tangram, the projector and the wall safe, placed by
// its layout file.
plat::GameObject& buildBunker(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildBunker(plat::Engine& engine);
std::filesystem::path bunkerLayoutPath();

} // namespace game
