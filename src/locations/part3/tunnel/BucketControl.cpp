/*
 * Drops a clicked fragment onto the pose of its draggable twin, then swaps the two, and shows the
 * bucket once enough fragments have been collected. The two lists are matched by index, and count
 * links the separate drops.
 */
#include "locations/part3/tunnel/BucketControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game::LocationsData::Locations::Part_3::_11_Tunnel::Scripts {

void BucketControl::OnFragmentClicked(int index) {
    if (index < 0 || index >= static_cast<int>(dragFragments.size()) ||
        index >= static_cast<int>(fallFragments.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    plat::GameObject* fall = fallFragments[i].get();
    ItemDefDrag_2* drag = dragFragments[i].get();
    if (!fall || !drag) {
        return;
    }
    auto& tweens = engine().tweens();
    // The inactive twin doubles as the landing mark, so its transform sets where the fall ends and
    // the swap does not jump.
    const plat::Transform& to = drag->transform();
    tweens.rotate(*fall, to.eulerAngles(), FALL_TIME).setEase(plat::Ease::InSine);
    tweens.move(*fall, to.position(), FALL_TIME)
        .setEase(plat::Ease::InSine)
        .onComplete([fallRef = plat::Handle<plat::GameObject>(fall),
                     dragRef = plat::Handle<ItemDefDrag_2>(drag), clip = iceCrackHit] {
            // This runs FALL_TIME later, so both objects are looked up again through handles.
            if (ItemDefDrag_2* d = dragRef.get()) {
                d->gameObject().setActive(true);
            }
            if (plat::GameObject* f = fallRef.get()) {
                f->setActive(false);
            }
            SoundManager::PlaySound(clip, 1.0f);
        });
}

void BucketControl::OnFragmentCollectedToBucket() {
    ++count;
    if (ItemDefClick* b = bucket.get()) {
        // With 3 fragments, counts 1 and 2 keep the bucket hidden and count 3 shows it. The test
        // is for equality, so each fragment must report once.
        b->gameObject().setActive(count == static_cast<int>(dragFragments.size()));
    }
}

} // namespace game::LocationsData::Locations::Part_3::_11_Tunnel::Scripts
