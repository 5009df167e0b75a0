#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game::PlayRoom {

// A pooled rock or cactus: once it has scrolled past the left mark it says so and hides, which
// gives it back to its pool.
class RunnerObstacle : public plat::Component {
public:
    plat::Action<> OnDisappeared;
    plat::Handle<plat::GameObject> _disappearPosition;

    void Init(plat::GameObject* disappearPosition) { _disappearPosition = disappearPosition; }
    void onFrame() override;
};

} // namespace game::PlayRoom
