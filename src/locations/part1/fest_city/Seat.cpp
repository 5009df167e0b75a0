/*
 * Holds the seat at identity world rotation, both each frame and on transform changes, while
 * updateRotation has switched it on.
 */
#include "locations/part1/fest_city/Seat.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void Seat::onStarted() {
    level();
}

void Seat::onEnabled() {
    transform().addListener(*this);
}

void Seat::onDisabled() {
    transform().removeListener(*this);
}

void Seat::onFrame() {
    if (shouldUpdate) {
        level();
    }
}

void Seat::updateRotation(bool update) {
    shouldUpdate = update;
}

void Seat::transformChanged(plat::Transform&) {
    if (shouldUpdate && !leveling_) {
        level();
    }
}

void Seat::level() {
    // Setting the rotation may itself report a transform change; the flag stops transformChanged
    // from calling back in here.
    leveling_ = true;
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    leveling_ = false;
}

} // namespace game
