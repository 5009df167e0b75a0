#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/code_items/forest/IdleAfterClick.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Handle.h"

namespace game {

// A bird on a branch: it looks about once when the scene starts; a click makes it flap, and after
// that it keeps looking about.
class CI_BirdForest : public ItemInter {
public:
    plat::Handle<plat::SkeletonAnimation> skAnim;

    void Initialize(Location* loc) override;
    void clicked() override;
    void birdClicked();

private:
    IdleAfterClick idle_;
};

} // namespace game
