#pragma once

#include "data/LocName.h"
#include "platform/assets/AssetStore.h"

#include <filesystem>
#include <vector>

namespace plat {
class Engine;
}

namespace game {

// One built location: its key is its LocName member name, as the maps load it.
struct LocationEntry {
    LocName name;
    plat::AssetStore::PrefabBuilder build;
    std::filesystem::path layout; // the file its scene data comes from
};

// Every location the asset store can instantiate; a location joins by being listed here.
const std::vector<LocationEntry>& locationCatalogue();
// Registers every catalogue entry as a prefab of the engine's asset store, when it has one.
void registerLocationCatalogue(plat::Engine& engine);

} // namespace game
