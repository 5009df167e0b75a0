#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class AudioSource;
}

namespace game {

// Turned about its centre like a wheel by dragging around it; finished after enough laps.
class ItemDefSpin : public ItemInter {
public:
    float SpeenSpeed = 15.0f;
    float RotateLapAmount = 0.0f; // laps; 0 never finishes
    bool _blockClockwiseSpin = false;
    bool _blockCounterclockwiseSpin = false;
    bool _flipRotationDelta = false;
    plat::AudioClipRef _spinSound;
    plat::Handle<plat::AudioSource> _source;

    float LapsComplete() const { return LapsComplete_; }
    float TotalRotation() const { return TotalRotation_; }
    glm::vec3 startPosition() const { return _startPosition; }
    glm::vec3 centerPosition() const { return _centerPosition; }

    // The signed angle in degrees from one vector to another about an axis.
    static float signedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

    void Initialize(Location* loc) override;
    using ItemInter::touchDown;
    void touchDown(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    void dragged(glm::vec3 mouseWorldPos) override;

    virtual void BlockClockwiseSpin(bool block) { _blockClockwiseSpin = block; }
    virtual void BlockCounterclockwiseSpin(bool block) { _blockCounterclockwiseSpin = block; }

private:
    glm::vec3 pointerThroughMainCamera() const;

    float LapsComplete_ = 0.0f;
    float TotalRotation_ = 0.0f;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _centerPosition{0.0f};
};

} // namespace game
