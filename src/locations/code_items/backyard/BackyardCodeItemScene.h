#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The code-item yard: the mailbox with the code item in its envelope, the goose, the chair, the
// branch and the birds, placed by its layout file. The code item's bit is 0.
plat::GameObject& buildBackyardCodeItem(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildBackyardCodeItem(plat::Engine& engine);
std::filesystem::path backyardCodeItemLayoutPath();

} // namespace game
