#pragma once

#include "core/hub/IMapMenu.h"
#include "data/MapType.h"
#include "data/PartData.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace plat {
class RectTransform;
class ScrollView;
} // namespace plat

namespace game {

class Map;
class NoConnectionScreen;
class PackageMenu;

// The map screen: loads a story part's map by its MapType name, lets it show its icons, then runs
// the post-progress dialogs; at their end the map takes clicks.
class MapMenu : public plat::Component, public IMapMenu {
public:
    plat::Handle<plat::GameObject> debugCanvas;
    plat::Handle<NoConnectionScreen> noConnectionScreen;
    plat::Handle<PackageMenu> packsMenu;
    plat::Handle<plat::RectTransform> mapsParent;
    plat::Handle<plat::RectTransform> defaultScrollContent;
    plat::Handle<plat::ScrollView> scrollRect;
    plat::Handle<plat::GameObject> xmasButton;
    MapType lastOpenedMapType = MapType::MapDefault;
    MapType mapType = MapType::MapDefault;
    bool mapHasNewLocationOpened = false;
    plat::Handle<Map> currentOpenedMap;

    // The pairs (completed, not completed) after which the rate dialog is offered.
    static const std::vector<std::pair<LocName, LocName>>& ratePairs();

    void ShowMap(MapType type, bool isFromPackMenu) override;
    void hide() override;
    plat::Routine ShowDialogs(bool isFromMainMenu, plat::Handle<Map> map);
    static std::optional<PartData> GetCurrentPartCompletedData(const std::vector<PartData>& datas);
    void SetupMapTransform();

    void BackClicked();
    void OnXmasClicked();
    void RateBtnClicked();

    void onEnabled() override;
    void onDisabled() override;

private:
    void releaseMap();
};

} // namespace game
