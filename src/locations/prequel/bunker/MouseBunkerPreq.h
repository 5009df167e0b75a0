#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <glm/glm.hpp>

namespace game {

// The mouse that runs back and forth along the wall, smaller towards its far end. The first touch
// only catches it (it stops, scared, where it is); from the next touch on it is dragged like any
// item, and a drop elsewhere sends it back to where it was caught.
class MouseBunkerPreq : public ItemDefDrag_2 {
public:
    static constexpr const char* RUN = "run";
    static constexpr const char* SCARED = "scared";

    plat::Handle<plat::SkeletonAnimation> anim;
    glm::vec2 leftPos{0.0f};
    float leftScale = 1.0f;
    float speed = 1.0f;
    plat::AudioClipRef mouseClickedSound;

    bool isFirstClick() const { return isFirstClick_; }
    bool isRunning() const { return shouldMove_ && isFirstClick_; }
    bool isGoingLeft() const { return toLeft_; }

    void touchDown() override;
    void touchUp(bool isDragged) override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void Initialize(Location* loc) override;

private:
    void run();
    void legEnded();

    bool isFirstClick_ = true;
    bool shouldMove_ = true;
    bool toLeft_ = false;
    float legTime_ = 0.0f;
    plat::TweenRef scaleTween_;
};

} // namespace game
