#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

// Flips its sprite renderer through a list of frames, one every timeInterval seconds; the first
// shows timeInterval after the start. A non-looping animation stops on its last frame; started
// again, it plays from the first.
class FrameAnimation : public plat::Component {
public:
    std::vector<plat::Sprite> frames;
    float timeInterval = 0.1f;
    bool isPlayingOnStart = true;
    bool isLooping = false;

    void StartAnim();
    void StopAnim();

    bool isStopped() const { return isStopped_; }
    int nextFrameIndex() const { return ind_; }

    void onStarted() override;
    void onFrame() override;

private:
    float timer_ = 0.0f;
    int ind_ = 0;
    plat::Handle<plat::SpriteRenderer> sr_;
    bool isStopped_ = false;
};

} // namespace game
