#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace plat {
class AudioSource;
struct SkeletonEvent;
class TrackEntry;
} // namespace plat

namespace game {

class ItemDefClick;
class MouseBunkerPreq;

// The sad snake: it cheers up while the caught mouse is carried, sulks again when the mouse is
// taken back, and hugs it once it is brought; its hearts can be taken only while the hug shows
// them.
class SnakeBunkerControl : public plat::Component {
public:
    static constexpr const char* IDLE_SAD = "idle";
    static constexpr const char* IDLE_HAPPY = "happy";
    static constexpr const char* IDLE_HEARTS = "loved";
    static constexpr const char* IDLE_NO_HEARTS = "loved_idle";

    plat::Handle<plat::SkeletonAnimation> snakeAnim;
    plat::Handle<MouseBunkerPreq> mouse;
    plat::Handle<ItemDefClick> hearts;
    plat::AudioClipRef hugsSound;
    plat::AudioClipRef snakeSound;

    void onStarted() override;
    void onDestroyed() override;
    // Bound to the mouse's drop at the snake and to the hearts' finish.
    void mousePlaced();
    void heartsCollected();

private:
    void OnMouseTouchedDown();
    void OnMouseMovedBackAfterOutsidePlaced();
    void onSnakeEventTriggered(const std::string& name);
    void loop(const char* clip);

    plat::Handle<plat::AudioSource> audio_;
    plat::ListenerToken eventToken_ = 0;
};

} // namespace game
