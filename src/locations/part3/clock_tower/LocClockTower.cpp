/*
 * Stops the one-shots, when there is an audio system, before the base class does its own teardown.
 */
#include "locations/part3/clock_tower/LocClockTower.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

namespace game {

void LocClockTower::onDestroyed() {
    if (auto* audio = engine().findSystem<plat::AudioSystem>()) {
        audio->stopOneShots();
    }
    LocationWithoutClosingLine::onDestroyed();
}

} // namespace game
