#include "support/MainSceneBoot.h"

#include "app/GameBoot.h"
#include "app/GameInitialization.h"
#include "core/progress/PlayerPrefs.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/ContentDriver.h"
#include "ui/consent/GDPRWindowController.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"
#include "ui/menus/PackageCarouselView.h"
#include "ui/menus/PackageMenu.h"
#include "ui/tutorial/TutorialManager.h"

namespace test {

bool acceptConsentWindow(GameHarness& h) {
    auto* window = h.engine().findObjectOfType<game::GDPRWindowController>();
    if (!window || !window->_acceptButton || !window->_acceptButton->gameObject().activeInHierarchy()) {
        return false;
    }
    ContentDriver(h).click(window->_acceptButton->gameObject());
    return true;
}

game::PackageMenu* bootMainSceneToChooser(GameHarness& h, float maxSeconds) {
    plat::Engine& e = h.engine();
    if (!game::PlayerPrefs::HasKey(game::TutorialManager::IS_TUT_SHOWN_KEY)) {
        game::PlayerPrefs::SetInt(game::TutorialManager::IS_TUT_SHOWN_KEY, 1);
    }
    if (!game::PlayerPrefs::HasKey(game::GameInitialization::IS_CUT_SCENE_SHOW)) {
        game::PlayerPrefs::SetInt(game::GameInitialization::IS_CUT_SCENE_SHOW, 1);
    }
    game::bootGame(e);
    game::PackageMenu* packs = nullptr;
    const bool ready = h.fastForwardUntil(
        [&] {
            acceptConsentWindow(h);
            packs = e.findObjectOfType<game::PackageMenu>();
            return packs && chooserCell(*packs, 0) && !e.findObject("LoadingScreen");
        },
        maxSeconds);
    return ready ? packs : nullptr;
}

game::PackageCell* chooserCell(game::PackageMenu& chooser, int partIndex) {
    game::PackageCarouselView* carousel = chooser.carouselView.get();
    if (!carousel) {
        return nullptr;
    }
    for (const auto& cell : carousel->pool()) {
        auto* pack = dynamic_cast<game::PackageCell*>(cell.get());
        if (pack && pack->IsVisible() && pack->Index == partIndex) {
            return pack;
        }
    }
    return nullptr;
}

game::MapMenu* bootMainSceneToMap(GameHarness& h, float maxSeconds) {
    plat::Engine& e = h.engine();
    game::PackageMenu* packs = bootMainSceneToChooser(h, maxSeconds);
    if (!packs) {
        return nullptr;
    }
    game::PackageCell* part1 = chooserCell(*packs, 0);
    auto& input = e.system<plat::PointerInput>();
    const glm::vec2 at = plat::RectTransform::of(part1->gameObject()).screenRect().center();
    input.pointerPressed(at);
    h.step();
    input.pointerReleased(at);
    h.step();
    game::MapMenu* menu = nullptr;
    const bool ready = h.fastForwardUntil(
        [&] {
            menu = e.findObjectOfType<game::MapMenu>();
            return menu && menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled;
        },
        maxSeconds);
    return ready ? menu : nullptr;
}

} // namespace test
