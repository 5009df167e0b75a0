#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The mental hospital: its ward, its prop chains, Velmira and her domino board, placed by its layout.
plat::GameObject& buildMentalHospital(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildMentalHospital(plat::Engine& engine);
std::filesystem::path mentalHospitalLayoutPath();

} // namespace game
