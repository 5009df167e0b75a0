/*
 * Opens the fridge door in steps after one click: sound and handle turn together, a short pause,
 * then the open and closed door objects swap. It also hooks a condition into the ice cream's drag
 * item, which looks at both doors at the moment it is asked, so the order in which they were
 * opened doesn't matter.
 */
#include "locations/part2/velmira_house/FridgeControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
// An empty handle counts as a closed door.
bool isOpen(const plat::Handle<plat::GameObject>& door) {
    return door && door->activeSelf();
}
} // namespace

void FridgeControl::onStarted() {
    setShown(doorOpened, false);
    setShown(doorClosed, true);
    plat::Handle<FridgeControl> self(this);
    if (ItemDefDrag_2* ice = iceCreamDrag.get()) {
        ice->additionalConditionForPlacing.add(
            [self] { return self && isOpen(self->doorOpened) && isOpen(self->freezerDoorOpened); });
    }
}

void FridgeControl::handleClicked() {
    // The door opens once.
    if (isOpening_) {
        return;
    }
    isOpening_ = true;
    SoundManager::PlaySound(doorHandleSound, 1.0f);
    plat::GameObject* h = handle.get();
    if (!h) {
        return;
    }
    // A 1 s clip, or none, gives a 1.2 s turn; with the 0.3 s pause the doors swap about 1.5 s
    // after the click.
    const float turn = HANDLE_LENGTHS * (doorHandleSound ? doorHandleSound->duration() : 1.0f);
    plat::Handle<FridgeControl> self(this);
    engine()
        .tweens()
        .rotate(*h, {0.0f, 0.0f, HANDLE_ANGLE}, turn)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            FridgeControl* f = self.get();
            if (!f) {
                return;
            }
            f->engine().tweens().delayedCall(f->gameObject(), DOOR_PAUSE, [self] {
                if (FridgeControl* g = self.get()) {
                    setShown(g->doorOpened, true);
                    setShown(g->doorClosed, false);
                    SoundManager::PlaySound(g->doorOpenSound, 1.0f);
                }
            });
        });
}

} // namespace game
