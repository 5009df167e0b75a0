#pragma once

#include "core/util/EventSubscription.h"
#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Handle.h"

namespace game {

// The boy who wants a lollipop: he shakes his head at clicks and takes the lollipop when it is
// brought to him.
class ItemBoyChups : public ItemInter, public IItemActivateable {
public:
    static constexpr const char* no_anim = "animation";
    static constexpr const char* chups = "animation2";
    static constexpr const char* no_chups_idle = "animation3";

    plat::Handle<plat::SkeletonAnimation> skAnim;

    void Initialize(Location* loc) override;
    void clicked() override;
    void activateItemFunctionality() override;
    void animEnded(plat::TrackEntry& entry);

private:
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&> completion_;
};

} // namespace game
