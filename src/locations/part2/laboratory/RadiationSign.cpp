/*
 * Runs an endless pulse on the sign's scale while it waits, and passes presses, moves and releases
 * on to its actions after the base drag item has handled them. A press kills the pulse and a
 * release starts it again.
 */
#include "locations/part2/laboratory/RadiationSign.h"

#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void RadiationSign::onStarted() {
    ItemInter::onStarted();
    if (isInitialized()) {
        makeScaleAnim();
        return;
    }
    // The callback may run after the sign is gone, so it holds a handle and tests it.
    plat::Handle<RadiationSign> self(this);
    onInitialized.add([self] {
        if (self) {
            self->makeScaleAnim();
        }
    });
}

void RadiationSign::makeScaleAnim() {
    const glm::vec2 s = originScale() * PULSE;
    engine()
        .tweens()
        .scale(gameObject(), {s.x, s.y, 0.0f}, PULSE_DUR)
        .setEase(plat::Ease::Linear)
        .setLoops(-1, plat::LoopType::Yoyo);
}

void RadiationSign::touchDown() {
    engine().tweens().killTweensOf(gameObject());
    ItemDefDrag_2::touchDown();
    OnTouchedDown.invoke();
}

void RadiationSign::dragged(glm::vec3 mouseWorldPos) {
    ItemDefDrag_2::dragged(mouseWorldPos);
    OnDrag.invoke(mouseWorldPos);
}

void RadiationSign::touchUp(bool isDragged) {
    ItemDefDrag_2::touchUp(isDragged);
    makeScaleAnim();
    OnTouchedUp.invoke(isDragged);
}

} // namespace game
