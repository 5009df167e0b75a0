#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The skeleton against the wall: tickled with the feather it laughs until it falls apart, and
// the insect that hid in its bones can be taken.
class SkeletonControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* IDLE_DOWN = "down";
    static constexpr const char* IDLE_DOWN_COLLECTED = "down2";
    static constexpr const char* LOUGH = "laugh";
    static constexpr const char* FALL = "falling_down";
    static constexpr float TICKLE_PASS = 0.2f;
    static constexpr int TICKLE_PASSES = 10;
    static constexpr float LAUGH_TIME = 2.0f;
    static constexpr float BONES_DELAY = 0.3f;

    plat::Handle<ItemDefClick> bug;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::GameObject> feather;
    float featherRotateDelta = 0.0f; // degrees
    plat::AudioClipRef featherSound;
    plat::AudioClipRef skeletonLaughing;
    plat::AudioClipRef skeletonBonesSound;
    plat::Handle<plat::AudioSource> audioSource;

    void onStarted() override;
    // Bound to the feather's finish and the insect's collection.
    void OnFeatherPlaced();
    void OnBugCollected();

private:
    plat::Routine tickle();
    bool _tickled = false;
};

} // namespace game
