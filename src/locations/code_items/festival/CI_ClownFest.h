#pragma once

#include "interaction/items/ItemClickPlayAnim.h"

namespace game {

// The clown on the Ferris wheel: he spins while the wheel turns and cannot be clicked meanwhile.
class CI_ClownFest : public ItemClickPlayAnim {
public:
    static constexpr const char* ROTATE = "rotate";

    // Bound in the scene to his seat's start and stop.
    void startedRotating();
    void stopRotating();
};

} // namespace game
