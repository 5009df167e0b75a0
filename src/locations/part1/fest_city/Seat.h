#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TransformListener.h"

namespace game {

// A seat of the Ferris wheel: while it is told to, it keeps its world rotation at zero however
// the wheel turns, so its riders stay upright. It levels itself whenever the wheel moves it, so it
// never shows a frame's tilt.
class Seat : public plat::Component, public plat::TransformListener {
public:
    bool shouldUpdate = false;

    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;
    void onFrame() override;
    // The wheel starts (true) or stops (false) turning.
    virtual void updateRotation(bool update);

    void transformChanged(plat::Transform& t) override;

private:
    void level();
    bool leveling_ = false;
};

} // namespace game
