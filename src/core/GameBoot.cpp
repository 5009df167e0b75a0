/*
 * Registers data assets, scenes, locations and test scenes with the engine, then loads the start
 * scene. The load comes last so that these registrations are in place before it.
 */
#include "core/GameBoot.h"

#include "core/GameDataAssets.h"
#include "core/GameInitialization.h"
#include "core/SceneBuilders.h"
#include "locations/LocationCatalogue.h"
#include "locations/testscenes/TestScenes.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

namespace game {

void bootGame(plat::Engine& engine) {
    registerGameDataAssets(engine);
    registerGameScenes(engine);
    registerLocationCatalogue(engine);
    TestScenes::registerAll(engine);
    engine.scenes().loadScene(GameInitialization::kStartScene);
}

} // namespace game
