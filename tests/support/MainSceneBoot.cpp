#include "support/MainSceneBoot.h"

#include "core/GameBoot.h"
#include "platform/ui/Button.h"
#include "services/GDPRWindowController.h"
#include "support/ContentDriver.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"

namespace test {

bool acceptConsentWindow(GameHarness& h) {
    auto* window = h.engine().findObjectOfType<game::GDPRWindowController>();
    if (!window || !window->_acceptButton || !window->_acceptButton->gameObject().activeInHierarchy()) {
        return false;
    }
    ContentDriver(h).click(window->_acceptButton->gameObject());
    return true;
}

game::MapMenu* bootMainSceneToMap(GameHarness& h, int maxFrames) {
    plat::Engine& e = h.engine();
    game::bootGame(e);
    game::MapMenu* menu = nullptr;
    const bool ready = h.runUntil(
        [&] {
            acceptConsentWindow(h);
            menu = e.findObjectOfType<game::MapMenu>();
            return menu && menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled;
        },
        maxFrames);
    return ready ? menu : nullptr;
}

} // namespace test
