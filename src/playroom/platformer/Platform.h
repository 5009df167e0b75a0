#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "playroom/platformer/PlatformRow.h"

#include <functional>

namespace game::PlayRoom::Games::Platformer {

// One sliding platform of the row. It slides over its free stretch and, once it has scrolled
// left of the disappear point, hides itself (back to the pool) and says so.
class Platform : public plat::Component {
public:
    float platformWidth = 0.0f;
    float occupiedArea = 0.0f;
    float movingGap = 0.0f;
    float startMovingPos = 0.0f;
    float speed = 0.0f;
    float timer = 0.0f;
    std::function<void()> OnPlatformDisappeared;
    plat::Handle<plat::GameObject> _disappearPos;

    void Init(plat::GameObject& disappearPos);
    void SetupPlatform(float area, float startPos, float platformSpeed);
    PlatformRow::Slot Slot() const { return {startMovingPos, occupiedArea, speed, platformWidth}; }

    void onFrame() override;
};

} // namespace game::PlayRoom::Games::Platformer
