#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <vector>

namespace game {

class ItemDefDrag_2;
class ItemDragToSlots;

// One gear of the tower clock: dragged from where it lies to its spot under the clock, then into a
// slot of the open case; once the train runs it turns, and turns the gears it meshes with the other
// way at the ratio of their teeth.
class ClockTowerClockGear : public plat::Component {
public:
    int GearTeethCount = 0;
    std::vector<plat::Handle<ClockTowerClockGear>> GearsToRotate; // the gears it drives
    bool IsStaticGear = false;
    plat::Handle<ItemDefDrag_2> GearDrag;          // to the spot under the clock; none for a static gear
    plat::Handle<ItemDragToSlots> GearDragToSlots; // into a slot of the case; off until under the clock
    plat::Handle<plat::GameObject> GearPlacingInClock;

    bool IsPlacedUnderClock() const { return _isPlacedUnderClock; }
    bool IsPlacedInClockClock() const { return _isPlacedInClockClock; }
    // The seconds of one turn and its signed angle once the train runs; 0 while it stands.
    float loopSeconds() const { return _loopSeconds; }
    float loopAngle() const { return _loopAngle; }

    void onStarted() override;
    virtual void Init();
    // Turns by angle degrees every time seconds, for ever, and drives its gears. The clock calls it
    // on the driving gear only once it has checked that the train is a tree with teeth.
    virtual void Rotate(float angle, float time);
    virtual void Swiped() {}
    // Static, or in the slot whose id is its own.
    bool CheckForRightPlacing() const;

private:
    void PlacedUnderClock();

    plat::TweenRef _turn;
    float _loopSeconds = 0.0f;
    float _loopAngle = 0.0f;
    bool _isPlacedUnderClock = false;
    bool _isPlacedInClockClock = false;
};

} // namespace game
