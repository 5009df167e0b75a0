#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;

// The market's scene: Waldo's mother and her balance scale, the clothes line, the cage, the bird's
// nest, the crate, the key ring and the piggy bank, placed by its layout file.
plat::GameObject& buildMercado(plat::Engine& engine, const LocationLayout& layout);
plat::GameObject& buildMercado(plat::Engine& engine);
std::filesystem::path mercadoLayoutPath();

} // namespace game
