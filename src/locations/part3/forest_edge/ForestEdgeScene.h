#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The forest edge's scene: its objects, items, findables and bindings, placed by its layout file.
plat::GameObject& buildForestEdge(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildForestEdge(plat::Engine& engine);
std::filesystem::path forestEdgeLayoutPath();

} // namespace game
