/*
 * Adapts the base map's flow to a map laid over another screen: Show hides that screen, Showing
 * puts the finale dialog ahead of the base sequence, and CloseMap brings the screen back.
 * _liftOffScreen has to be set before Show, because Show hides it and CloseMap reactivates and
 * then forgets it. Show also records where the map was opened from, which decides whether CloseMap
 * reloads the story map.
 */
#include "ui/map/MapXmas.h"

#include "core/hub/GameInfoManager.h"
#include "core/progress/DataManager.h"
#include "platform/scene/GameObject.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/dialogs/PartCompletedDialog.h"
#include "ui/map/MapIcon.h"
#include "ui/map/MapMenu.h"

#include <memory>
#include <utility>

namespace game {

void MapXmas::Show(NoConnectionScreen* noConnectionScreen, bool isFromPackMenu, bool& isNewLocationOpened,
                   std::function<void()> onCompleted) {
    Map::Show(noConnectionScreen, isFromPackMenu, isNewLocationOpened, std::move(onCompleted));
    isOpenedFromPackMenu_ = isFromPackMenu;
    if (auto* screen = _liftOffScreen.get()) {
        screen->setActive(false);
    }
}

plat::Routine MapXmas::Showing(bool isFromMainMenu, int activeLocation, bool mapHasNewOpenedLocation) {
    GameInfoManager* info = GameInfoManager::shared();
    DialogsManager* dialogs = DialogsManager::shared();
    if (mapHasNewOpenedLocation && info && dialogs &&
        DataManager::IsLocationCompleted(info->XmasPartInfo().partFinalLoc)) {
        // Shared with the callback, which may outlive this routine if the routine is dropped
        // during the wait.
        auto closed = std::make_shared<bool>(false);
        // A dialog that fails to load calls back too, so this never waits for ever.
        dialogs->ShowPartCompletedDialog(info->XmasPartInfo(),
                                         [closed](PartCompletedDialog*) { *closed = true; });
        co_await plat::WaitUntil{[closed] { return *closed; }};
    }
    plat::Routine base = Map::Showing(isFromMainMenu, activeLocation, mapHasNewOpenedLocation);
    co_await std::move(base);
}

void MapXmas::StartLocation(MapType type, Location* location) {
    Map::StartLocation(type, location);
    gameObject().setActive(false);
}

void MapXmas::CloseMap() {
    if (auto* screen = _liftOffScreen.get()) {
        screen->setActive(true);
    }
    // Cleared so that a second close does not reactivate a screen that has since been left.
    _liftOffScreen = {};
    gameObject().setActive(false);
    if (!isOpenedFromPackMenu_) {
        if (MapMenu* menu = mapMenu.get()) {
            // ShowMap releases the story map still held and loads it again; false makes it count
            // as not opened from the chooser, so the progress dialogs can run.
            menu->ShowMap(menu->lastOpenedMapType, false);
        }
    }
}

bool MapXmas::HasLocation(LocName loc) const {
    for (const auto& icon : icons) {
        if (icon && icon->locName == loc) {
            return true;
        }
    }
    return false;
}

} // namespace game
