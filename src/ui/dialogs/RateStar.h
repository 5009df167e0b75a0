#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class Image;
class RectTransform;
} // namespace plat

namespace game {

// One decorative star of the rate dialog: flies in, pulses once, the last one keeps pulsing.
class RateStar : public plat::Component {
public:
    plat::Handle<plat::Image> topStar;
    plat::Handle<plat::Image> topStarPulse;
    plat::Handle<plat::RectTransform> topStarRT;
    glm::vec2 originTopPos{0.0f};
    bool isInit = false;

    void Init();
    void SetUp();
    void ShowUp(float delay, bool loopPulse);
    void StartPulsing();
};

} // namespace game
