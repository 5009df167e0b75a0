#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace plat {
class GameObject;
class SkeletonAnimation;
} // namespace plat

namespace game {

class HospitalFly;

// One bee round the honey; sent to its place on the flower once the flower is watered.
class BeeArcadePrec : public plat::Component {
public:
    plat::Handle<plat::GameObject> flowerPos;
    plat::Handle<HospitalFly> chaoticMover;
    plat::Handle<plat::SkeletonAnimation> anim;
    std::string flowerLayer = "Characters"; // the sorting layer it sits in on the flower

    void onStarted() override;
    void moveToFlower(float duration);
    void stopMoving();
};

} // namespace game
