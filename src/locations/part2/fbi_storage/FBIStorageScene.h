#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The FBI storage: its entrance and its room: objects, items, findables and bindings, placed by
// its layout.
plat::GameObject& buildFBIStorage(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildFBIStorage(plat::Engine& engine);
std::filesystem::path fbiStorageLayoutPath();

} // namespace game
