#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>
#include <vector>

namespace plat {
class SkeletonAnimation;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefClick;
class ItemDefSwipe_2;

// The girl knitting a hat: each swipe at her grows the hat a state; the swipe after the last
// state brings out the yarn ball.
class GirlThreadControl : public plat::Component {
public:
    enum class GirlAnimNames { animation2 = 0, animation3 = 1, animation4 = 2, animation5 = 3 };
    static const char* nameOf(GirlAnimNames n);

    plat::Handle<plat::SkeletonAnimation> _girl;
    plat::Handle<ItemDefSwipe_2> _swipeDetector;
    std::vector<plat::Handle<plat::SpriteRenderer>> _hatStates;
    plat::Handle<ItemDefClick> FF_YamBell;
    glm::vec2 _targetPos{0.0f};

    void onStarted() override;
    void RegisterHatSwipe();

    int swipeIndex() const { return _swipeIndex; }

private:
    plat::Handle<plat::SpriteRenderer> _currentState;
    int _swipeIndex = 0;
};

} // namespace game
