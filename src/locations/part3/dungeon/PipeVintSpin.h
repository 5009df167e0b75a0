#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// A heavy valve turned by dragging round it on its collider: it turns only counter-clockwise, by
// a small share of the angle between it and the finger at each step, and is done after a full
// turn in all, over as many drags as it takes.
class PipeVintSpin : public plat::Component {
public:
    static constexpr float RAD_TO_DEG = 57.29578f;
    static constexpr float FULL_TURN = 360.0f;

    plat::AudioClipRef _vintSound;
    plat::Handle<plat::AudioSource> _soucre;
    float heavyRotationScale = 0.01f;
    plat::Action<> OnSpinCompleted;

    float totalRotation() const { return _totalRotation; }
    bool canSpin() const { return _canSpin; }

    // Bound in the scene.
    void EnableInteraction(bool enable) { _canSpin = enable; }
    void Reset();
    // The signed shortest turn from one angle to another, in (-180, 180].
    static float shortestDelta(float from, float to);

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    float _currentRotation = 0.0f;
    float _initialRotation = 0.0f;
    float _totalRotation = 0.0f;
    bool _canSpin = false;
};

} // namespace game
