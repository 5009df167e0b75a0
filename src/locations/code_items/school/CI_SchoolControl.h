#pragma once

#include "interaction/items/ClickCatcher.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

// The teacher: given her glasses, she puts them on; clicked then, she brings out the code item.
class CI_SchoolControl : public plat::Component {
public:
    static constexpr const char* IDLE = "1_idle";
    static constexpr const char* CLICK = "2_click";
    static constexpr const char* GLASS_PUT = "3_glasses";
    static constexpr const char* GLASS_IDLE = "4_idle";

    plat::Handle<plat::GameObject> codeItemPaper;
    plat::Handle<plat::SkeletonAnimation> teacherAnim;
    plat::AudioClipRef womenVoice;
    bool isGlassesPut = false;

    void onStarted() override;
    // Bound in the scene.
    void glassesPut();
    void teacherClicked();

private:
    void onComplete(const plat::TrackEntry& entry);
    ClickCatcher* catcher() const;

    ClipReactions clips_;
};

} // namespace game
