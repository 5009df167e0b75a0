#include "locations/code_items/forest/CI_Frog.h"

namespace game {

void CI_Frog::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, "idle", true);
    if (!subscribed_) {
        subscribed_ = true;
        plat::Handle<CI_Frog> self(this);
        sk->onComplete.add([self](plat::TrackEntry& e) {
            if (CI_Frog* f = self.get(); f && e.animationName() == "click") {
                if (plat::SkeletonAnimation* s = f->skAnim.get()) {
                    s->setAnimation(0, "idle", true);
                }
            }
        });
    }
}

void CI_Frog::clicked() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, "click", false);
    }
}

} // namespace game
