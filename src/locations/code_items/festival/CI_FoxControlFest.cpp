/*
 * Shows one of two fox objects at a time: the start turns sitting on and happy off, and
 * hotDogGiven swaps them. Each handle is tested separately, so a missing fox does not block the
 * other's switch.
 */
#include "locations/code_items/festival/CI_FoxControlFest.h"

#include "interaction/items/ItemClickPlayAnim.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_FoxControlFest::onStarted() {
    if (plat::SkeletonAnimation* s = foxSitting.get()) {
        s->gameObject().setActive(true);
    }
    if (ItemClickPlayAnim* h = foxHappy.get()) {
        h->gameObject().setActive(false);
    }
}

void CI_FoxControlFest::hotDogGiven() {
    if (plat::SkeletonAnimation* s = foxSitting.get()) {
        s->gameObject().setActive(false);
    }
    if (ItemClickPlayAnim* h = foxHappy.get()) {
        h->gameObject().setActive(true);
    }
}

} // namespace game
