#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// Two tiles of background that scroll left without end, one put behind the other as it leaves;
// with a yOffset they also bob up and down.
class InfiniteBackground : public plat::Component {
public:
    plat::Handle<plat::GameObject> firstPart;
    plat::Handle<plat::GameObject> secondPart;
    float speed = 1.0f;
    float yOffset = 0.0f;
    int directionOfYPos = 1;
    float yStartPos = 0.0f;
    glm::vec3 centerPosFirstPart{0.0f};
    glm::vec3 centerPosSecondPart{0.0f};
    glm::vec2 sizeOfImages{0.0f};

    void onStarted() override;
    void onFrame() override;
};

} // namespace game
