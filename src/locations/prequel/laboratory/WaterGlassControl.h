#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class SkeletonAnimation;
} // namespace plat

namespace game {

// The dripping plant: a glass put under it fills, and taking the glass leaves the plant dry.
class WaterGlassControl : public plat::Component {
public:
    static constexpr const char* DROP_IDLE = "drip";
    static constexpr const char* DROP_IN_GLASS = "water animation";
    static constexpr const char* IDLE_GLASS = "full water";
    static constexpr const char* IDLE_NO_GLASS = "last state";

    plat::Handle<plat::SkeletonAnimation> plantAnim;
    plat::AudioClipRef dropletSound;

    void onStarted() override;
    void glassPlaced();
    void glassCollected();

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
