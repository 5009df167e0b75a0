/*
 * Brings the booted game to its part chooser or to an open map by the touches a player makes. The
 * map boot builds on the chooser boot: it swipes the part's cell into view, clicks it and waits
 * until the map takes clicks. Failure comes back as null or false, so callers have to check the
 * result before going on.
 */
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
#include "ui/menus/PackageCell.h"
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
    // Only missing keys are written, so a value the test stored beforehand, even 0, is kept. Both
    // are set before bootGame so that they are in place when the boot starts.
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
            // Tried on each check, since the window may come up at any moment of the boot; without
            // a showing button the call does nothing.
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
        // The pool may hold cells that are out of view; those are passed over whatever their
        // Index.
        if (pack && pack->IsVisible() && pack->Index == partIndex) {
            return pack;
        }
    }
    return nullptr;
}

int chooserPartOf(game::LocName location) {
    // The range goes by the enum's order, both ends included: a location placed between the two
    // also gets cell 2, and all others get cell 0.
    return location >= game::LocName::ForestEdge && location <= game::LocName::Reunion ? 2 : 0;
}

bool bringChooserCellIntoView(GameHarness& h, game::PackageMenu& chooser, int partIndex) {
    auto& input = h.engine().system<plat::PointerInput>();
    // Each swipe starts on the nearest cell before the part's and pulls the carousel a cell along.
    for (int swipe = 0; swipe < 4 && !chooserCell(chooser, partIndex); ++swipe) {
        game::PackageCell* next = nullptr;
        // For part 2 this tries cell 1, then cell 0. For part 0 there is nothing before it, so the
        // search finds no cell and the function returns false: it swipes towards later parts only.
        for (int i = partIndex - 1; i >= 0 && !next; --i) {
            next = chooserCell(chooser, i);
        }
        if (!next) {
            return false;
        }
        const glm::vec2 from = plat::RectTransform::of(next->gameObject()).screenRect().center();
        input.pointerPressed(from);
        h.step();
        // Ten moves of 30 make a drag of 300 to the left, with a step after each so that the game
        // sees it as gradual movement.
        for (int i = 1; i <= 10; ++i) {
            input.pointerMoved(from - glm::vec2(30.0f * static_cast<float>(i), 0.0f));
            h.step();
        }
        input.pointerReleased(from - glm::vec2(300.0f, 0.0f));
        // Gives the carousel time to settle before the cells are looked up again.
        h.runFor(1.0f);
    }
    return chooserCell(chooser, partIndex) != nullptr;
}

game::MapMenu* bootMainSceneToMap(GameHarness& h, float maxSeconds) {
    return bootMainSceneToPartMap(h, 0, maxSeconds);
}

game::MapMenu* bootMainSceneToPartMap(GameHarness& h, int partIndex, float maxSeconds) {
    plat::Engine& e = h.engine();
    game::PackageMenu* packs = bootMainSceneToChooser(h, maxSeconds);
    if (!packs || !bringChooserCellIntoView(h, *packs, partIndex)) {
        return nullptr;
    }
    // Not null here: the call above has just found this cell, and no step has run since.
    game::PackageCell* part = chooserCell(*packs, partIndex);
    auto& input = e.system<plat::PointerInput>();
    const glm::vec2 at = plat::RectTransform::of(part->gameObject()).screenRect().center();
    input.pointerPressed(at);
    h.step();
    input.pointerReleased(at);
    h.step();
    game::MapMenu* menu = nullptr;
    // This wait has its own maxSeconds, apart from the one the chooser boot had, so the whole call
    // can take more than twice that long.
    const bool ready = h.fastForwardUntil(
        [&] {
            menu = e.findObjectOfType<game::MapMenu>();
            return menu && menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled;
        },
        maxSeconds);
    return ready ? menu : nullptr;
}

} // namespace test
