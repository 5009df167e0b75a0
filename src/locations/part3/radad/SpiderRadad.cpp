/*
 * Keeps the spider's clips on track 0, where each one-shot hands over to a loop. Clicks and the
 * finished swipe only start a one-shot; the completion listener added in Initialize picks the loop
 * that follows.
 */
#include "locations/part3/radad/SpiderRadad.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"

namespace game {

void SpiderRadad::Initialize(Location* loc) {
    ItemDefSwipe_2::Initialize(loc);
    skAnim = gameObject().getComponent<plat::SkeletonAnimation>();
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, IDLE, true);
    // A repeated Initialize would otherwise stack a second listener on the same skeleton. The
    // handle lets the callback do nothing once the spider is gone.
    if (!_listening) {
        _listening = true;
        plat::Handle<SpiderRadad> self(this);
        sk->onComplete.add([self](plat::TrackEntry& e) {
            if (SpiderRadad* s = self.get()) {
                s->OnAnimEnded(e);
            }
        });
    }
}

void SpiderRadad::clicked() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, CLICK, false);
    }
}

void SpiderRadad::actionFinished() {
    ItemDefSwipe_2::actionFinished();
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, MOVE_DOWN, false);
    }
    // The necklace opens as the drop starts, without waiting for the MOVE_DOWN clip to end.
    if (ItemDefClick* n = necklace.get()) {
        n->enableInteraction(true);
    }
    enableInteraction(false);
}

void SpiderRadad::OnAnimEnded(plat::TrackEntry& entry) {
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    if (entry.animationName() == MOVE_DOWN) {
        sk->setAnimation(0, DOWN_IDLE, true);
    } else if (entry.animationName() == CLICK) {
        sk->setAnimation(0, IDLE, true);
    }
}

} // namespace game
