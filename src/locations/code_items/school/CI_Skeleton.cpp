#include "locations/code_items/school/CI_Skeleton.h"

namespace game {

void CI_Skeleton::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    if (!subscribed_) {
        subscribed_ = true;
        plat::Handle<CI_Skeleton> self(this);
        sk->onComplete.add([self](plat::TrackEntry& e) {
            CI_Skeleton* s = self.get();
            if (s && e.animationName() == HOP_HOP) {
                if (auto* a = s->skAnim.get()) {
                    a->setAnimation(0, IDLE, true);
                }
            }
        });
    }
    sk->setAnimation(0, IDLE, true);
}

void CI_Skeleton::clicked() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, HOP_HOP, false);
    }
}

} // namespace game
