/*
 * Declares the portal scene's coroutine steps with the skeletons, overlays, camera points and walk
 * target they use. Callers start it with PlayAnimation and learn of its end through
 * OnAnimationComplete; the private part keeps the progress flag and the sheriff's recorded pose.
 */
#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace plat {
class BoxCollider2D;
class SpriteRenderer;
} // namespace plat

namespace game {

class CamFocusData;
class CamFocuser;

// The last scene of the second story part: the portal opens, the sheriff wonders, walks into it,
// shows up inside it and the view fades to black. Runs once, behind a touch blocker.
class SherifAnimationController : public plat::Component {
public:
    // Clip names are spelled out separately in nameOf; an entry added here without a case there
    // would play Idle.
    enum class SherifAnimationNames {
        A6_face_state_amotion = 0,
        A11_12_13_14_state_another_world = 1,
        A11_12_13_14_state_another_world_2 = 2,
        inside_portal_10_state_1_part = 3,
        inside_portal_10_state_2_part = 4,
        inside_portal_10_state_2_part2 = 5,
        inside_portal_10_state_2_part3 = 6,
        A6_state_face_amotion = 7,
        walk_2_state = 8,
        walk_7_8_9_state = 9,
        Idle = 10,
    };
    static const char* nameOf(SherifAnimationNames n);

    static constexpr const char* _portalAnimName = "10_portal";
    static constexpr const char* _portalOpenIdleAnimName = "11_portal_idle";

    plat::Handle<plat::SkeletonAnimation> _sheriff;
    plat::Handle<plat::SkeletonAnimation> _portal;
    // Used only in the last step, where it plays the first part and then fades in favour of
    // _sheriff.
    plat::Handle<plat::SkeletonAnimation> _sheriffPortal;
    plat::Handle<plat::SpriteRenderer> _blackBg;
    plat::Handle<plat::SpriteRenderer> _sheriffBg;
    plat::Handle<plat::SpriteRenderer> _purpleShader;
    plat::Handle<plat::SpriteRenderer> _blackBgForPortal;
    plat::Handle<plat::SpriteRenderer> _purpleBgForPortal;
    plat::Handle<plat::BoxCollider2D> _blocker;
    plat::Handle<CamFocusData> _firstPortalFocustData;
    plat::Handle<CamFocusData> _secondPortalFocustData;
    plat::Handle<CamFocusData> _sherifPortalFocusData;
    plat::Handle<CamFocusData> _sherifPortalFaceFocusData;
    plat::Handle<CamFocusData> _initialPortalCamData;
    plat::Handle<CamFocusData> _sherifBackWalkCamData;
    plat::Handle<CamFocusData> _targetInPortal;
    plat::Handle<CamFocusData> _targetFarFromPortal;
    plat::Handle<CamFocusData> _flyCamFocusData;
    plat::Handle<CamFocusData> _sherifFeetCamData;
    plat::Handle<CamFocusData> _sherifFaceCamData;
    // Local position where the walk ends, and the local scale reached there at the same moment.
    glm::vec2 _sherifToPortalTargetPos{0.0f};
    glm::vec2 _sherifToPortalTargetScale{0.0f};

    // Invoked after the last step has returned, so a listener has to be added before then.
    plat::Action<> OnAnimationComplete;

    bool isPlaying() const { return isPlaying_; }

    void onStarted() override;
    void onDestroyed() override;
    void PlayAnimation();

    plat::Routine PlayAnimations();
    plat::Routine PlayFirstAnim();
    plat::Routine PlaySecondAnim();
    plat::Routine PlayThirdAnim();
    plat::Routine PlayForthAnim();

private:
    ClipReactions clips_;
    // Moves the camera to the point's local position and size after delay seconds, then runs done,
    // which may be empty.
    void focus(const plat::Handle<CamFocusData>& data, std::function<void()> done, float delay = 0.0f);
    // Runs fn once when the skeleton completes the named clip.
    static void show(plat::Component* c, bool on);

    plat::Handle<CamFocuser> _camFocuser;
    glm::vec2 _initialSherifPos{0.0f};
    glm::vec2 _initialSherifScale{1.0f};
    std::vector<std::function<plat::Routine()>> _animExecutionOrder;
    plat::TweenRef _thidTween;
    plat::TweenRef _forthTween;
    // Shared by the steps: cleared at the start of each and set by the callback that ends it.
    bool stepCompleted_ = false;
    // Set by the first PlayAnimation and kept, so isPlaying() stays true after the scene too.
    bool isPlaying_ = false;
};

} // namespace game
