#include "app/GameBoot.h"

#include "app/GameDataAssets.h"
#include "app/GameInitialization.h"
#include "app/SceneBuilders.h"
#include "devtools/testscenes/TestScenes.h"
#include "locations/LocationCatalogue.h"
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
