/*
 * Moves the door between two local positions that the scene builder supplies: it is put at topPos
 * on start, and later moves are tweened over OPEN_DUR.
 */
#include "locations/part1/garage/GarageGates.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void GarageGates::onStarted() {
    transform().setLocalPosition({topPos, 0.0f});
}

void GarageGates::openGates() {
    engine().tweens().moveLocal(gameObject(), {topPos, 0.0f}, OPEN_DUR);
}

void GarageGates::closeGates() {
    engine().tweens().moveLocal(gameObject(), {downPos, 0.0f}, OPEN_DUR);
}

} // namespace game
