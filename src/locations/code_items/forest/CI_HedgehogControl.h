#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// A hedgehog under the pines: a click makes it twitch; a ring put on its spines makes it angry
// for one round of its anger, and after either it goes back to idle.
class CI_HedgehogControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* CLICK = "click";
    static constexpr const char* ANGRY = "angry";

    plat::Handle<plat::SkeletonAnimation> skAnim;

    void onStarted() override;
    void hedgehogClicked();
    void ringPlaced();

private:
    void animCompleted(const plat::TrackEntry& e);

    ClipReactions clips_;
};

} // namespace game
