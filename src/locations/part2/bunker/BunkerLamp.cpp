/*
 * Shows a lamp's state by its sprite and shine, using the renderer that init looks up.
 */
#include "locations/part2/bunker/BunkerLamp.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void BunkerLamp::init() {
    sr_ = gameObject().getComponent<plat::SpriteRenderer>();
}

void BunkerLamp::turnOn(bool lit) {
    isOn_ = lit;
    if (plat::SpriteRenderer* sr = sr_.get()) {
        const auto& s = lit ? on : off;
        // With no sprite for the state the old picture stays, while the shine still follows.
        if (s) {
            sr->setSprite(*s);
        }
    }
    if (plat::GameObject* g = shine.get()) {
        g->setActive(lit);
    }
}

} // namespace game
