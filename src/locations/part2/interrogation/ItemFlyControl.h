#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class SkeletonAnimation;
}

namespace game {

class ItemDefClick;

// The fly buzzing about; caught, the still fly takes its place for the found effect.
class ItemFlyControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> fly;
    plat::Handle<plat::SkeletonAnimation> flyAnim;

    // Bound in the scene.
    void flyCollected();
};

} // namespace game
