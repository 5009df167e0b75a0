#pragma once

#include "interaction/gestures/GestureAdapter.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
} // namespace plat

namespace game {

class ItemDefClick;
class ItemInter;

// The tool box on the high shelf: the first click brings it down, the second opens it, and three
// swipes rummage through it until the wrench shows.
class BoxControl : public GestureAdapter {
public:
    static constexpr const char* FALL = "animation";
    static constexpr const char* OPEN = "animation2";
    static constexpr const char* RUMMAGE_1 = "animation3";
    static constexpr const char* RUMMAGE_2 = "animation4";
    static constexpr const char* RUMMAGE_3 = "animation5";
    static constexpr const char* WRENCH_TAKEN = "animation6";
    static constexpr float JUMP_POWER = 0.75f;
    static constexpr float JUMP_DUR = 0.85f;

    plat::Handle<ItemDefClick> wrench;
    plat::Handle<ItemInter> box;
    plat::Handle<plat::SkeletonAnimation> boxAnim;
    glm::vec2 boxTargetPos{0.0f};
    plat::AudioClipRef wrenchAudioClip;
    plat::AudioClipRef boxDrop;
    plat::AudioClipRef boxOpen;

    int swipeCounter() const { return swipeCounter_; }
    int clickCounter() const { return clickCounter_; }

    void onStarted() override;
    void touchUp(bool isDragged) override { GestureAdapter::touchUp(isDragged); }
    // Bound in the scene.
    void boxClicked();
    void boxSwiped();
    void wrenchCollected();

private:
    void animCompleted(const plat::TrackEntry& entry);
    void eventTriggered(const plat::TrackEntry& entry, const plat::SkeletonEvent& event);
    void enableCollider(bool enable);

    int swipeCounter_ = 0;
    int clickCounter_ = 0;
};

} // namespace game
