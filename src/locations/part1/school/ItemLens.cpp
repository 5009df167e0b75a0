/*
 * Hides the lens at setup and, once it is dropped, runs a routine that hands over to the note
 * before fading the sprite.
 */
#include "locations/part1/school/ItemLens.h"

#include "interaction/anim/Fade.h"
#include "locations/part1/school/ItemPaperThere.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemLens::Initialize(Location* loc) {
    ItemDefDrag::Initialize(loc);
    gameObject().setActive(false);
}

void ItemLens::actionFinished() {
    ItemDefDrag::actionFinished();
    startRoutine(reveal());
}

plat::Routine ItemLens::reveal() {
    if (ItemPaperThere* p = paper.get()) {
        p->makeVisible();
    }
    // Off before the wait, so the lens cannot be dragged again while it lingers.
    enableInteraction(false);
    co_await plat::WaitForSeconds{0.5f};
    if (plat::SpriteRenderer* r = srs()) {
        fade(*r, 0.0f, 2.0f);
    }
}

} // namespace game
