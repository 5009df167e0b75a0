#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

// The magician's hat: a click shakes it and one piece of confetti drops out to the ground, the
// pieces in turn; a piece still falling is not dropped again.
class CI_HatControl : public plat::Component {
public:
    static constexpr float SHAKE_DURATION = 1.0f;
    static constexpr float SHAKE_STRENGTH = 15.0f;
    static constexpr int SHAKE_VIBRATO = 7;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;
    static constexpr float DROP_SPREAD = 0.5f;
    static constexpr float DROP_DURATION = 0.55f;

    std::vector<plat::Handle<plat::GameObject>> confetti;
    plat::Handle<plat::GameObject> hat;
    plat::Handle<plat::GameObject> targetPos;
    std::vector<bool> isBusy;
    int ind = 0;

    void onStarted() override;
    // Bound in the scene to the hat's click.
    void hatClicked();
    void dropConfetti();
};

} // namespace game
