/*
 * Times how long a tapped paper stays open: the tap sets the flag and starts a wait, after which
 * the paper closes unless tape has been placed. The same flag gates the tape, which needs an open
 * paper.
 */
#include "locations/prequel/laboratory/PaperWormController.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/GameObject.h"

namespace game {

void PaperWormController::onStarted() {
    if (ItemDefDrag_2* t = tape.get()) {
        plat::Handle<PaperWormController> self(this);
        t->additionalConditionForPlacing.add([self] { return self && self->isPaperOpened; });
    }
}

void PaperWormController::show(bool opened) {
    if (plat::GameObject* c = paperClosedState.get()) {
        c->setActive(!opened);
    }
    if (plat::GameObject* o = paperOpenedState.get()) {
        o->setActive(opened);
    }
}

void PaperWormController::paperClicked() {
    isPaperOpened = true;
    startRoutine(closeAgain());
}

plat::Routine PaperWormController::closeAgain() {
    co_await plat::WaitForSeconds{OPEN_SECONDS};
    // Read after the wait, not at the tap, so tape placed 2.9 s in still counts.
    if (!isTapePlaced) {
        isPaperOpened = false;
        show(false);
    }
}

void PaperWormController::tapePlaced() {
    isTapePlaced = true;
}

} // namespace game
