#include "locations/part1/backyard/ItemSquirell.h"

#include "locations/part1/backyard/LocBackyard.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemSquirell::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (auto* r = sr()) {
        r->setEnabled(false);
    }
    sounds_ = backyardSoundsOf(loc);
}

void ItemSquirell::enableInteraction(bool isEnabled) {
    ItemDefClick::enableInteraction(isEnabled);
    if (isEnabled) {
        startRoutine(laughing());
    }
}

void ItemSquirell::laugh() {
    if (sounds_) {
        BackyardSounds::play(sounds_->squirrelLoughs);
    }
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, false);
    }
}

plat::Routine ItemSquirell::laughing() {
    co_await plat::WaitForSeconds{kFirstLaughDelay};
    laugh();
    while (!isPlaced()) {
        co_await plat::WaitForSeconds{kLaughInterval};
        if (isPlaced()) {
            break;
        }
        laugh();
    }
}

void ItemSquirell::actionFinished() {
    ItemDefClick::actionFinished();
    if (auto* r = sr()) {
        r->setEnabled(true);
    }
    if (auto* sk = skAnim.get()) {
        sk->gameObject().setActive(false);
    }
}

} // namespace game
