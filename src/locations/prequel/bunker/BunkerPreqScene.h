/*
 * Declares the bunker's builders: one reads the layout from its file, the other takes it ready
 * made.
 */
#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

std::filesystem::path bunkerPreqLayoutPath();
plat::GameObject& buildBunkerPreq(plat::Engine& engine);
plat::GameObject& buildBunkerPreq(plat::Engine& engine, const LocationLayout& layout);

} // namespace game
