/*
 * Drives a location from set-up to end, with the finds held as bits in locationState_. initGame
 * starts a routine that initialises the location, restores the stored mask, hooks the callbacks
 * and then starts the location. A find returns through itemFoundCallback, which updates the mask
 * and activates the goal once it equals showLastElementCondition_. The end arrives in
 * OnLocationEnded, which saves before FinishGame releases the location.
 */
#include "core/run/Game.h"

#include "core/assets/AddressablePrefabsManager.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/hub/IGameplayBar.h"
#include "core/hub/ILocationReports.h"
#include "core/progress/DataManager.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

#include <cstdint>

namespace game {

int Game::bitOf(int index) {
    // The shift is done unsigned, so bit 31 is reached without signed overflow. Index 0 gives 1,
    // index 3 gives 8, and the modulo keeps the shift below 32.
    return static_cast<int>(1u << (static_cast<std::uint32_t>(index) % 32u));
}

int Game::allFoundMask(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    // Shifting a 32-bit value by 32 is undefined, so full masks are handled before the shift
    // below.
    if (count >= 32) {
        return -1; // all 32 bits
    }
    // Five findables give 32 - 1 = 31, which is bits 0 to 4.
    return static_cast<int>((1u << count) - 1u);
}

void Game::onCreated() {
    gm_ = GameManager::shared();
}

ILocationReports* Game::reports() const {
    GameManager* hub = gm_.get();
    return hub ? hub->locationReports.get() : nullptr;
}

plat::LocalizedString Game::findClueText() const {
    GameManager* hub = gm_.get();
    return hub ? hub->gameTexts.lastItemUIText : plat::LocalizedString{};
}

void Game::loadGame(Location* loc, std::function<void(Location*)> onReady,
                    std::function<void(Location*)> onFinished) {
    OnReadyCallback = std::move(onReady);
    OnGameFinished = std::move(onFinished);
    initGame(loc);
}

void Game::initGame(Location* loadedLocation) {
    // A run left before its end must not reach into this one.
    stopRoutine(setup_);
    stopRoutine(activation_);
    location_ = loadedLocation;
    setup_ = startRoutine(waitAndInitGame());
    // May be set after the routine has started, because waitAndInitGame does not read it until its
    // first wait is over.
    isAlreadyCompleted_ = loadedLocation && DataManager::IsLocationCompleted(loadedLocation->locName());
}

plat::Routine Game::waitAndInitGame() {
    Location* loc = location_.get();
    if (!loc) {
        co_return;
    }
    loc->gameObject().setActive(true);
    co_await plat::WaitForSeconds{0.1f};
    loc = location_.get();
    if (!loc) {
        co_return; // released during the wait (the back button)
    }
    GameManager* hub = gm_.get();
    loc->Init(SoundManager::shared().sfxDataPtr().get(), hub ? &hub->locSpecTexts : nullptr, this);
    IsLocationStarted_ = false;
    loadData();

    // The callbacks below hold a handle instead of this, so one raised after the game component is
    // gone does nothing.
    plat::Handle<Game> self(this);
    for (std::size_t i = 0; i < loc->findables.size(); ++i) {
        Findable* f = loc->findables[i].get();
        // An empty slot is skipped but keeps its index, and allFoundMask counts it too, so later
        // findables keep their stored bits.
        if (!f) {
            continue;
        }
        const int index = static_cast<int>(i);
        f->init(index, (locationState_ & bitOf(index)) != 0, &loc->transform());
        f->foundCallback.add([self](Findable* item, bool first) {
            if (Game* g = self.get()) {
                g->itemFoundCallback(item, first);
            }
        });
        if (IGameplayBar* bar = hub ? hub->uiGamePlay.as<IGameplayBar>() : nullptr) {
            f->setUiIcon(bar->itemIcon(i));
        }
    }
    isLastElementActivated_ = false;

    if (isAlreadyCompleted_) {
        // A replay starts with an empty mask, so the items must be found again. The findables were
        // initialised from the stored mask just above and keep isFound, so finding those again
        // does not count as a first find.
        locationState_ = 0;
    } else {
        for (auto& h : loc->findables) {
            if (Findable* f = h.get(); f && f->isFound()) {
                // The bit is already set, since isFound came from this same mask; here the
                // unchanged state is simply written back.
                SaveItemFound(f);
                f->leaveAsFound();
            }
        }
        // Covers a run left after the last find but before the goal was done: with five findables
        // a stored 31 matches at once. It also holds for a location without findables, where both
        // values are 0. The routine started here waits for the location to start.
        if (locationState_ == showLastElementCondition_ && !isLastElementActivated_) {
            ActivateLastItem();
        }
    }

    IsLocationStarted_ = false;
    // Both callbacks must be added before locStartPoint: without a speech window the opening line
    // finishes at once and raises the start inside that call.
    loc->locStartedCallback.add([self] {
        if (Game* g = self.get()) {
            g->OnLocationStarted();
        }
    });
    loc->locEndedCallback.add([self](Location* l, bool clue) {
        if (Game* g = self.get()) {
            g->OnLocationEnded(l, clue);
        }
    });
    loc->locStartPoint();
    if (OnReadyCallback) {
        OnReadyCallback(loc);
    }
    co_await plat::NextFrame{};
}

void Game::loadData() {
    Location* loc = location_.get();
    locationState_ = loc ? DataManager::GetLocationState(loc->locName()) : 0;
    showLastElementCondition_ = loc ? allFoundMask(loc->findables.size()) : 0;
}

bool Game::isItemFound(int index) const {
    return (locationState_ & bitOf(index)) != 0;
}

void Game::OnLocationStarted() {
    IsLocationStarted_ = true;
    Location* loc = location_.get();
    if (!loc) {
        return;
    }
    if (ILocationReports* r = reports()) {
        r->LocationStarted(*loc, isAlreadyCompleted_);
    }
    // With nothing left to find, the bar does not scroll through the items.
    if (locationState_ != showLastElementCondition_) {
        if (GameManager* hub = gm_.get()) {
            if (auto* bar = hub->uiGamePlay.as<IGameplayBar>()) {
                bar->showScrollingAllTheElements();
            }
        }
    }
}

void Game::itemFoundCallback(Findable* item, bool isFirstFound) {
    Location* loc = location_.get();
    if (!item || !loc) {
        return;
    }
    // The mask must be updated first, as the readiness test on the next line compares it.
    SaveItemFound(item);
    ActivateLastItemIfReady();
    const auto& hints = loc->locTextsData.hintsData;
    // An index without hint data gives an empty name, so the find is still reported.
    const std::string itemName = item->index() >= 0 && static_cast<std::size_t>(item->index()) < hints.size()
                                     ? hints[static_cast<std::size_t>(item->index())].itemName
                                     : std::string{};
    if (ILocationReports* r = reports()) {
        // The last argument is true only for a first find on which a hint was spent; repeated
        // finds pass false without reading the flag.
        r->ItemFound(*loc, itemName,
                     isFirstFound && ResourceManager::shared().IsHintUsedFor(loc, item->index()));
    }
}

void Game::SaveItemFound(Findable* item) {
    locationState_ |= bitOf(item->index());
    SaveData(false);
}

void Game::SaveData(bool isLocCompleted) {
    Location* loc = location_.get();
    // A replay of a completed location writes nothing, so its stored mask is not replaced by the
    // one that restarted at 0.
    if (isAlreadyCompleted_ || !loc) {
        return;
    }
    DataManager::SaveLocationState(loc->locName(), locationState_);
    // A completion is never taken back.
    DataManager::SaveLocationCompleted(
        loc->locName(), isLocCompleted ? true : DataManager::IsLocationCompleted(loc->locName()));
}

void Game::ActivateLastItem() {
    activation_ = startRoutine(WaitForGameStartAndActivate());
}

void Game::ActivateLastItemIfReady() {
    if (locationState_ == showLastElementCondition_ && !isLastElementActivated_) {
        ActivateLastItem();
    }
}

plat::Routine Game::WaitForGameStartAndActivate() {
    plat::Log::line("LB__ Activate Item 1");
    // The goal can be requested during set-up, while the opening line is still to come, so the
    // show is held until OnLocationStarted sets the flag.
    co_await plat::WaitUntil{[this] { return IsLocationStarted_; }};
    plat::Log::line("LB__ Activate Item 2");
    isLastElementActivated_ = true; // set when the show starts, before its handler runs
    plat::Handle<Location> loc = location_;
    // The bar receives this as a callback; the handle makes it do nothing if the location is gone
    // when it runs.
    auto activate = [loc] {
        if (Location* l = loc.get()) {
            l->activateLastElement();
        }
    };
    GameManager* hub = gm_.get();
    if (IGameplayBar* bar = hub ? hub->uiGamePlay.as<IGameplayBar>() : nullptr) {
        bar->showItemForLastElement(activate);
    } else {
        activate();
    }
}

void Game::OnLocationEnded(Location* loc, bool isClueFound) {
    if (!loc) {
        return;
    }
    plat::Log::line(std::string("LOC__ locationEnded, loc: ") + std::string(toString(loc->locName())));
    ILocationReports* r = reports();
    if (r) {
        r->LocationFinished(*loc);
    }
    // Saved between the two reports and before FinishGame, which releases the location whose name
    // the save needs. Without the clue, the completed flag keeps its stored value.
    SaveData(isClueFound);
    if (r) {
        r->LevelCompleted(*loc, isAlreadyCompleted_);
    }
    FinishGame();
}

void Game::FinishGame() {
    // The run is over: nothing of it may act on the next one.
    stopRoutine(setup_);
    stopRoutine(activation_);
    Location* loc = location_.get();
    if (loc) {
        if (AddressablePrefabsManager* assets = AddressablePrefabsManager::shared()) {
            assets->ReleaseAsset(std::string(toString(loc->locName())), &loc->gameObject());
        }
    }
    if (OnGameFinished) {
        OnGameFinished(loc);
    }
    GameManager* hub = gm_.get();
    if (hub && hub->mainCamera) {
        if (auto* focuser = hub->mainCamera->gameObject().getComponent<CamFocuser>()) {
            focuser->KillTweens();
            focuser->resetToDefaultSize();
        }
    }
}

} // namespace game
