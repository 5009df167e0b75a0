#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// The rubber band fastened to a rock: pulled down it stretches with the finger, and let go at a
// full pull of one world unit it snaps up, flings the rock and the rock breaks on the floor. A
// shorter pull springs back.
class RubberControl : public ItemInter {
public:
    static constexpr float STRETCH_SOUND_PULL = 0.2f;
    static constexpr float FULL_STRETCH_EPSILON = 1e-10f; // squared distance to the desired scale
    static constexpr float SNAP_SCALE_Y = -0.2f;
    static constexpr float SETTLE_SCALE_Y = 0.5f;
    static constexpr float SNAP_TIME = 0.4f;
    static constexpr float FALL_TIME = 0.5f;

    glm::vec2 _desiredScale{1.0f, 2.0f};
    plat::Handle<plat::GameObject> _rubberFastening;
    plat::Handle<plat::GameObject> _rubberTargetPos;
    plat::Handle<plat::GameObject> _brokenRockParent;
    glm::vec3 _rubberFasteningFloorPos{0.0f};
    plat::AudioClipRef _glassBreakSound;
    plat::AudioClipRef _wormSound;

    bool isBroken() const { return _broken; }

    void Initialize(Location* loc) override;
    using ItemInter::touchDown;
    void touchDown(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    void dragged(glm::vec3 mouseWorldPos) override;

private:
    void follow();
    plat::Routine Break();

    glm::vec2 _initialScale{1.0f};
    glm::vec2 _touchPos{0.0f};
    bool _isStretchedSoundPlayed = false;
    bool _breaking = false;
    bool _broken = false;
};

} // namespace game
