#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The tunnel's scene: the fish and its mirror, the icicles and the bucket, the dammed stream and
// its mushrooms, the frozen crystal and the torch, the stone pyramid, the bat and its key, Tolvan
// with his bomb, the rock wall and the light puzzle, placed by its layout file.
plat::GameObject& buildTunnel(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildTunnel(plat::Engine& engine);
std::filesystem::path tunnelLayoutPath();

} // namespace game
