#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// Makes a character blink: eyes open for openedEyesTime, then shut, open, shut, half open, half
// shut and open again, in blinkTime steps, while its object is active.
class EyesBlinking : public plat::Component {
public:
    plat::Handle<plat::GameObject> eye_1;
    plat::Handle<plat::GameObject> eye_2;
    float openedEyesTime = 3.0f;
    float blinkTime = 0.1f;

    void onStarted() override { startRoutine(Blink()); }

private:
    plat::Routine Blink();
    void show(bool open);
};

} // namespace game
