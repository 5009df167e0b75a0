#pragma once

#include "data/LocName.h"
#include "data/MapType.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace plat {
class RectTransform;
class ScrollView;
} // namespace plat

namespace game {

class CharacterNarrative;
class Location;
class MapIcon;
class MapIconComingSoon;
class NoConnectionScreen;

// A story map: one icon per location in story order. It shows which locations are done and which
// one is next, plays the unlock when a new one opened since the last show, and starts a location
// when its icon is clicked. Clicks count only while isInteractionEnabled is on.
class Map : public plat::Component {
public:
    static constexpr const char* PREV_LAST_LOC_KEY = "prev_las_loc_opened_";

    LocName startLocName = LocName::PoliceRoom;
    std::vector<plat::Handle<MapIcon>> icons;
    plat::Handle<MapIconComingSoon> comingSoonIcon;
    plat::Handle<plat::ScrollView> scrollRect;
    plat::Handle<CharacterNarrative> characterNarrativeSheriff;
    plat::Handle<plat::RectTransform> tr;
    plat::Handle<NoConnectionScreen> _noConnectionScreen;
    std::function<void()> onShowCompleted;
    bool isInteractionEnabled = false;
    bool isInit = false;
    int prevActiveLocation = 0;
    glm::vec2 mapSizeBeforeResizing{0.0f};

    virtual MapType mapType() const = 0;
    virtual void init();
    virtual void Show(NoConnectionScreen* noConnectionScreen, bool isFromPackMenu, bool& isNewLocationOpened,
                      std::function<void()> onCompleted);
    virtual plat::Routine Showing(bool isFromMainMenu, int activeLocation, bool mapHasNewOpenedLocation);
    virtual void OnLocIconClicked(LocName locName);
    virtual void StartLocation(MapType mapType, Location* location);

    int GetActiveLocName() const;
    void playLastOpenedLocation();
    void enableInteraction(bool enable) { isInteractionEnabled = enable; }
    void SetScroller(plat::ScrollView* scroll);
    void SetCharacterNarrativeSheriff(CharacterNarrative* sheriff);
    void NavigateTo(const MapIcon& icon);
    void NavigateTo(float percent);

    static std::string prevLastLocKey(MapType map);

protected:
    void SetupIconsPos();
    void RepositionIcon(plat::RectTransform& rect) const;
    // Binds exactly one click handler, so repeated shows do not stack them.
    void bindClick(MapIcon& icon);

private:
    plat::Routine loadLocation(LocName locName);
    void loadFailed(const std::string& message);
};

} // namespace game
