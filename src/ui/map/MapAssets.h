#pragma once

#include "data/MapType.h"

namespace plat {
class AssetStore;
class Engine;
class GameObject;
} // namespace plat

namespace game {

// Builds the map of a story part (root without parent, named after the map type).
// NextPartComing and ComingSoon have no map: null.
plat::GameObject* buildMapAsset(plat::Engine& engine, MapType type);

// Registers the maps under their MapType member names.
void registerMapAssets(plat::AssetStore& store);

} // namespace game
