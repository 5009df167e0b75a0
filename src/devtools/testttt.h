#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace game {

// Developer frame-timing test: logs each frame's time from the frame itself and from two routines.
// We have no end-of-frame wait; the "end of frame" routine measures to its next resume.
class testttt : public plat::Component {
public:
    static constexpr const char* SEPARATOR = "===================";

    bool isPaused = false;

    void onStarted() override;
    void onFrame() override;

private:
    plat::Routine endOfFrame();
    plat::Routine nullWait();
};

} // namespace game
