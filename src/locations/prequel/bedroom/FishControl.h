#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {
class ClickCatcher;
class ItemDefClick;
} // namespace game

namespace game::_items_elements::_interactables::_preq_bed_room {

// The sleeping cat by the fish: a click only wakes it for a meow; food in its bowl brings it over
// there, away from the fish.
class FishControl : public plat::Component {
public:
    static constexpr const char* IDLE_START = "sleep";
    static constexpr const char* JUMP = "jump";
    static constexpr const char* IDLE_END = "idle";
    static constexpr const char* CLICK = "false";

    plat::Handle<ItemDefClick> fish;
    plat::Handle<plat::SkeletonAnimation> catAnim;
    glm::vec2 catSitPosition{0.0f};
    plat::AudioClipRef meowSound;
    plat::Handle<ClickCatcher> catClicker;

    void onStarted() override;
    void catClicked();
    void foodPutToCatBowl();

private:
    void animCompleted(const plat::TrackEntry& entry);

    ClipReactions clips_;
    bool fed_ = false;
};

} // namespace game::_items_elements::_interactables::_preq_bed_room
