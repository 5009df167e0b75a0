#pragma once

#include "locations/part3/clock_tower/MaskWipe.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

namespace game {

class ItemDefDrag_2;
class ItemDefSwipe_2;

// The paint can and the bell: the lid swiped off, the dry brush dipped in, and the purple brush
// painting the bell mask by mask.
class PaintControl : public plat::Component {
public:
    static constexpr float LID_TIME = 0.4f;
    static constexpr float DIP_DEPTH = 0.4f;
    static constexpr float DIP_TIME = 0.1f;
    static constexpr int DIP_LEGS = 4; // down and up twice
    static constexpr float MASK_REACH = 2.5f;

    plat::Handle<ItemDefSwipe_2> _paintCover;
    glm::vec3 _paintCoverTargetPos{0.0f}; // local
    plat::Handle<ItemDefDrag_2> _brush, _purpleBrush;
    std::vector<plat::Handle<plat::SpriteMask>> _masks;
    glm::vec3 _animationStartPosition{0.0f}; // local
    std::vector<glm::vec3> _animationPath;   // local
    plat::AudioClipRef _paintBellSound, _brushInPaint;
    plat::SceneEvent<> OnPaintAnimationComplete;
    plat::SceneEvent<> OnPaintSwipeComplete;

    void onStarted() override;

private:
    void lidSwiped();
    void brushDipped();
    void bellPainted();
};

} // namespace game
