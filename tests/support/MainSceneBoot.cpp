#include "support/MainSceneBoot.h"

#include "core/DataManager.h"
#include "core/Game.h"
#include "core/GameDataAssets.h"
#include "core/GameInitialization.h"
#include "core/GameManager.h"
#include "core/Location.h"
#include "core/SceneBuilders.h"
#include "locations/LocationCatalogue.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"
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

game::Location* openLocationFromMap(GameHarness& h, game::MapMenu& menu, game::LocName name, int maxFrames) {
    game::MapIcon* target = nullptr;
    for (auto& icon : menu.currentOpenedMap->icons) {
        if (icon && icon->locName == name) {
            target = icon.get();
        }
    }
    if (!target) {
        return nullptr;
    }
    auto& input = h.engine().system<plat::PointerInput>();
    const glm::vec2 at = plat::RectTransform::of(target->gameObject()).screenRect().center();
    input.pointerPressed(at);
    h.step();
    input.pointerReleased(at);
    h.step();
    game::Location* location = nullptr;
    const bool running = h.runUntil(
        [&] {
            game::GameManager* gm = game::GameManager::shared();
            location = gm && gm->game() ? gm->game()->location() : nullptr;
            return location && location->locName() == name && location->gameObject().activeSelf();
        },
        maxFrames);
    return running ? location : nullptr;
}

OpenedLocation bootMainSceneIntoBackyard(GameHarness& h) {
    game::registerLocationCatalogue(h.engine());
    game::DataManager::SaveLocationCompleted(game::LocName::PoliceRoom, true);
    OpenedLocation opened;
    opened.menu = bootMainSceneToMap(h);
    if (opened.menu) {
        opened.location = openLocationFromMap(h, *opened.menu, game::LocName::Backyard);
    }
    return opened;
}

} // namespace test
