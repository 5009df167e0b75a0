#include "app/GameBoot.h"

#include "app/GameDataAssets.h"
#include "app/GameInitialization.h"
#include "app/SceneBuilders.h"
#include "devtools/testscenes/TestScenes.h"
#include "locations/LocationCatalogue.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "ui/dialogs/PendingErrorDialog.h"

namespace game {

namespace {

// The scene manager has logged which scene and why. Without the start or the main scene there is
// nothing to play; any other scene gives way to the main scene with the error dialog over it.
void sceneNotBuilt(plat::Engine& engine, const std::string& scene) {
    if (scene == GameInitialization::kStartScene || scene == GameInitialization::kMainScene) {
        engine.quit(kSceneNotBuiltExitCode);
        return;
    }
    PendingErrorDialog::request(engine);
    engine.scenes().loadScene(GameInitialization::kMainScene);
}

} // namespace

void bootGame(plat::Engine& engine) {
    plat::Engine* e = &engine;
    engine.scenes().onBuildFailed(
        [e](const std::string& scene, const std::string&) { sceneNotBuilt(*e, scene); });
    registerGameDataAssets(engine);
    registerGameScenes(engine);
    registerLocationCatalogue(engine);
    TestScenes::registerAll(engine);
    engine.scenes().loadScene(GameInitialization::kStartScene);
}

} // namespace game
