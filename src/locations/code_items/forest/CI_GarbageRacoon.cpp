#include "locations/code_items/forest/CI_GarbageRacoon.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game::_items_elements::_interactables::_forest {

void CI_GarbageRacoon::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    // The skeleton of its own object: the base finds it only when it starts, which may be later.
    plat::SkeletonAnimation* sk = gameObject().getComponent<plat::SkeletonAnimation>();
    if (!sk || subscribed_) {
        return;
    }
    subscribed_ = true;
    plat::Handle<CI_GarbageRacoon> self(this);
    sk->onEvent.add([self](plat::TrackEntry&, const plat::SkeletonEvent&) {
        if (CI_GarbageRacoon* r = self.get(); r && r->soundAnimEnded) {
            SoundManager::PlaySound(r->soundAnimEnded, 1.0f);
        }
    });
}

} // namespace game::_items_elements::_interactables::_forest
