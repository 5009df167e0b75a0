/*
 * Runs the map screen from loading a map to the dialogs that follow progress. ShowMap loads the
 * map asynchronously, places it under mapsParent and calls its Show, whose completion callback
 * starts the ShowDialogs routine. That routine opens at most one dialog and hands clicks back to
 * the map. currentOpenedMap is the one map kept, and releaseMap returns it to the loader before
 * another takes its place or when the screen hides. Callbacks hold handles and check them, since
 * the screen or the map may be gone by the time they run.
 */
#include "ui/map/MapMenu.h"

#include "core/assets/AddressablePrefabsManager.h"
#include "core/hub/GameInfoManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/run/DebugDataContainer.h"
#include "core/util/ExceptionMessage.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "services/AdsManager.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseControl.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/dialogs/ErrorInfoDialog.h"
#include "ui/dialogs/FacebookFollowDialoge.h"
#include "ui/dialogs/PartCompletedDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/map/Map.h"
#include "ui/menus/PackageMenu.h"

#include <memory>

namespace game {

const std::vector<std::pair<LocName, LocName>>& MapMenu::ratePairs() {
    static const std::vector<std::pair<LocName, LocName>> pairs{
        {LocName::FestCity, LocName::OldManYard},
        {LocName::VelmiraHouse, LocName::MentalHospital},
        {LocName::Battle, LocName::Tunnel},
        {LocName::Preq_Arcade, LocName::Preq_Laboratory},
    };
    return pairs;
}

void MapMenu::ShowMap(MapType type, bool isFromPackMenu) {
    gameObject().setActive(true);
    lastOpenedMapType = type;
    mapType = type;
    if (auto* button = xmasButton.get()) {
        GameInfoManager* info = GameInfoManager::shared();
        button->setActive(info && DataManager::IsLocationCompleted(info->XmasPartInfo().partReadyLoc) &&
                          FirebaseControl::IsXmasAvailable());
    }
    // A map still loaded (the New Year map's back button) goes first, so only one is kept.
    releaseMap();
    AddressablePrefabsManager* assets = AddressablePrefabsManager::shared();
    if (!assets) {
        plat::Log::line("BGG__ Error in map menu: no asset loader");
        return;
    }
    plat::Handle<MapMenu> self(this);
    // releaseMap builds its key from the loaded map's own mapType(), so that must match the type
    // requested here, or the release would name a different asset.
    const std::string key(toString(type));
    assets->LoadPrefabWithLoadingScreen<Map>(
        key,
        [self, isFromPackMenu](Map* map, std::exception_ptr error) {
            MapMenu* menu = self.get();
            if (!menu) {
                return;
            }
            if (!map) {
                // Without a map the screen has nothing to click: say so and go back to the chooser.
                plat::Log::line("BGG__ Error in map menu: " +
                                (error ? exceptionMessage(error) : std::string("no map")));
                auto back = [self](ErrorInfoDialog*) {
                    if (self) {
                        self->BackClicked();
                    }
                };
                if (DialogsManager* dialogs = DialogsManager::shared()) {
                    dialogs->ShowErrorDialog(back);
                }
                return;
            }
            if (!menu->gameObject().activeSelf()) {
                // The screen was hidden while the map loaded: nobody would show or release it.
                // Released on the next frame, once the loader has recorded the instance.
                plat::Handle<plat::GameObject> root(&map->gameObject());
                // Taken now, because the delayed call keeps a handle to the object alone and has
                // no map to ask.
                const std::string mapKey(toString(map->mapType()));
                root->setActive(false);
                menu->engine().tweens().delayedCall(*root, 0.0f, [root, mapKey] {
                    if (AddressablePrefabsManager* loader = AddressablePrefabsManager::shared()) {
                        loader->ReleaseAsset(mapKey, root.get());
                    }
                });
                return;
            }
            // Two loads in flight: only the last one delivered is kept.
            menu->releaseMap();
            menu->currentOpenedMap = map;
            if (auto* parent = menu->mapsParent.get()) {
                map->gameObject().transform().setParent(&parent->gameObject().transform(), false);
            }
            map->SetScroller(menu->scrollRect.get());
            menu->SetupMapTransform();
            plat::Handle<Map> mapRef(map);
            // mapHasNewLocationOpened is passed by reference for the map to fill in; ShowDialogs
            // reads it afterwards to decide whether the rate dialog, the ad and the follow dialog
            // are considered.
            map->Show(menu->noConnectionScreen.get(), isFromPackMenu, menu->mapHasNewLocationOpened,
                      [self, mapRef, isFromPackMenu] {
                          if (MapMenu* m = self.get()) {
                              m->startRoutine(m->ShowDialogs(isFromPackMenu, mapRef));
                          }
                      });
        },
        mapsParent ? &mapsParent->gameObject().transform() : nullptr);
}

void MapMenu::SetupMapTransform() {
    Map* map = currentOpenedMap.get();
    if (!map) {
        return;
    }
    map->gameObject().transform().setLocalScale(glm::vec3(1.0f));
    plat::RectTransform::of(map->gameObject()).setAnchoredPosition({0.0f, 0.0f});
}

// The handle is cleared before the asset is released, so code that runs during the release finds
// no current map. With no map held this does nothing, which lets hide and ShowMap both call it.
void MapMenu::releaseMap() {
    Map* map = currentOpenedMap.get();
    currentOpenedMap = {};
    if (!map) {
        return;
    }
    if (AddressablePrefabsManager* assets = AddressablePrefabsManager::shared()) {
        assets->ReleaseAsset(std::string(toString(map->mapType())), &map->gameObject());
    }
}

void MapMenu::hide() {
    if (auto* scroll = scrollRect.get()) {
        // The scroll view gets its default content before the map goes, so that it is not left
        // pointing into a released map.
        scroll->setContent(defaultScrollContent.get());
    }
    releaseMap();
    gameObject().setActive(false);
}

// Returns the first part in the list whose dialog is due, so the caller's order decides when
// several are.
std::optional<PartData> MapMenu::GetCurrentPartCompletedData(const std::vector<PartData>& datas) {
    for (const PartData& data : datas) {
        if (DataManager::IsPartOverDialogShouldBeShown(data)) {
            return data;
        }
    }
    return std::nullopt;
}

// Each exit either calls mapOn or passes it to a dialog's callback; a new exit without it would
// leave the map ignoring clicks. ShowMap passes its isFromPackMenu as isFromMainMenu.
plat::Routine MapMenu::ShowDialogs(bool isFromMainMenu, plat::Handle<Map> map) {
    auto mapOn = [map] {
        if (Map* m = map.get()) {
            m->isInteractionEnabled = true;
        }
    };
    plat::Handle<MapMenu> self(this);
    DialogsManager* dialogs = DialogsManager::shared();
    GameInfoManager* info = GameInfoManager::shared();
    if (!dialogs || !info) {
        mapOn();
        co_return;
    }

    std::optional<PartData> partOverData =
        GetCurrentPartCompletedData({info->Part_2_Info(), info->Part_3_Info()});
    // Coming from the chooser skips this dialog without recording it, so it stays due for a later
    // visit.
    if (partOverData && !isFromMainMenu) {
        // Recorded before the dialog opens, so it counts as shown however the dialog ends.
        DataManager::SavePartCompletedDialogShown(*partOverData);
        // Copied for the callback, because partOverData lives in the routine's frame, which can
        // end while the dialog is still open.
        const MapType part = partOverData->mapType;
        dialogs->ShowPartCompletedDialog(*partOverData, [self, mapOn, part](PartCompletedDialog*) {
            mapOn();
            if (MapMenu* menu = self.get()) {
                menu->BackClicked();
                if (PackageMenu* packs = menu->packsMenu.get()) {
                    packs->ScrollToPart(part);
                }
            }
        });
        co_return;
    }

    // Unlike the part dialog above, this one does not depend on where the player came from.
    if (DataManager::IsPartOverDialogShouldBeShown(info->Part_ComingSoon())) {
        DataManager::SavePartCompletedDialogShown(info->Part_ComingSoon());
        dialogs->ShowLirriPromoDialog([self, mapOn](PartCompletedDialog*) {
            mapOn();
            if (MapMenu* menu = self.get()) {
                menu->BackClicked();
                if (PackageMenu* packs = menu->packsMenu.get()) {
                    packs->ScrollToPart(MapType::NextPartComing);
                }
            }
        });
        co_return;
    }

    if (isFromMainMenu || !mapHasNewLocationOpened) {
        mapOn();
        co_return;
    }

    bool ratePoint = false;
    for (const auto& [done, next] : ratePairs()) {
        // A pair matches from the completion of its first location until that of its second: with
        // FestCity done and OldManYard not, the dialog is due; once OldManYard is done, this pair
        // no longer counts.
        if (DataManager::IsLocationCompleted(done) && !DataManager::IsLocationCompleted(next)) {
            ratePoint = true;
        }
    }
    if (ratePoint && !DataManager::IsAppRated()) {
        // The map takes clicks as the dialog drops in over it, not while it loads: a click in
        // those frames would open a location and the dialog would then cover it. A dialog that
        // cannot be loaded turns the map on too.
        dialogs->ShowRateDialog(
            [mapOn](RateDialog* d) {
                if (!d) {
                    mapOn();
                }
            },
            [mapOn](RateDialog&) { mapOn(); });
        AnalyticsHelper::RateDialogeAppeard();
        co_return;
    }

    // Starts as true so that the wait below passes at once when no ad is shown. It is shared
    // because the ad's callback may run after this routine is gone.
    auto adShown = std::make_shared<bool>(true);
    GameManager* gm = GameManager::shared();
    AdsManager* ads = gm ? gm->adsManager.get() : nullptr;
    bool showAd = false;
    if (ads && ads->IsInterstitialLoaded()) {
        // Leaves a gap without ads: they are allowed until PoliceRoom is completed and again once
        // Backyard is. With PoliceRoom done and Backyard not, both tests fail and showAd is false.
        showAd = !DataManager::IsLocationCompleted(LocName::PoliceRoom) ||
                 DataManager::IsLocationCompleted(LocName::Backyard);
    }
    if (showAd) {
        *adShown = false;
        // The flag is lowered before this call; in the other order, a callback that fires at once
        // would be overwritten and the wait below would never end.
        ads->showInterstitial([adShown] { *adShown = true; });
    }
    co_await plat::NextFrame{};
    co_await plat::WaitUntil{[adShown] { return *adShown; }};

    if (DataManager::IsLocationCompleted(LocName::FBIStorage) &&
        !DataManager::IsLocationCompleted(LocName::Laboratory)) {
        dialogs->ShowFacebookFollow([mapOn](FacebookFollowDialoge*) { mapOn(); });
        AnalyticsHelper::FacebookDialogeAppeard();
    } else {
        mapOn();
    }
}

// Also called from the dialog callbacks above, which scroll the chooser afterwards, so Show has to
// come before ScrollToPart.
void MapMenu::BackClicked() {
    hide();
    if (PackageMenu* packs = packsMenu.get()) {
        packs->Show();
    }
}

void MapMenu::OnXmasClicked() {
    if (GameManager* gm = GameManager::shared()) {
        gm->OpenXmasMap(&gameObject(), false);
    }
}

void MapMenu::RateBtnClicked() {
    if (DialogsManager* dialogs = DialogsManager::shared()) {
        dialogs->ShowRateDialog();
    }
}

void MapMenu::onEnabled() {
    if (auto* canvas = debugCanvas.get()) {
        canvas->setActive(DebugDataContainer::IsDebugEnabled);
    }
}

void MapMenu::onDisabled() {
    if (auto* canvas = debugCanvas.get()) {
        canvas->setActive(false);
    }
}

} // namespace game
