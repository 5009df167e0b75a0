#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class AudioSource;
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

class ClickCatcher;
class ItemInter;

// Velmira's dog on its bed: it barks when clicked and growls at the bone, but the ball wins it
// over and it trots off, leaving its bed free.
class DogControl : public plat::Component {
public:
    static constexpr const char* ANGRY_ANIM = "anger";
    static constexpr const char* CUTE_ANIM = "cute";
    static constexpr const char* HAPPY_ANIM = "happy";
    static constexpr const char* IDLE_ANIM = "idle";
    static constexpr const char* WALK_ANIM = "walk";
    static constexpr float WALK_DELAY = 0.4f;
    static constexpr float WALK_DUR = 1.0f;

    plat::Handle<ItemInter> bed;
    plat::Handle<plat::SkeletonAnimation> dogAnim;
    plat::AudioClipRef dogAngrySound;
    plat::AudioClipRef dogHappySound;
    std::vector<plat::AudioClipRef> dogBarks;
    float dogDownY = 0.0f;
    float dogX1 = 0.0f;
    float dogX2 = 0.0f;

    int barkCounter() const { return barkCounter_; }
    bool isBoneMoved() const { return isBoneMoved_; }

    void onStarted() override;
    // Bound in the scene.
    void ballMoved();
    void dogClicked();
    void giveBoneToDog();

private:
    void animEnded(const plat::TrackEntry& entry);
    void enableClicker(bool enable);
    void walkAway();

    plat::Handle<plat::AudioSource> audioSource_;
    plat::Handle<ClickCatcher> dogClicker_;
    int barkCounter_ = 0;
    bool isBoneMoved_ = false;
};

} // namespace game
