/*
 * Declares how to build the library scene, from its own layout file or from a layout already
 * loaded.
 */
#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

std::filesystem::path libraryPreqLayoutPath();
plat::GameObject& buildLibraryPreq(plat::Engine& engine);
plat::GameObject& buildLibraryPreq(plat::Engine& engine, const LocationLayout& layout);

} // namespace game
