#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

namespace plat {
class SpriteRenderer;
}

namespace game {

// One chip of the bunker's board: it knows its home place, and lights up and wobbles once the
// board is solved.
class VertexChip : public plat::Component {
public:
    static constexpr const char* BLINK_P = "_P";
    static constexpr const char* GLOW = "_B";
    static constexpr float BLINK_TIME = 2.0f;
    static constexpr float WOBBLE_ANGLE = 8.0f;
    static constexpr float WOBBLE_LEG = 0.27f;

    int originIndex = 0; // the slotIndex of its home place

    void onStarted() override;
    void onDestroyed() override;
    void activateAnimation();
    float blink() const;

private:
    plat::Handle<plat::SpriteRenderer> sr_;
    plat::TweenRef animTween_;
    plat::TweenRef seq_;
};

} // namespace game
