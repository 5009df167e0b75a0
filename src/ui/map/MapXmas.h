/*
 * Joins the Map behaviour with the IXmasMap interface, through which a caller can set the screen
 * to hide and switch clicks without knowing this class.
 */
#pragma once

#include "core/hub/IXmasMap.h"
#include "ui/map/Map.h"

namespace game {

class MapMenu;

// The New Year map: a scene object of the main scene, shown over the screen it was opened from.
class MapXmas : public Map, public IXmasMap {
public:
    plat::Handle<MapMenu> mapMenu;
    // Set before Show and emptied by CloseMap, so it is null between openings.
    plat::Handle<plat::GameObject> _liftOffScreen;

    bool isOpenedFromPackMenu() const { return isOpenedFromPackMenu_; }
    plat::GameObject* CurrentLiftOffScreen() const { return _liftOffScreen.get(); }
    void SetLiftOffScreen(plat::GameObject* screen) override { _liftOffScreen = screen; }
    // Satisfies the interface by forwarding to the inherited implementation; without the Map::
    // qualifier the call would recurse.
    void enableInteraction(bool enable) override { Map::enableInteraction(enable); }

    MapType mapType() const override { return MapType::MapXmas; }
    void Show(NoConnectionScreen* noConnectionScreen, bool isFromPackMenu, bool& isNewLocationOpened,
              std::function<void()> onCompleted) override;
    plat::Routine Showing(bool isFromMainMenu, int activeLocation, bool mapHasNewOpenedLocation) override;
    void StartLocation(MapType mapType, Location* location) override;
    void CloseMap();
    void BackClicked() { CloseMap(); }
    bool HasLocation(LocName loc) const;

private:
    // Written by Show and read by CloseMap; false means that closing reloads the story map.
    bool isOpenedFromPackMenu_ = false;
};

} // namespace game
