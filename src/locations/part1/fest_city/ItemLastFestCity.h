#pragma once

#include "core/util/EventSubscription.h"
#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefDrag;
class LightsController;
class NarrativeCloud;

// The festival town's goal: once everything is found the big tent's flap opens; when the boy has
// his lollipop he tells the sheriff what he saw, a storm breaks over the fair, its lights flicker
// and go out, and a portal opens where the boy pointed. The location then ends with the clue.
class ItemLastFestCity : public ItemLastElementToFind {
public:
    static constexpr const char* LIGHTNING = "animation";
    static constexpr const char* PORTAL_OPEN = "open_cyti";
    static constexpr const char* PORTAL_IDLE = "idle_cyti";
    static constexpr float LIGHTNING_DELAY = 0.25f;
    static constexpr float FLASH_ALPHA = 0.7f;
    static constexpr float FLASH_DURATION = 0.085f;
    static constexpr int FLASH_LOOPS = 9;
    static constexpr float SHAKE_DISTANCE = 0.15f;
    static constexpr float SHAKE_DURATION = 0.07f;
    static constexpr int SHAKE_LOOPS = 6;
    static constexpr float END_DELAY = 0.6f;

    plat::Handle<ItemDefDrag> chupaChups;
    plat::Handle<plat::GameObject> flapOpen;
    plat::Handle<plat::GameObject> flapClose;
    plat::Handle<NarrativeCloud> narrative;
    plat::Handle<plat::SkeletonAnimation> lightningAnim;
    plat::Handle<plat::SkeletonAnimation> portalAnim;
    plat::AudioClipRef _thunderSound;
    std::vector<plat::Handle<LightsController>> lightsControl;
    std::vector<plat::Handle<plat::GameObject>> largeLights;
    plat::Handle<plat::SpriteRenderer> flashingFX;
    bool isCandyGivenToTheBoy = false;

    void Initialize(Location* loc) override;
    void activate() override;

    plat::Routine postLocEffects();
    plat::Routine turnOffLights();
    plat::Routine lightningEffect();

    bool isEnded() const { return isEnded_; }

private:
    void setLights(bool on);

    bool isDialogueDone_ = false;
    bool isAwaiting_ = false;
    bool isFlashing_ = false;
    bool isActivated_ = false;
    bool isEnded_ = false;
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&> lightningDone_;
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&> portalDone_;
};

} // namespace game
