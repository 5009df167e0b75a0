/*
 * Steps through the carpet's pictures on each swipe, starting from the sprite of the swipable
 * carpet itself, and locks the detector at the last one.
 */
#include "locations/new_year/kitchen/CarpetControl.h"

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void CarpetControl::onStarted() {
    if (ItemDefSwipe_2* carpet = _carpetSwipable.get()) {
        _currentCarpet = carpet->gameObject().getComponent<plat::SpriteRenderer>();
    }
    plat::Handle<CarpetControl> self(this);
    if (ItemDefSwipe_2* d = _swipeDetector.get()) {
        d->actionFinishedCallback.add([self] {
            if (self) {
                self->swiped();
            }
        });
    }
}

void CarpetControl::swiped() {
    if (_swipeIndex >= static_cast<int>(_carpets.size())) {
        return;
    }
    if (plat::SpriteRenderer* current = _currentCarpet.get()) {
        current->gameObject().setActive(false);
    }
    // The index is the next picture to show, so with two pictures it is 2 after the second swipe,
    // and the lock below follows. The scene's slippers listener reads disableInteractionAtFinish
    // as the sign that the carpet is rolled up.
    _currentCarpet = _carpets[static_cast<std::size_t>(_swipeIndex++)];
    if (plat::SpriteRenderer* next = _currentCarpet.get()) {
        next->gameObject().setActive(true);
    }
    if (_swipeIndex == static_cast<int>(_carpets.size())) {
        if (ItemDefSwipe_2* d = _swipeDetector.get()) {
            d->disableInteractionAtFinish = true;
            d->enableInteraction(false);
        }
    }
}

} // namespace game
