/*
 * Takes the umbrella from hidden to closed, then open, then collected. The flag isCollectable
 * marks it as open: doubleClicked sets it once, and clicked does nothing before that.
 */
#include "locations/part1/old_man_yard/ItemUmbrella.h"

#include "locations/kit/LocationSetSound.h"
#include "locations/part1/old_man_yard/BilliesYardSounds.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
void show(const plat::Handle<plat::GameObject>& go, bool on) {
    if (plat::GameObject* g = go.get()) {
        g->setActive(on);
    }
}
} // namespace

void ItemUmbrella::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    gameObject().setActive(false);
    show(umbrellaClosed, false);
    show(shadow, false);
    isCollectable = false;
}

void ItemUmbrella::activateItemFunctionality() {
    gameObject().setActive(true);
    // The object itself has to be active now, so the open picture is hidden through its renderer
    // alone; the closed one is an object of its own.
    if (plat::SpriteRenderer* r = sr()) {
        r->setEnabled(false);
    }
    show(umbrellaClosed, true);
}

void ItemUmbrella::doubleClicked() {
    // A further double click would only replay the sound and bring up the shadow again.
    if (isCollectable) {
        return;
    }
    isCollectable = true;
    if (plat::SpriteRenderer* r = sr()) {
        r->setEnabled(true);
    }
    show(umbrellaClosed, false);
    show(shadow, true);
    playLocationSetSound(location(), audioSource_.get(), &BilliesYardSounds::clothMovingUmbrella);
}

void ItemUmbrella::clicked() {
    if (!isCollectable) {
        return;
    }
    show(shadow, false);
    ItemDefClick::clicked();
}

} // namespace game
