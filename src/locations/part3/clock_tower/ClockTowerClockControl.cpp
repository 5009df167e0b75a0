/*
 * Takes the clock through its stages: closed, opened, gears placed, closed again, and finally the
 * clock that can be found. Each stage is reached through a callback bound in onStarted(), and the
 * flags _clockOpend, _trainStarted and _clockClosedAgain keep the order and stop a stage from
 * running twice. The gear train is checked once at the start, and its faults decide later whether
 * the gears turn. A faulty train stops only the turning, so the player can still finish.
 */
#include "locations/part3/clock_tower/ClockTowerClockControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/clock_tower/ClockTowerClockGear.h"
#include "locations/part3/clock_tower/ClockTowerHeadGear.h"
#include "locations/part3/clock_tower/GearTrain.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <map>

namespace game {

void ClockTowerClockControl::onStarted() {
    plat::Handle<ClockTowerClockControl> self(this);
    if (ItemDefClick* closed = _closedClock.get()) {
        closed->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterOnClosedClockClicked();
            }
        });
    }
    if (ItemDefClick* opened = _opendClock.get()) {
        opened->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterOnOpenedClockClicked();
            }
        });
    }
    for (const auto& h : _clockTowerClockGears) {
        ClockTowerClockGear* gear = h.get();
        ItemDragToSlots* slots = gear ? gear->GearDragToSlots.get() : nullptr;
        // Only gears with both a drag part and slots are for the player to place; the others take
        // no callbacks here.
        if (!gear || !gear->GearDrag || !slots) {
            continue;
        }
        // Gears are refused until the case has been opened.
        slots->additionalConditionForPlacing.add([self] { return self && self->_clockOpend; });
        slots->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterGearPlacingInClock();
            }
        });
    }
    // Walks the gears' GearsToRotate as they are now, so the meshes must be set before this
    // component starts; later changes are not checked.
    checkTrain();
}

// The train as the scene meshes it, walked from the driving gear with a visited set, so a gear
// driven twice or a loop is reported here instead of turning gears for ever when it starts.
void ClockTowerClockControl::checkTrain() {
    _trainFaults.clear();
    ClockTowerClockGear* head = clockTowerHeadGear.get();
    if (!head) {
        _trainFaults.emplace_back("there is no driving gear");
    } else {
        // Maps each gear to its position in order, which is also its number in the list given to
        // GearTrain. The driving gear is 0, the gear that faults(0) starts from.
        std::map<const ClockTowerClockGear*, std::size_t> index{{head, 0}};
        std::vector<ClockTowerClockGear*> order{head};
        std::vector<GearTrain::Gear> gears;
        // Walked by position because order grows inside the loop; iterators into it would not
        // survive the growth.
        for (std::size_t i = 0; i < order.size(); ++i) {
            GearTrain::Gear g{order[i]->GearTeethCount, {}};
            for (const auto& h : order[i]->GearsToRotate) {
                ClockTowerClockGear* next = h.get();
                if (!next) {
                    continue; // a mesh with nothing turns nothing
                }
                // A new gear gets the number it is about to have in order, and a known one keeps
                // its own. If the head drives A and B, they become 1 and 2; if A also drives B,
                // emplace finds 2 and adds no gear, but the second drive is still recorded, so
                // GearTrain sees B driven twice.
                auto [at, added] = index.emplace(next, order.size());
                if (added) {
                    order.push_back(next);
                }
                g.drives.push_back(at->second);
            }
            gears.push_back(std::move(g));
        }
        _trainFaults = GearTrain(std::move(gears)).faults(0);
    }
    for (const std::string& fault : _trainFaults) {
        plat::Log::line("LOC__ ClockTower gear train: " + fault + "; the gears will not turn");
    }
}

void ClockTowerClockControl::RegisterOnClosedClockClicked() {
    if (ItemDefClick* opened = _opendClock.get()) {
        opened->gameObject().setActive(true);
    }
    if (ItemDefClick* closed = _closedClock.get()) {
        // Interaction goes off here and is not turned on again, so the closed clock shown later is
        // only the picture that ClockAnimation() plays on.
        closed->enableInteraction(false);
        closed->gameObject().setActive(false);
    }
    _clockOpend = true;
}

void ClockTowerClockControl::RegisterGearPlacingInClock() {
    if (_trainStarted) {
        return;
    }
    // Runs after each placed gear, and one gear not rightly placed is enough to wait for the next
    // call. Empty handles are skipped and do not hold the train back.
    for (const auto& h : _clockTowerClockGears) {
        if (ClockTowerClockGear* gear = h.get(); gear && !gear->CheckForRightPlacing()) {
            return;
        }
    }
    GearAnimation();
}

void ClockTowerClockControl::GearAnimation() {
    if (_trainStarted) {
        return;
    }
    _trainStarted = true;
    SoundManager::shared().PlaySound(_gearSource.get(), _gearSound, true, 0.0f);
    if (ItemDefClick* opened = _opendClock.get()) {
        // Enabled whatever the train check found, since a click on the open clock is the way to
        // the next stage.
        opened->enableInteraction(true);
    }
    ClockTowerHeadGear* head = clockTowerHeadGear.get();
    // A loop or a doubly driven gear could keep passing the turn on, so Rotate() is called only
    // for a train without faults.
    if (head && _trainFaults.empty()) {
        head->Rotate(TRAIN_ANGLE, TRAIN_LOOP);
    }
}

void ClockTowerClockControl::RegisterOnOpenedClockClicked() {
    // A second click must not start a second ClockAnimation() over the first.
    if (_clockClosedAgain) {
        return;
    }
    _clockClosedAgain = true;
    if (ItemDefClick* opened = _opendClock.get()) {
        opened->gameObject().setActive(false);
    }
    // The gears put in lie loose over the case, not under it: they close in with it.
    for (const auto& h : _clockTowerClockGears) {
        // Only gears that have slots are hidden one by one here.
        if (ClockTowerClockGear* gear = h.get(); gear && gear->GearDragToSlots) {
            gear->gameObject().setActive(false);
        }
    }
    if (ItemDefClick* closed = _closedClock.get()) {
        closed->gameObject().setActive(true);
    }
    startRoutine(ClockAnimation());
}

plat::Routine ClockTowerClockControl::ClockAnimation() {
    if (plat::AudioSource* source = _gearSource.get()) {
        source->stop();
    }
    for (const plat::Sprite& frame : _clockAnimSprites) {
        // The wait comes before the sprite, so the old picture stays for one FRAME_TIME and the
        // last frame is followed at once by the clock to find.
        co_await plat::WaitForSeconds{FRAME_TIME};
        // Looked up again for each frame, as the object may have gone during the wait; the
        // remaining frames then pass without drawing.
        if (ItemDefClick* closed = _closedClock.get()) {
            if (auto* sr = closed->gameObject().getComponent<plat::SpriteRenderer>()) {
                sr->setSprite(frame);
            }
        }
    }
    // Shown only after the last frame, so it cannot be taken while the animation is running. With
    // no frames it appears straight away.
    if (ItemDefClick* clock = _findableClock.get()) {
        clock->gameObject().setActive(true);
        clock->enableInteraction(true);
    }
    if (plat::AudioSource* source = _gearSource.get()) {
        source->setVolume(RUNNING_VOLUME);
    }
}

} // namespace game
