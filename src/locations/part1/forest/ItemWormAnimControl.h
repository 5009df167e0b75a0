#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <string>

namespace plat {
class AudioSource;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefClick;

// The worm in the ground under the rock: pulled up far enough it pops out as the worm to find;
// released early it slips back.
class ItemWormAnimControl : public ItemInter {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* IDLE_COLLECT = "idle collect";
    static constexpr const char* STRETCH = "streach in";
    // A pull past this share of the visible height pops the worm.
    static constexpr float PULL_SHARE = 0.35f;
    enum class WormType { Type_1 = 0, Type_2 = 1, Type_3 = 2 };

    plat::Handle<ItemDefClick> wormFindable;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    WormType wormType = WormType::Type_1;
    plat::AudioClipRef wormStartSound;
    plat::AudioClipRef wormStretched;
    plat::AudioClipRef wormPopped;

    bool isPopped = false;
    glm::vec3 initScale{1.0f};
    float cameraH = 10.0f;
    float touchPos = 0.0f;
    bool isStretchedSoundPlayed = false;
    float stretchFactor = 0.0f;

    void Initialize(Location* loc) override;
    using ItemInter::touchDown;
    void touchDown(glm::vec3 worldPos) override;
    void dragged(glm::vec3 worldPos) override;
    void touchUp(bool isDragged) override;
    void rockMoved();
    std::string getAnimName(const std::string& name) const;

private:
    void animCompleted(const plat::TrackEntry& e);
    plat::Routine popOut();
    void play(const plat::AudioClipRef& clip);

    plat::Handle<plat::AudioSource> audioSource_;
    plat::Handle<plat::SpriteRenderer> sr_;
    ClipReactions clips_;
};

} // namespace game
