/*
 * Each frame, puts the object on the leg whose state the animator is in, and leaves it where it is
 * when no leg matches.
 */
#include "locations/kit/AnimatorMotion.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

void AnimatorMotion::onFrame() {
    const plat::Animator* a = animator.get();
    if (!a || !a->enabled()) {
        return;
    }
    for (const Leg& leg : legs) {
        if (a->isInState(leg.state)) {
            // Clamped, so time past 1 holds the end point.
            const float t = std::clamp(a->normalizedTime(), 0.0f, 1.0f);
            transform().setLocalPosition(glm::mix(leg.from, leg.to, t));
            return;
        }
    }
}

} // namespace game
