#pragma once

#include "data/LocName.h"
#include "data/MapType.h"

#include <functional>
#include <string>

namespace plat {
class AssetStore;
class Engine;
class GameObject;
} // namespace plat

namespace game {

// The picture of a code-item location's code item, as its own scene draws it; empty when it has
// none (the map then shows a puzzle piece).
using CodeItemPictures = std::function<std::string(LocName)>;

// Builds the map of a story part (root without parent, named after the map type).
// NextPartComing and ComingSoon have no map: null.
plat::GameObject* buildMapAsset(plat::Engine& engine, MapType type, const CodeItemPictures& codeItems = {});

// Registers the maps under their MapType member names.
void registerMapAssets(plat::AssetStore& store, CodeItemPictures codeItems = {});

} // namespace game
