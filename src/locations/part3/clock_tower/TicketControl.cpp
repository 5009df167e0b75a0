/*
 * Swaps the door sprites, slides the ticket out after a delay, and enables it when it arrives; its
 * click is then passed on through OnTicketClicked. The click is hooked up in onStarted(), apart
 * from the opening, which the last item asks for later.
 */
#include "locations/part3/clock_tower/TicketControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void TicketControl::onStarted() {
    if (ItemDefClick* ticket = _ticket.get()) {
        plat::Handle<TicketControl> self(this);
        ticket->actionFinishedCallback.add([self] {
            if (self) {
                self->OnTicketClicked.invoke();
            }
        });
    }
}

void TicketControl::PlayOpenAnimation() {
    SoundManager::PlaySound(_doorSound, 1.0f);
    setShown(_closedDoor, false);
    setShown(_openedDoor, true);
    ItemDefClick* ticket = _ticket.get();
    // Without a ticket the door still opens, but nothing slides out.
    if (!ticket) {
        return;
    }
    plat::Handle<TicketControl> self(this);
    plat::Handle<ItemDefClick> item(ticket);
    // The slide waits 0.6 s and takes 0.4 s, so the ticket can be clicked about 1 s after the door
    // opens. Its sound hangs on the tween's start, not on this call.
    engine()
        .tweens()
        .moveLocal(ticket->gameObject(), _ticketTargetPosition, SLIDE_TIME)
        .setDelay(SLIDE_DELAY)
        .setEase(plat::Ease::Linear)
        .onStart([self] {
            if (self) {
                SoundManager::PlaySound(self->_ticketSound, 1.0f);
            }
        })
        .onComplete([item] {
            if (ItemDefClick* t = item.get()) {
                t->enableInteraction(true);
            }
        });
}

} // namespace game
