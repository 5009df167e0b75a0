#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"

#include <glm/glm.hpp>

namespace game {

// Finished by shaking the device a number of times; reports shakes as they come.
class ItemDefShake : public ItemInter {
public:
    int _shakeTargetAmount = 0; // 0: never finishes, only reports
    float _shakeDetectionThreshold = 3.6f;
    float _minShakeInterval = 0.2f;
    float _shakeStopThreshold = 0.1f;
    plat::Action<> OnShakeStarted;
    plat::Action<> OnShakeStopped;
    plat::Action<glm::vec3> OnShake;

    int shakeCount() const { return _shakeCount; }
    bool shaking() const { return _shaking; }

    void Initialize(Location* loc) override;
    void onFrame() override;
    using ItemInter::touchDown;
    void touchDown(glm::vec3 mouseWorldPos) override;

private:
    float _sqrShakeDetectionThreshold = 0.0f;
    double _timeSinceLastShake = 0.0; // unscaled time of the last counted shake
    int _shakeCount = 0;
    bool _shaking = false;
    float _timeSinceShakeStop = 0.0f;
    bool _initialized = false;
};

} // namespace game
