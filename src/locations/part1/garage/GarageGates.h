#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace game {

// The garage door the goal lowers and raises again.
class GarageGates : public plat::Component {
public:
    static constexpr float OPEN_DUR = 1.2f;

    glm::vec2 topPos{0.0f};
    glm::vec2 downPos{0.0f};

    void onStarted() override;
    void openGates();
    void closeGates();
};

} // namespace game
