#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class SkeletonAnimation;
}

namespace game {

class ItemDefClick;

// The candle on the reading desk: lit by the match, it shows the newspaper in the dark corner.
class CandleControl : public plat::Component {
public:
    static constexpr const char* BURNING = "animation";

    plat::Handle<plat::SkeletonAnimation> candleAnim;
    plat::Handle<ItemDefClick> newspaper;
    plat::Handle<plat::GameObject> newspaperDark;

    // Bound in the scene.
    void matchPlaced();
};

} // namespace game
