/*
 * Holds back the start of the location until its setup is done and, on the first play, until the
 * tutorial is ready. Init launches waitForInit, which either starts the tutorial or, if it was
 * already shown, launches the routine that rings the phone. locStartPoint only begins a wait on
 * the two public flags, and the base class start runs after it.
 */
#include "locations/part1/policeroom/LocPoliceRoom.h"

#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"
#include "ui/tutorial/ITutorialPhone.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

PoliceRoomSounds* policeRoomSoundsOf(const Location* loc) {
    return loc ? loc->GetLocationSounds<PoliceRoomSounds>() : nullptr;
}

void LocPoliceRoom::Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
                         INarrativesProvider* narrativesProvider) {
    Location::Init(sfxData, dialogs, narrativesProvider);
    // Read once and kept for the whole visit, so that foundSoFar judges each find by the same rule
    // until the end.
    isReplay_ = DataManager::IsLocationCompleted(locName());
    plat::Handle<LocPoliceRoom> self(this);
    locStartedCallback.add([self] {
        if (self) {
            self->isStarted_ = true;
        }
    });
    startRoutine(waitForInit());
}

plat::Routine LocPoliceRoom::waitForInit() {
    co_await plat::WaitForSeconds{0.1f};
    TutorialManager* tm = TutorialManager::shared();
    if (TutorialManager::isTutShown()) {
        if (tm) {
            tm->gameObject().setActive(false);
        }
        startRoutine(ringWhenItsTurnComes());
    } else if (tm) {
        tm->gameObject().setActive(true);
        // Earlier listeners are dropped first. The new one is added before startTutorial, so a
        // finish signalled during that call is not missed.
        tm->onTutorialInitFinished.clear();
        plat::Handle<LocPoliceRoom> self(this);
        tm->onTutorialInitFinished.add([self] {
            if (self) {
                self->isTutorialInitFinished = true;
            }
        });
        tm->startTutorial(gameObject().getComponent<LocationForTutorial>());
    } else {
        isTutorialInitFinished = true; // no tutorial in this scene: nothing to wait for
    }
    // Set last, as this opens the gate in WaitForStart; by now the tutorial has been started or
    // ruled out.
    isLocationInitialized = true;
}

void LocPoliceRoom::locStartPoint() {
    startRoutine(WaitForStart());
}

plat::Routine LocPoliceRoom::WaitForStart() {
    // If the tutorial was already shown, isLocationInitialized alone releases the wait; otherwise
    // isTutorialInitFinished is needed too.
    co_await plat::WaitWhile{[this] {
        return !isLocationInitialized || (!TutorialManager::isTutShown() && !isTutorialInitFinished);
    }};
    Location::locStartPoint();
}

bool LocPoliceRoom::foundSoFar(const Findable* f) const {
    // A replay keeps every object stored as found: only this visit's finds count then.
    return f && (f->isCurrentlyFound() || (f->isFound() && !isReplay_));
}

bool LocPoliceRoom::foundSoFar(const ItemDefClick* item) const {
    return item && foundSoFar(item->gameObject().getComponent<Findable>());
}

plat::Routine LocPoliceRoom::ringWhenItsTurnComes() {
    LocationForTutorial* tut = gameObject().getComponent<LocationForTutorial>();
    if (!tut) {
        co_return;
    }
    plat::Handle<LocationForTutorial> t(tut);
    // The wait also ends if the tutorial component disappears, as its item references could never
    // be met then. The test after the delay catches that case.
    co_await plat::WaitUntil{[this, t] {
        return !t || (isStarted_ && foundSoFar(t->itemSheriffBadge.get()) && foundSoFar(t->itemGun.get()) &&
                      foundSoFar(t->recycleBin.get()) && foundSoFar(t->handCuffs.get()));
    }};
    co_await plat::WaitForSeconds{phoneRingDelay};
    // Checked again because things may change during the delay: a handset already found needs no
    // call.
    if (!t || !t->phoneHeadset || foundSoFar(t->phoneHeadset.get())) {
        co_return;
    }
    // The phone is reached through its interface, so the room doesn't depend on the concrete phone
    // class.
    if (auto* phone = t->phone.as<ITutorialPhone>()) {
        phone->startRinging();
    }
}

} // namespace game
