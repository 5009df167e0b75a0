#pragma once

#include "locations/part2/fbi_storage/GearRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class Collider2D;
}

namespace game {

// One gear of the entrance's lock: a click turns it and its dependent gear one step.
class Gear : public plat::Component {
public:
    static constexpr int STEPS_COUNT = GearRules::STEPS_COUNT;
    static constexpr float TURN_DUR = 0.2f;

    plat::Handle<Gear> dependentGear;
    bool clockwiseDirection = false;
    plat::Handle<plat::Collider2D> col;
    plat::AudioClipRef gearSound;
    plat::Action<> OnClicked;

    int currentState() const { return currentState_; }
    int direction() const { return direction_; }

    void init();
    void makeStep();
    void rotate();
    void setRotationToState();
    void updateRotation();
    // Bound in the scene to the gear's click.
    void clicked();
    // The step of a click without turning anything: the shuffle.
    void logicClick();
    bool isInRightState() const { return currentState_ == 0; }
    void enableInteraction(bool enable);

private:
    float angleStep_ = GearRules::ANGLE_STEP;
    int currentState_ = 0;
    int direction_ = 1;
};

} // namespace game
