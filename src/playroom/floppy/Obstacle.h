#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace game::PlayRoom::Scripts::FloppyGame {

// One column of the flying dot's world: a pillar standing on the ground and one hanging from the
// top. Once it has scrolled left of the checkpoint it hides itself and asks for a new column.
class Obstacle : public plat::Component {
public:
    plat::Handle<plat::GameObject> top;
    plat::Handle<plat::GameObject> bottom;
    std::function<void()> OnDisappear;
    plat::Handle<plat::GameObject> disableCheckpoint;
    float obstaclesWidth = 0.0f;
    float topScale = 0.0f;
    float bottomScale = 0.0f;

    float Width() const { return obstaclesWidth; }

    void Init(plat::GameObject& checkpoint, std::function<void()> onDisappear);
    void UpdateScale(float newBottomScale, float newTopScale);

    void onFrame() override;
};

} // namespace game::PlayRoom::Scripts::FloppyGame
