#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// A fuse panel whose three wires go to the targets of their colours.
plat::GameObject& buildWiresTest(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildWiresTest(plat::Engine& engine);
std::filesystem::path wiresTestLayoutPath();

} // namespace game
