#include "locations/LocationCatalogue.h"

#include "locations/code_items/forest/ForestCodeItemScene.h"
#include "locations/part1/arcade/ArcadeScene.h"
#include "locations/part1/backyard/BackyardScene.h"
#include "locations/part1/forest/ForestScene.h"
#include "platform/scene/Engine.h"

#include <string>

namespace game {

const std::vector<LocationEntry>& locationCatalogue() {
    static const std::vector<LocationEntry> entries{
        {LocName::Backyard, [](plat::Engine& e) -> plat::GameObject& { return buildBackyard(e); },
         backyardLayoutPath()},
        {LocName::Forest, [](plat::Engine& e) -> plat::GameObject& { return buildForest(e); },
         forestLayoutPath()},
        {LocName::Arcade, [](plat::Engine& e) -> plat::GameObject& { return buildArcade(e); },
         arcadeLayoutPath()},
        {LocName::CI_Forest, [](plat::Engine& e) -> plat::GameObject& { return buildForestCodeItem(e); },
         forestCodeItemLayoutPath()},
    };
    return entries;
}

void registerLocationCatalogue(plat::Engine& engine) {
    auto* store = engine.findSystem<plat::AssetStore>();
    if (!store) {
        return;
    }
    for (const auto& entry : locationCatalogue()) {
        store->registerPrefab(std::string(toString(entry.name)), entry.build);
    }
}

} // namespace game
