/*
 * Starts endless tweens on up to three needles, passing over those not set.
 */
#include "locations/part2/power_plant/FakeArrowsControl.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void FakeArrowsControl::onStarted() {
    auto& tweens = engine().tweens();
    if (plat::GameObject* a = arrow1.get()) {
        // A relative full turn ends at the angle it began, so the loop shows no jump; the needle
        // turns 45 degrees a second.
        tweens.rotateLocal(*a, {0.0f, 0.0f, -360.0f}, 8.0f, plat::RotateMode::Beyond360)
            .setRelative()
            .setEase(plat::Ease::Linear)
            .setLoops(-1);
    }
    if (plat::GameObject* a = arrow2.get()) {
        // Set before the punch, which swings about the angle it finds.
        a->transform().setLocalEulerAngles({0.0f, 0.0f, -120.0f});
        tweens.punchRotation(*a, {0.0f, 0.0f, -15.0f}, 5.0f, 3, 1.0f).setLoops(-1);
    }
    if (plat::GameObject* a = arrow3.get()) {
        tweens.punchRotation(*a, {0.0f, 0.0f, -5.0f}, 1.0f, 5, 1.0f).setLoops(-1);
    }
}

} // namespace game
