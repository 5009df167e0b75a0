/*
 * Turns saved progress into the state of a map's icons, and a click on an icon into a running
 * location. Show works out the active location, compares it with the number stored at the last
 * show and starts Showing, which updates and binds the icons and scrolls to the active one. A
 * click goes through OnLocIconClicked to loadLocation and, once the prefab is there, to
 * StartLocation; errors end in loadFailed. These steps share isInteractionEnabled as a lock, taken
 * by the accepted click.
 */
#include "ui/map/Map.h"

#include "core/assets/AddressablePrefabsManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/run/DebugDataContainer.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "core/util/ExceptionMessage.h"
#include "core/util/Utils.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/dialogs/ErrorInfoDialog.h"
#include "ui/dialogs/NoConnectionScreen.h"
#include "ui/map/MapIcon.h"
#include "ui/map/MapIconComingSoon.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <algorithm>

namespace game {

namespace {
const char* boolName(bool b) {
    return b ? "True" : "False";
}
} // namespace

// The map type in the key lets each map remember its own last active location. The key is kept in
// the player's preferences, so a changed prefix or type name would leave the stored number unread.
std::string Map::prevLastLocKey(MapType map) {
    return std::string(PREV_LAST_LOC_KEY) + std::string(toString(map));
}

void Map::init() {
    isInit = true;
    tr = &plat::RectTransform::of(gameObject());
    const auto size = tr->rect().size();
    mapSizeBeforeResizing = size;
    SetupIconsPos();
}

void Map::SetupIconsPos() {
    const glm::vec2 size = mapSizeBeforeResizing;
    auto place = [&](MapIcon& icon) {
        glm::vec2 per{0.0f};
        // A map without a size, or an icon without its rect, gets a share of zero instead of a
        // division by zero. Otherwise an icon at x 1000 on a map 4000 wide gets 0.25, the share
        // NavigateTo works with.
        if (auto* sel = icon.selTr.get(); sel && size.x != 0.0f && size.y != 0.0f) {
            per = sel->anchoredPosition() / size;
        }
        icon.init(per);
    };
    for (auto& h : icons) {
        if (MapIcon* icon = h.get()) {
            place(*icon);
        }
    }
    if (MapIcon* soon = comingSoonIcon.get()) {
        place(*soon);
    }
}

void Map::RepositionIcon(plat::RectTransform& rect) const {
    const glm::vec2 p = rect.anchoredPosition();
    const glm::vec2 own = rect.size();
    rect.setAnchoredPosition({p.x / mapSizeBeforeResizing.x * own.x, p.y / mapSizeBeforeResizing.y * own.y});
}

// The result is an int because it can lie one past the last icon. With icons 3, 4 and 5, of which
// 3 and 4 are completed, it is 5; with all three completed it is 6. Without any icon it is
// startLocName.
int Map::GetActiveLocName() const {
    std::vector<MapIcon*> list;
    for (const auto& h : icons) {
        if (MapIcon* icon = h.get()) {
            list.push_back(icon);
        }
    }
    if (list.empty()) {
        return static_cast<int>(startLocName);
    }
    // The loop below looks at pairs of neighbours, so an unfinished first location has to be
    // caught here.
    if (!DataManager::IsLocationCompleted(list.front()->locName)) {
        return static_cast<int>(list.front()->locName);
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (!DataManager::IsLocationCompleted(list[i]->locName) &&
            DataManager::IsLocationCompleted(list[i - 1]->locName)) {
            return static_cast<int>(list[i]->locName);
        }
    }
    // The first location is completed at this point, so an unfinished one later on would have
    // shown up in the loop as a completed and unfinished pair: all are done.
    return static_cast<int>(list.back()->locName) + 1;
}

void Map::Show(NoConnectionScreen* noConnectionScreen, bool isFromPackMenu, bool& isNewLocationOpened,
               std::function<void()> onCompleted) {
    if (!isInit) {
        init();
    }
    _noConnectionScreen = noConnectionScreen;
    onShowCompleted = std::move(onCompleted);
    gameObject().setActive(true);
    if (auto* scroll = scrollRect.get()) {
        scroll->setContent(&plat::RectTransform::of(gameObject()));
    }
    const int active = GetActiveLocName();
    const int firstLoc = icons.empty() || !icons.front() ? static_cast<int>(startLocName)
                                                         : static_cast<int>(icons.front()->locName);
    const std::string key = prevLastLocKey(mapType());
    // On a map never shown before the default is its first location, so a new player gets no
    // unlock, while one who is already further does.
    const int prev = PlayerPrefs::GetInt(key, firstLoc);
    prevActiveLocation = prev;
    // A stored 4 and an active 5 give true once: the 5 is saved right after, so the next show
    // compares 5 with 5.
    isNewLocationOpened = prev < active;
    PlayerPrefs::SetInt(key, active);
    startRoutine(Showing(isFromPackMenu, active, isNewLocationOpened));
}

plat::Routine Map::Showing(bool, int activeLocation, bool mapHasNewOpenedLocation) {
    float total = 0.0f;
    MapIcon* target = nullptr;
    for (auto& h : icons) {
        MapIcon* icon = h.get();
        if (!icon) {
            continue;
        }
        // The last icon is what to scroll to when no icon carries the active number, as on a fully
        // completed map.
        target = icon;
    }
    const int a = activeLocation;
    for (auto& h : icons) {
        MapIcon* icon = h.get();
        if (!icon) {
            continue;
        }
        const int l = static_cast<int>(icon->locName);
        float duration = 0.0f;
        // With 5 active, icon 3 counts as completed, icon 4 as just completed if a new location
        // opened, icon 5 as the active one and icon 6 as neither.
        if (l < a - 1) {
            icon->UpdateItem(true, false, false, false, duration);
        } else if (l == a - 1) {
            icon->UpdateItem(true, false, mapHasNewOpenedLocation, false, duration);
        } else if (l == a) {
            target = icon;
            icon->UpdateItem(false, true, false, mapHasNewOpenedLocation, duration);
        } else {
            icon->UpdateItem(false, false, false, false, duration);
        }
        total += duration;
        bindClick(*icon);
    }
    if (MapIcon* soon = comingSoonIcon.get()) {
        const bool atEnd = a == static_cast<int>(icons.size());
        float ignored = 0.0f;
        soon->UpdateItem(false, atEnd, false, mapHasNewOpenedLocation && atEnd, ignored);
        bindClick(*soon);
    }
    if (target) {
        NavigateTo(*target);
    }
    plat::Log::line(std::string("SS__ mapHasNewOpenedLocation: ") + boolName(mapHasNewOpenedLocation));
    if (mapHasNewOpenedLocation) {
        SoundManager& sounds = SoundManager::shared();
        sounds.playUISound(sounds.soundsData().mapIconUnlocked, false, 0.0f);
    }
    // The callback below is held back by the sum of the icons' durations, and comes without a
    // pause when that is zero.
    if (total > 0.0f) {
        co_await plat::WaitForSeconds{total};
    }
    if (onShowCompleted) {
        onShowCompleted();
    }
}

void Map::bindClick(MapIcon& icon) {
    plat::Handle<Map> self(this);
    icon.clickedCallback = [self](LocName loc) {
        if (Map* map = self.get()) {
            map->OnLocIconClicked(loc);
        }
    };
}

void Map::OnLocIconClicked(LocName locName) {
    plat::Log::line(std::string("Loc enabled: ") + boolName(isInteractionEnabled));
    if (!isInteractionEnabled) {
        return;
    }
    // Locked before any loading starts, so a second click during the check or the load is dropped.
    // After a successful load nothing here unlocks it again; that is left to enableInteraction.
    isInteractionEnabled = false;
    if (locName == LocName::ComingSoon) {
        if (characterNarrativeSheriff) {
            auto* speech = CharacterNarrativeController::Instance();
            GameManager* gm = GameManager::shared();
            if (speech && gm) {
                speech->ShowDialog(
                    LocalExtension::ConvertToNarrative(gm->locSpecTexts.sheriffTalksForMoreLevels), false,
                    nullptr);
            }
        }
        isInteractionEnabled = true;
        return;
    }
    startRoutine(loadLocation(locName));
}

// Entered with the click lock held, so each early exit has to release it, directly or through
// loadFailed.
plat::Routine Map::loadLocation(LocName locName) {
    plat::Task<bool> check = Utils::CanLoadAddressable(std::string(toString(locName)));
    co_await check;
    if (check.isFaulted()) {
        // A failed size query leaves the location not loadable; the player may try again.
        loadFailed(exceptionMessage(check.error()));
        co_return;
    }
    if (!check.result()) {
        if (auto* screen = _noConnectionScreen.get()) {
            screen->ShowMessage();
        }
        isInteractionEnabled = true;
        co_return;
    }
    MapType type = mapType();
    std::string key(toString(locName));
    if (DebugDataContainer::IsDebugEnabled) {
        type = DebugDataContainer::currentMapType;
        key = std::string(toString(DebugDataContainer::currentLocation));
    }
    AddressablePrefabsManager* assets = AddressablePrefabsManager::shared();
    if (!assets) {
        loadFailed("no asset loader");
        co_return;
    }
    // The load may finish when the map is already gone; the handle then lets the callback drop the
    // result.
    plat::Handle<Map> self(this);
    assets->LoadPrefabWithLoadingScreen<Location>(
        key, [self, type](Location* location, std::exception_ptr error) {
            Map* map = self.get();
            if (!map) {
                return;
            }
            if (location && !error) {
                map->StartLocation(type, location);
                return;
            }
            map->loadFailed(error ? exceptionMessage(error) : std::string("no location"));
        });
}

void Map::loadFailed(const std::string& message) {
    plat::Log::line("BGG__ Error in map: " + message);
    plat::Handle<Map> self(this);
    auto reopen = [self](ErrorInfoDialog*) {
        if (Map* map = self.get()) {
            map->isInteractionEnabled = true;
        }
    };
    // Without a dialog manager there is nobody to hand reopen to, so it is called directly;
    // otherwise the map would go on ignoring clicks.
    if (DialogsManager* dialogs = DialogsManager::shared()) {
        dialogs->ShowErrorDialog(reopen);
    } else {
        reopen(nullptr);
    }
}

void Map::StartLocation(MapType type, Location* location) {
    if (GameManager* gm = GameManager::shared()) {
        gm->StartGame(type, location);
    }
}

void Map::playLastOpenedLocation() {
    int a = GetActiveLocName();
    const int first = static_cast<int>(startLocName);
    // With 18 icons from number 10 on, last is 27, so the 28 of a finished map is brought back to
    // 27. Without icons last falls below first, and std::clamp requires an upper bound not below
    // the lower one, hence the max.
    const int last = first + static_cast<int>(icons.size()) - 1;
    a = std::clamp(a, first, std::max(first, last));
    OnLocIconClicked(static_cast<LocName>(a));
}

void Map::SetScroller(plat::ScrollView* scroll) {
    scrollRect = scroll;
}

void Map::SetCharacterNarrativeSheriff(CharacterNarrative* sheriff) {
    characterNarrativeSheriff = sheriff;
}

void Map::NavigateTo(const MapIcon& icon) {
    // The icon's share of the map as the scroll value keeps it at the same share of the view,
    // which cuts icons near either end: centre it in the view instead, as far as the map goes.
    plat::ScrollView* scroll = scrollRect.get();
    plat::RectTransform* view = scroll ? scroll->viewport() : nullptr;
    const float mapWidth = plat::RectTransform::of(gameObject()).rect().size().x;
    const float viewWidth = view ? view->rect().size().x : 0.0f;
    if (!view || mapWidth <= viewWidth) {
        NavigateTo(icon.percentPosOnMap.x);
        return;
    }
    const float centre = icon.percentPosOnMap.x * mapWidth;
    // On a map 4000 wide in a view of 1920, an icon at 0.3 has its centre at 1200 and gives (1200
    // - 960) / 2080, about 0.12. An icon at 0.1 gives a negative value, which the clamp turns into
    // the left end.
    NavigateTo(std::clamp((centre - viewWidth * 0.5f) / (mapWidth - viewWidth), 0.0f, 1.0f));
}

void Map::NavigateTo(float percent) {
    if (auto* scroll = scrollRect.get()) {
        scroll->setNormalizedPosition({percent, scroll->normalizedPosition().y});
    }
}

} // namespace game
