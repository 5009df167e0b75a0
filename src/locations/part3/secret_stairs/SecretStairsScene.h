#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The secret stairs' scene: the deer and its horns, the quiver, the rubber band and its rock, the
// turning platform, the bags on the rope, the letter to seal, the wood-working table with its
// cutting puzzle and the door at the foot of the stairs, placed by its layout file.
plat::GameObject& buildSecretStairs(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildSecretStairs(plat::Engine& engine);
std::filesystem::path secretStairsLayoutPath();

} // namespace game
