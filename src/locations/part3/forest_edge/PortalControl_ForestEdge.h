#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <functional>

namespace game {

// The sheriff's arrival through the portal: the arrival sound, then the black cover opens up
// and fades while the portal fades out; the location starts only once the portal has gone.
class PortalControl_ForestEdge : public plat::Component {
public:
    static constexpr float SOUND_LEAD = 2.0f;
    static constexpr float COVER_FADE = 3.3f;
    static constexpr float COVER_GROW = 3.5f;
    static constexpr float COVER_SCALE = 80.0f;
    static constexpr float PORTAL_FADE = 3.5f;

    plat::Handle<plat::SpriteRenderer> _blackBg;
    plat::Handle<plat::SkeletonAnimation> _portal;
    plat::AudioClipRef _portalExit;
    plat::TweenRef tween;

    // Run on the location; onComplete comes when the portal has faded (never if it is gone first).
    plat::Routine StartAnimation(std::function<void()> onComplete);

    void onDestroyed() override;
};

} // namespace game
