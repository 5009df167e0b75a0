#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

namespace game {

// A bird flying from one side of the yard to the other and back, each flight at a new random
// height. The flights are tweens on the bird itself, so they end with the scene.
class CI_Bird : public plat::Component {
public:
    float SPEED = 1.7f;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    float leftPos = 0.0f;
    float rightPos = 0.0f;
    float mostBottomPos = 0.0f;
    float mostTopPos = 0.0f;

    const plat::TweenRef& flight() const { return flight_; }

    void onStarted() override;
    void onDestroyed() override;

private:
    void flyTo(float x, float facing);

    plat::Transform* tr_ = nullptr; // its own transform, cached at start
    plat::TweenRef flight_;
};

} // namespace game
