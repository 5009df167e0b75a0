#include "locations/part1/school/ItemGlobe.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemGlobe::Initialize(Location* loc) {
    ItemDefSwipe::Initialize(loc);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (sk) {
        sk->setAnimation(0, PASSIVE, true);
    }
    if (sk && !subscribed_) {
        subscribed_ = true;
        plat::Handle<ItemGlobe> self(this);
        sk->onComplete.add([self](plat::TrackEntry& e) {
            ItemGlobe* g = self.get();
            if (!g || e.animationName() != TURN) {
                return;
            }
            if (ItemDefClick* h = g->hand.get()) {
                h->gameObject().setActive(true);
            }
            if (auto* s = g->skAnim.get()) {
                s->setAnimation(0, PASSIVE, false);
            }
        });
    }
    if (ItemDefClick* h = hand.get()) {
        h->gameObject().setActive(false);
    }
}

void ItemGlobe::actionFinished() {
    ItemDefSwipe::actionFinished();
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, TURN, false);
    }
    enableInteraction(false);
}

} // namespace game
