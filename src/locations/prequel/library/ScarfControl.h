#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class ItemDefClick;

// The knitting woman: given the ball of thread she knits the scarf; the knife cuts open the flap
// of her bag.
class ScarfControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* CLICK = "fake";
    static constexpr const char* SCARFING = "animation";

    plat::Handle<plat::SkeletonAnimation> womenAnim;
    plat::Handle<ItemDefClick> scarf;
    plat::Handle<plat::GameObject> knife;
    glm::vec2 knifeStartPos{0.0f};
    glm::vec2 knifeEndPos{0.0f};
    plat::Handle<plat::GameObject> openedFlap;
    plat::AudioClipRef womenSound;

    void onStarted() override;
    void womenTouched();
    void threadBallPlaced();
    void knifePlaced();

private:
    void animCompleted(const plat::TrackEntry& entry);
    void enableWoman(bool enable);

    plat::Handle<plat::AudioSource> audio_;
    ClipReactions clips_;
};

} // namespace game
