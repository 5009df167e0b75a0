#include "locations/part1/school/ItemFlowerSchool.h"

#include "platform/render/SpriteRenderer.h"

namespace game {

void ItemFlowerSchool::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (sk) {
        sk->setAnimation(0, IDLE_START, false);
    }
    if (sk && !subscribed_) {
        subscribed_ = true;
        plat::Handle<ItemFlowerSchool> self(this);
        sk->onComplete.add([self](plat::TrackEntry& e) {
            ItemFlowerSchool* f = self.get();
            if (!f || e.animationName() != GROW_FLOWER) {
                return;
            }
            if (auto* r = f->sr()) {
                r->setEnabled(true);
            }
            f->enableInteraction(true);
            if (auto* s = f->skAnim.get()) {
                s->setAnimation(0, GROW_NO_FLOWER, false);
            }
        });
    }
    if (auto* r = sr()) {
        r->setEnabled(false);
    }
    enableInteraction(false);
}

void ItemFlowerSchool::activateItemFunctionality() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, GROW_FLOWER, false);
    }
}

} // namespace game
