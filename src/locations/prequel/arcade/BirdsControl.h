#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class AudioSource;
}

namespace game {

class ItemInter;

// Two birds on the wire: the boy calls and the girl scolds him; given the bread he wins her over,
// she flies to him and hearts show.
class BirdsControl : public plat::Component {
public:
    static constexpr const char* BOY_IDLE = "idle";
    static constexpr const char* BOY_IDLE_HEART = "idle_2";
    static constexpr const char* BOY_CALLING = "summoner";
    static constexpr const char* GIRL_IDLE = "idle";
    static constexpr const char* GIRL_FLY = "fly";
    static constexpr const char* GIRL_ANGRY = "angry";

    plat::Handle<plat::SkeletonAnimation> boyAnim;
    plat::Handle<plat::SkeletonAnimation> girlAnim;
    glm::vec2 girlTargetPos{0.0f};
    plat::Handle<ItemInter> hearts;
    plat::AudioClipRef birdSound;

    void onStarted() override;
    void boyClicked();
    void heartsPlaced();

private:
    plat::Handle<plat::AudioSource> audio_;
    ClipReactions boyClips_;
    ClipReactions girlClips_;
};

} // namespace game
