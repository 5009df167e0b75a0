#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace game::PlayRoom {

class Utils {
public:
    static constexpr int BLINK_STEPS = 8;
    static constexpr float BLINK_STEP_DUR = 0.07f;

    // A lost player blinks: hidden, shown, ... eight steps of 0.07 s, ending shown.
    static plat::Routine BlinkGameOverPlayer(plat::Handle<plat::SpriteRenderer> renderer);
};

} // namespace game::PlayRoom
