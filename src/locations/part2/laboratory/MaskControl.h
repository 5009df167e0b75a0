#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ClickCatcher;
class ItemDefDrag_2;
class ItemInter;

// The chest and the raven: the grinder cuts the chest open, and the raven leaves the barrel it
// sat on for the open chest, so the barrel can be taken.
class MaskControl : public plat::Component {
public:
    static constexpr const char* CHEST_IDLE = "1_chest_idle";
    static constexpr const char* CHEST_GRINDER = "2_cut_1";
    static constexpr const char* CHEST_OPENING = "3_chest_open";
    static constexpr const char* CHEST_IDLE_OPENED = "4_chest_win";
    static constexpr const char* RAVEN_IDLE = "1_crow_idle";
    static constexpr const char* RAVEN_CLICK = "2_crow_click";
    static constexpr const char* RAVEN_FLY = "3_crow_fly";
    static constexpr float FLY_DUR = 2.5f;
    static constexpr float FLY_JUMP = 1.2f;

    plat::Handle<ItemInter> barrel;
    plat::Handle<ItemDefDrag_2> grind;
    plat::Handle<ClickCatcher> chestClicker;
    plat::Handle<ClickCatcher> ravenClicker;
    plat::Handle<plat::SkeletonAnimation> chestAnim;
    plat::Handle<plat::SkeletonAnimation> ravenAnim;
    glm::vec2 ravenOnChestPosition{0.0f};
    plat::AudioClipRef ravenSound;

    void onStarted() override;
    // Bound in the scene.
    void rockMoved();
    void chestClicked() {}
    void grindPlaced();
    void ravenClicked();

private:
    void chestAnimEnded(const plat::TrackEntry& entry);
    void ravenAnimEnded(const plat::TrackEntry& entry);
    void moveRaven();

    ClipReactions clips_;
};

} // namespace game
