#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The developer test components side by side: the shader, reveal, frame-timing, swipe and drag
// tests and the scroll-view test canvas.
plat::GameObject& buildDevToolsTest(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildDevToolsTest(plat::Engine& engine);
std::filesystem::path devToolsTestLayoutPath();

} // namespace game
