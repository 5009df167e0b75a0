/*
 * Switches a bulb by swapping whole objects: lit picture and glow go on together, the unlit
 * picture is their opposite, and unset ones are skipped.
 */
#include "locations/part1/fest_city/Lightbulb.h"

#include "platform/scene/GameObject.h"

namespace game {

void Lightbulb::turnOn(bool on) {
    if (plat::SpriteRenderer* r = lampOn.get()) {
        r->gameObject().setActive(on);
    }
    if (plat::SpriteRenderer* r = lightFromBulb.get()) {
        r->gameObject().setActive(on);
    }
    if (plat::SpriteRenderer* r = lampOff.get()) {
        r->gameObject().setActive(!on);
    }
}

} // namespace game
