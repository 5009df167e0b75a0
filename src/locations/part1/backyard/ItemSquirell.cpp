#include "locations/part1/backyard/ItemSquirell.h"

#include "core/run/Findable.h"
#include "locations/part1/backyard/LocBackyard.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemSquirell::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (auto* r = sr()) {
        r->setEnabled(false);
    }
    // Hidden in the tree until the branch wakes it: a squirrel in sight would take no touch.
    if (auto* sk = skAnim.get()) {
        sk->gameObject().setActive(false);
    }
    sounds_ = backyardSoundsOf(loc);
}

void ItemSquirell::enableInteraction(bool isEnabled) {
    // Found on an earlier visit, it stays gone: the branch wakes nothing.
    if (const Findable* f = findable(); isEnabled && f && f->isLeftAsFound()) {
        return;
    }
    ItemDefClick::enableInteraction(isEnabled);
    if (isEnabled) {
        if (auto* sk = skAnim.get()) {
            sk->gameObject().setActive(true);
        }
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
