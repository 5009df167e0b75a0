#include "support/MainSceneBoot.h"

#include "core/GameDataAssets.h"
#include "core/GameInitialization.h"
#include "core/SceneBuilders.h"
#include "platform/scene/SceneManager.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"

namespace test {

game::MapMenu* bootMainSceneToMap(GameHarness& h, int maxFrames) {
    plat::Engine& e = h.engine();
    game::registerGameDataAssets(e);
    game::registerGameScenes(e);
    e.scenes().loadScene(game::GameInitialization::kMainScene);
    game::MapMenu* menu = nullptr;
    const bool ready = h.runUntil(
        [&] {
            menu = e.findObjectOfType<game::MapMenu>();
            return menu && menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled;
        },
        maxFrames);
    return ready ? menu : nullptr;
}

} // namespace test
