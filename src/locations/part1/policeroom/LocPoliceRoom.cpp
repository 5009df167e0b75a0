#include "locations/part1/policeroom/LocPoliceRoom.h"

#include "platform/scene/GameObject.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

PoliceRoomSounds* policeRoomSoundsOf(const Location* loc) {
    return loc ? loc->GetLocationSounds<PoliceRoomSounds>() : nullptr;
}

void LocPoliceRoom::Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
                         INarrativesProvider* narrativesProvider) {
    Location::Init(sfxData, dialogs, narrativesProvider);
    startRoutine(waitForInit());
}

plat::Routine LocPoliceRoom::waitForInit() {
    co_await plat::WaitForSeconds{0.1f};
    TutorialManager* tm = TutorialManager::shared();
    if (TutorialManager::isTutShown()) {
        if (tm) {
            tm->gameObject().setActive(false);
        }
    } else if (tm) {
        tm->gameObject().setActive(true);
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
    isLocationInitialized = true;
}

void LocPoliceRoom::locStartPoint() {
    startRoutine(WaitForStart());
}

plat::Routine LocPoliceRoom::WaitForStart() {
    co_await plat::WaitWhile{[this] {
        return !isLocationInitialized || (!TutorialManager::isTutShown() && !isTutorialInitFinished);
    }};
    Location::locStartPoint();
}

} // namespace game
