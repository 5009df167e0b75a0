/*
 * Turns whichever decoy ship is clicked into the find: its finished action reports it, all decoys
 * are switched off, and the real ship appears in its place.
 */
#include "locations/part3/forest_edge/CloudControl.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"

namespace game {

void CloudControl::onStarted() {
    plat::Handle<CloudControl> self(this);
    for (auto& h : _fakeShips) {
        if (ItemDefClick* ship = h.get()) {
            // Held as a handle, so a ship destroyed meanwhile arrives as null and is ignored.
            plat::Handle<ItemDefClick> clicked(ship);
            ship->actionFinishedCallback.add([self, clicked] {
                if (CloudControl* c = self.get()) {
                    c->RegisterShipClick(clicked.get());
                }
            });
        }
    }
}

void CloudControl::RegisterShipClick(ItemDefClick* ship) {
    if (!ship) {
        return;
    }
    const glm::vec3 at = ship->transform().position();
    for (auto& h : _fakeShips) {
        if (ItemDefClick* fake = h.get()) {
            fake->enableInteraction(false);
            fake->gameObject().setActive(false);
        }
    }
    if (ItemDefClick* found = FF_Ship.get()) {
        found->transform().setPosition(at);
        found->gameObject().setActive(true);
        // Passes the player's click on, so finding the ship takes no second click.
        found->clicked();
    }
}

} // namespace game
