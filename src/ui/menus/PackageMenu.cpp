/*
 * Runs the part chooser: it fills the carousel from the player's progress, decides which extra
 * buttons show, and leads from a click to a map, a dialog or the play room. On start it may skip
 * the choice and load the tutorial location instead, coming back with an error dialog if that
 * fails. Progress is read afresh in UpdateCarouselData and onEnabled. Callbacks that finish later
 * hold a handle to the menu and do nothing once it is gone.
 */
#include "ui/menus/PackageMenu.h"

#include "core/assets/AddressablePrefabsManager.h"
#include "core/assets/LoadingScreen.h"
#include "core/assets/SceneLoaderFromAddressables.h"
#include "core/hub/GameInfoManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/run/Location.h"
#include "core/util/ExceptionMessage.h"
#include "data/SceneNames.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseControl.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/menus/PackageCarouselView.h"
#include "ui/tutorial/TutorialManager.h"

#include <exception>

namespace game {

void PackageMenu::onStarted() {
    // Comes before the loop because only cells that are in the pool at that moment get the click
    // listener.
    UpdateCarouselData();
    if (PackageCarouselView* carousel = carouselView.get()) {
        plat::Handle<PackageMenu> self(this);
        for (const auto& cell : carousel->pool()) {
            if (auto* pack = dynamic_cast<PackageCell*>(cell.get())) {
                pack->OnPackClicked.add([self](MapType type) {
                    if (self) {
                        self->OnPackClicked(type);
                    }
                });
            }
        }
    }
    // A player who has neither seen the tutorial nor has code items in progress goes straight to
    // the tutorial location. The return also keeps the promo dialog below from opening over it.
    if (!TutorialManager::isTutShown() && !DataManager::AreCodeItemsInProgressToBeFound()) {
        hide();
        startTutorialLocation();
        return;
    }
    GameInfoManager* info = GameInfoManager::shared();
    if (info && DataManager::IsLocationCompleted(info->dataPart_4_Lirri.partReadyLoc) &&
        PlayerPrefs::GetInt(IS_INITIAL_PROMO_DIALOG_SHOWN, 0) == 0) {
        if (DialogsManager* dialogs = DialogsManager::shared()) {
            dialogs->ShowLirriPromoDialog();
        }
    }
}

void PackageMenu::startTutorialLocation() {
    AddressablePrefabsManager* prefabs = AddressablePrefabsManager::shared();
    if (!prefabs) {
        // Having no prefab manager is handled as a failed load: the null location leads to the
        // error path.
        tutorialLocationLoaded(nullptr, nullptr);
        return;
    }
    plat::Handle<PackageMenu> self(this);
    plat::Task<void> load = prefabs->LoadPrefabWithLoadingScreen<Location>(
        TUTORIAL_LOCATION_KEY, [self](Location* location, std::exception_ptr error) {
            if (PackageMenu* menu = self.get()) {
                menu->tutorialLocationLoaded(location, error);
            }
        });
    (void)load;
}

// Starts the game only with a location, no error and a GameManager at hand. If one of the three is
// missing, control falls through to the recovery below.
void PackageMenu::tutorialLocationLoaded(Location* location, std::exception_ptr error) {
    if (location && !error) {
        if (GameManager* gm = GameManager::shared()) {
            gm->StartGame(MapType::MapDefault, location);
            return;
        }
    }
    // Never start an empty location: say so and let the player choose a part.
    plat::Log::error("SS__", "the tutorial location did not load: {}", exceptionMessage(error));
    // onStarted hid the menu before the load began, so it has to be shown again or the player
    // would have nothing to choose from.
    Show();
    if (DialogsManager* dialogs = DialogsManager::shared()) {
        dialogs->ShowErrorDialog();
    }
}

void PackageMenu::onEnabled() {
    GameInfoManager* info = GameInfoManager::shared();
    if (info && lirriPromoButton) {
        lirriPromoButton->setActive(DataManager::IsLocationCompleted(info->dataPart_4_Lirri.partReadyLoc));
    }
    if (plat::Button* playroom = playroomButton.get()) {
        playroom->gameObject().setActive(DataManager::IsLocationCompleted(LocName::BedRoom));
    }
    debugClickCounter = 0;
    if (info && xmasButton) {
        // The promo button takes precedence over the Xmas one. Its state is read back here, so the
        // block that sets it must run first; a promo button that is not assigned does not hold the
        // Xmas one back.
        const bool promo = lirriPromoButton && lirriPromoButton->activeSelf();
        xmasButton->setActive(DataManager::IsLocationCompleted(info->xmasPart.partReadyLoc) &&
                              FirebaseControl::IsXmasAvailable() && !promo);
    }
    if (plat::Button* market = marketButton.get()) {
        // A button without an opener is hidden. This is checked only on enabling, so an opener set
        // while the menu is showing takes effect the next time it is enabled.
        market->gameObject().setActive(static_cast<bool>(marketOpener));
    }
    if (plat::Button* settings = settingsButton.get()) {
        settings->gameObject().setActive(static_cast<bool>(settingsOpener));
    }
}

void PackageMenu::Show() {
    gameObject().setActive(true);
    // Progress may have changed while the menu was hidden, so the entries are built anew.
    UpdateCarouselData();
}

void PackageMenu::hide() {
    gameObject().setActive(false);
}

void PackageMenu::UpdateCarouselData() {
    GameInfoManager* info = GameInfoManager::shared();
    // Without a GameInfoManager the three flags are false and only the first part is available.
    const bool part2 = info && DataManager::IsPartAvailable(info->dataPart_2);
    const bool part3 = info && DataManager::IsPartAvailable(info->dataPart_3);
    const bool next = info && DataManager::IsLocationCompleted(info->dataPart_3.partFinalLoc);
    part1Pack = PackageDataAdapter(part1PackData, 0, true, true);
    // The second part is passed as unlocked in every case, so availability alone decides whether
    // its button can be pressed.
    part2Pack = PackageDataAdapter(part2PackData, 1, part2, true);
    part_3_Pack = PackageDataAdapter(part_3_PackData, 2, part3, part3);
    part_4_Lirri = PackageDataAdapter(part_4_LirriData, 3, next, next);
    if (PackageCarouselView* carousel = carouselView.get()) {
        // The order of this list must match the indexes given above, because scrolling uses those
        // indexes to find a part.
        carousel->Setup({part1Pack, part2Pack, part_3_Pack, part_4_Lirri});
    }
}

void PackageMenu::OnPackClicked(MapType mapType) {
    // This entry has no map to open. It returns before hide, so the menu stays in place under the
    // dialog.
    if (mapType == MapType::NextPartComing) {
        if (DialogsManager* dialogs = DialogsManager::shared()) {
            dialogs->ShowFacebookFollow();
        }
        return;
    }
    hide();
    if (GameManager* gm = GameManager::shared()) {
        gm->OpenMap(mapType, true);
    }
}

void PackageMenu::scrollToIndex(int index) {
    if (PackageCarouselView* carousel = carouselView.get(); carousel && carousel->Scroller()) {
        carousel->Scroller()->scrollTo(static_cast<float>(index), 0.1f);
    }
}

// Picks the carousel entry for a map type: MapDefault goes to index 1, MapPart_3 to 2,
// NextPartComing to 3, and other values to 0. The indexes are read from the packs, so
// UpdateCarouselData must have run before.
void PackageMenu::ScrollToPart(MapType mapType) {
    switch (mapType) {
    case MapType::MapDefault:
        ScrollToPart_2();
        break;
    case MapType::MapPart_3:
        ScrollToPart_3();
        break;
    case MapType::NextPartComing:
        ScrollToLirri();
        break;
    default:
        ScrollToPart_1();
        break;
    }
}

void PackageMenu::ScrollToPart_1() {
    scrollToIndex(part1Pack.index());
}
void PackageMenu::ScrollToPart_2() {
    scrollToIndex(part2Pack.index());
}
void PackageMenu::ScrollToPart_3() {
    scrollToIndex(part_3_Pack.index());
}
void PackageMenu::ScrollToLirri() {
    scrollToIndex(part_4_Lirri.index());
}

void PackageMenu::OnXmasClicked() {
    if (GameManager* gm = GameManager::shared()) {
        // Unlike a click on a part, this does not hide the menu here but hands its object to the
        // manager.
        gm->OpenXmasMap(&gameObject(), true);
    }
}

void PackageMenu::OnPlayroomButtonClicked() {
    LoadingScreen* screen = _loadingScreen.get();
    if (!screen) {
        plat::Log::line("LOC__ no loading screen to open the play room behind", plat::Log::Level::Error);
        return;
    }
    // The task is kept in a member so that a later click can see it. A load that has finished, or
    // none at all, lets a new one start.
    if (_playroomLoad.isValid() && !_playroomLoad.isDone()) {
        return; // a second click while the room loads
    }
    _playroomLoad = screen->Load(std::make_shared<SceneLoaderFromAddressables>(SceneNames::PLAY_ROOM), true);
    // Reached only when a load was started, so ignored clicks are not logged as visits.
    AnalyticsHelper::LogPlayerEnteredPlayroom();
}

void PackageMenu::OnLirriButtonClicked() {
    if (DialogsManager* dialogs = DialogsManager::shared()) {
        dialogs->ShowLirriPromoDialog();
    }
}

// Disables the market and settings buttons, then gives the opener a callback that enables them
// again. The opener has to call it when it is done, or both buttons stay disabled.
void PackageMenu::OnMarketClicked() {
    if (!marketOpener) {
        return;
    }
    EnableUIButtons(false);
    plat::Handle<PackageMenu> self(this);
    marketOpener([self] {
        if (self) {
            self->EnableUIButtons(true);
        }
    });
}

void PackageMenu::OnSettingClicked() {
    if (!settingsOpener) {
        return;
    }
    // Locks both buttons, as the market does, so neither can open its dialog over the other.
    EnableUIButtons(false);
    plat::Handle<PackageMenu> self(this);
    settingsOpener([self] {
        if (self) {
            self->EnableUIButtons(true);
        }
    });
}

void PackageMenu::OnGameConsoleClicked() {
    debugClickCounter += 1;
    if (debugConsole) {
        // The console shows on clicks 7, 14 and so on, and the click after each hides it again.
        // onEnabled resets the count, so the seven clicks must fall within one showing of the
        // menu.
        debugConsole->setActive(debugClickCounter % 7 == 0);
    }
}

// Changes only whether the two buttons react; whether they are visible is settled in onEnabled.
void PackageMenu::EnableUIButtons(bool e) {
    if (marketButton) {
        marketButton->setInteractable(e);
    }
    if (settingsButton) {
        settingsButton->setInteractable(e);
    }
}

} // namespace game
