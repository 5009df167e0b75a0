#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The school's code-item scene: the teacher holds the code item until she has her glasses.
plat::GameObject& buildSchoolCodeItem(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildSchoolCodeItem(plat::Engine& engine);
std::filesystem::path schoolCodeItemLayoutPath();

} // namespace game
