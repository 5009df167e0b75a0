/*
 * Swaps the particles for the sprite on collection: Initialize hides the sprite and shows the
 * particles, and actionFinished does the reverse after the base class has run.
 */
#include "locations/part1/school/ItemZZZZZZZ.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemZZZZZZZ::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (auto* r = sr()) {
        r->setEnabled(false);
    }
    if (auto* p = particles.get()) {
        p->gameObject().setActive(true);
    }
}

void ItemZZZZZZZ::actionFinished() {
    ItemDefClick::actionFinished();
    if (auto* r = sr()) {
        r->setEnabled(true);
    }
    if (auto* p = particles.get()) {
        p->gameObject().setActive(false);
    }
}

} // namespace game
