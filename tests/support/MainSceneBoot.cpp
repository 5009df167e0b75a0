#include "support/MainSceneBoot.h"

#include "core/GameBoot.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"

namespace test {

game::MapMenu* bootMainSceneToMap(GameHarness& h, int maxFrames) {
    plat::Engine& e = h.engine();
    game::bootGame(e);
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
