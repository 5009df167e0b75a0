/*
 * Scales the band between its starting scale and _desiredScale by how far the pointer has dropped
 * since touchDown, and carries the fastened object along on a marker. The release decides the
 * outcome: at full stretch touchUp starts the Break routine, otherwise the scale is reset. Once
 * Break sets _breaking, further drags and releases no longer touch the scale.
 */
#include "locations/part3/secret_stairs/RubberControl.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

void RubberControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    const glm::vec3 s = transform().localScale();
    _initialScale = {s.x, s.y};
}

void RubberControl::touchDown(glm::vec3 mouseWorldPos) {
    ItemInter::touchDown(mouseWorldPos);
    _touchPos = glm::vec2(mouseWorldPos);
}

// Copies the marker's world position, so it must run after each change of the band's scale or the
// fastening lags behind.
void RubberControl::follow() {
    plat::GameObject* fastening = _rubberFastening.get();
    plat::GameObject* target = _rubberTargetPos.get();
    if (fastening && target) {
        fastening->transform().setPosition(target->transform().position());
    }
}

void RubberControl::dragged(glm::vec3 mouseWorldPos) {
    if (_breaking) {
        return;
    }
    const float pull = _touchPos.y - mouseWorldPos.y; // pulling down is positive
    // From a y scale of 1 to 2, a pull of 0.25 gives 1.25; upward pulls clamp to 0, longer ones to
    // 1.
    const float t = std::clamp(pull, 0.0f, 1.0f);
    const glm::vec2 s = _initialScale + (_desiredScale - _initialScale) * t;
    transform().setLocalScale({s.x, s.y, 0.0f});
    follow();
    if (pull >= STRETCH_SOUND_PULL && !_isStretchedSoundPlayed) {
        _isStretchedSoundPlayed = true;
        SoundManager::PlaySound(_wormSound, 1.0f);
    }
}

void RubberControl::touchUp(bool isDragged) {
    ItemInter::touchUp(isDragged);
    _isStretchedSoundPlayed = false;
    if (_breaking) {
        return;
    }
    const glm::vec3 s = transform().localScale();
    const glm::vec2 d = glm::vec2(s.x, s.y) - _desiredScale;
    // The limit is a squared distance, so each scale may be off by about 0.00001 at most.
    if (glm::dot(d, d) <= FULL_STRETCH_EPSILON) {
        startRoutine(Break());
        return;
    }
    transform().setLocalScale({1.0f, 1.0f, 0.0f});
    follow();
}

plat::Routine RubberControl::Break() {
    _breaking = true;
    disableInteractionAtFinish = true;
    enableInteraction(false);
    plat::TweenManager& tweens = engine().tweens();
    plat::TweenRef snap = tweens.scaleY(gameObject(), SNAP_SCALE_Y, SNAP_TIME).setEase(plat::Ease::InSine);
    while (snap.isActive()) {
        follow();
        co_await plat::NextFrame{};
    }
    follow();
    // The settling is not awaited and follow() is no longer called, since it would drag the
    // falling fastening back to the band.
    tweens.scaleY(gameObject(), SETTLE_SCALE_Y, SNAP_TIME).setEase(plat::Ease::InSine);
    if (plat::GameObject* fastening = _rubberFastening.get()) {
        co_await tweens.moveLocal(*fastening, _rubberFasteningFloorPos, FALL_TIME)
            .setEase(plat::Ease::InSine);
    }
    SoundManager::PlaySound(_glassBreakSound, 1.0f);
    // Looked up again because the object may have gone while the routine was suspended.
    if (plat::GameObject* fastening = _rubberFastening.get()) {
        fastening->setActive(false);
    }
    if (plat::GameObject* broken = _brokenRockParent.get()) {
        broken->setActive(true);
    }
    _broken = true;
}

} // namespace game
