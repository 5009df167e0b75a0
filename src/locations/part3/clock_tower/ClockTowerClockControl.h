#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace game {

class ClockTowerClockGear;
class ClockTowerHeadGear;
class ItemDefClick;

// The tower clock: a click opens its case, the gears go into their slots, and with every gear in
// its own slot the train runs; a click on the running clock closes it, its face ticks through its
// frames and the clock findable shows.
class ClockTowerClockControl : public plat::Component {
public:
    static constexpr float TRAIN_ANGLE = 359.0f;
    static constexpr float TRAIN_LOOP = 10.0f; // seconds of the driving gear's turn
    static constexpr float FRAME_TIME = 0.5f;
    static constexpr float RUNNING_VOLUME = 0.4f;

    plat::Handle<ItemDefClick> _closedClock, _opendClock;
    plat::Handle<ItemDefClick> _findableClock;
    std::vector<plat::Sprite> _clockAnimSprites;
    std::vector<plat::Handle<ClockTowerClockGear>> _clockTowerClockGears;
    plat::Handle<ClockTowerHeadGear> clockTowerHeadGear;
    plat::Handle<plat::AudioSource> _gearSource;
    plat::AudioClipRef _gearSound;

    bool clockOpened() const { return _clockOpend; }
    bool trainRunning() const { return _trainStarted; }
    // What the set-up found wrong with the train; empty when it can run.
    const std::vector<std::string>& trainFaults() const { return _trainFaults; }

    void onStarted() override;
    void RegisterOnClosedClockClicked();
    void RegisterOnOpenedClockClicked();
    void RegisterGearPlacingInClock();
    void GearAnimation();

private:
    plat::Routine ClockAnimation();
    void checkTrain();

    std::vector<std::string> _trainFaults;
    bool _clockOpend = false;
    bool _trainStarted = false;
    bool _clockClosedAgain = false;
};

} // namespace game
