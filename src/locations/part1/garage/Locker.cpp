/*
 * Switches each locker door between two objects, one for open and one for closed. Given both
 * objects, swap leaves exactly one active, so repeating a call changes nothing.
 */
#include "locations/part1/garage/Locker.h"

#include "platform/scene/GameObject.h"

namespace game {

namespace {
void swap(const plat::Handle<plat::GameObject>& opened, const plat::Handle<plat::GameObject>& closed,
          bool open) {
    if (plat::GameObject* o = opened.get()) {
        o->setActive(open);
    }
    if (plat::GameObject* c = closed.get()) {
        c->setActive(!open);
    }
}
} // namespace

void Locker::openRight(bool isOpen) {
    swap(dro, drc, isOpen);
}

void Locker::openLeft(bool isOpen) {
    swap(dlo, dlc, isOpen);
}

} // namespace game
