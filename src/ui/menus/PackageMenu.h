#pragma once

#include "data/MapType.h"
#include "data/PartData.h"
#include "platform/routine/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/menus/PackageDataAdapter.h"

#include <functional>

namespace plat {
class Button;
}

namespace game {

class LoadingScreen;
class Location;
class PackageCarouselView;

// The story-part chooser, the first screen of the main scene: a carousel of the story parts
// from which a part's map opens, with the seasonal map, play room, promotion, market and settings
// buttons. On the very first run it stays hidden and starts the tutorial location instead.
class PackageMenu : public plat::Component {
public:
    static constexpr const char* IS_INITIAL_PROMO_DIALOG_SHOWN = "facebook_shown_in_pack_menu";
    static constexpr const char* TUTORIAL_LOCATION_KEY = "PoliceRoom";

    plat::Handle<plat::GameObject> xmasButton;
    plat::Handle<plat::GameObject> lirriPromoButton;
    plat::Handle<plat::Button> playroomButton;
    plat::Handle<plat::Button> marketButton;
    plat::Handle<plat::Button> settingsButton;
    plat::Handle<PackageCarouselView> carouselView;
    PackagesDataStorage part1PackData;
    PackagesDataStorage part2PackData;
    PackagesDataStorage part_3_PackData;
    PackagesDataStorage part_4_LirriData;
    plat::Handle<plat::GameObject> debugConsole;
    plat::Handle<LoadingScreen> _loadingScreen;
    PackageDataAdapter part1Pack;
    PackageDataAdapter part2Pack;
    PackageDataAdapter part_3_Pack;
    PackageDataAdapter part_4_Lirri;
    int debugClickCounter = 0;

    // Where the market and settings dialogs are opened from, until those dialogs exist: each is
    // given the action that runs when its dialog closes. Without one the button is hidden.
    std::function<void(std::function<void()>)> marketOpener;
    std::function<void(std::function<void()>)> settingsOpener;

    void onStarted() override;
    void onEnabled() override;

    void Show();
    void hide();
    void UpdateCarouselData();
    void OnPackClicked(MapType mapType);
    void ScrollToPart(MapType mapType);
    void ScrollToPart_1();
    void ScrollToPart_2();
    void ScrollToPart_3();
    void ScrollToLirri();
    void OnXmasClicked();
    void OnPlayroomButtonClicked();
    void OnLirriButtonClicked();
    void OnMarketClicked();
    void OnSettingClicked();
    void OnGameConsoleClicked();
    void EnableUIButtons(bool e);

private:
    plat::Task<void> _playroomLoad;

    void scrollToIndex(int index);
    void startTutorialLocation();
    void tutorialLocationLoaded(Location* location, std::exception_ptr error);
};

} // namespace game
