#pragma once

#include "core/GameManager.h"
#include "data/MapType.h"
#include "platform/routine/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

// The story-part chooser. Stand-in until the part chooser step: at start it opens the default
// map in its place; Show and ScrollToPart only record what the map screen asked for, and the
// main scene gives it a button that opens the default map and one that opens the play room.
class PackageMenu : public plat::Component {
public:
    void onStarted() override {
        gameObject().setActive(false);
        if (GameManager* gm = GameManager::shared()) {
            gm->OpenMap(MapType::MapDefault, false);
        }
    }
    void Show() {
        gameObject().setActive(true);
        ++showCount;
    }
    void hide() { gameObject().setActive(false); }
    void ScrollToPart(MapType mapType) {
        scrolledToPart = mapType;
        ++scrollCount;
    }
    // The play-room button: the play room's scene behind the loading screen, which closes after it.
    void OnPlayroomButtonClicked();

    int showCount = 0;
    int scrollCount = 0;
    MapType scrolledToPart = MapType::ComingSoon;

private:
    plat::Task<void> _playroomLoad;
};

} // namespace game
