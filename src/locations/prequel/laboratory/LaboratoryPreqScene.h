/*
 * Declares how the prequel laboratory is built, either from a layout handed in or from the engine
 * alone.
 */
#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

std::filesystem::path laboratoryPreqLayoutPath();
plat::GameObject& buildLaboratoryPreq(plat::Engine& engine);
plat::GameObject& buildLaboratoryPreq(plat::Engine& engine, const LocationLayout& layout);

} // namespace game
