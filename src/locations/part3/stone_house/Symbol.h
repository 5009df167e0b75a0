#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Action.h"

#include <glm/glm.hpp>

namespace game {

// A tile of the stone symbol: a touch shrinks it, turns it a quarter clockwise and brings it back.
class Symbol : public ItemDefClick {
public:
    static constexpr float SHRINK = 0.2f;
    static constexpr float TURN = 0.3f;
    static constexpr float SOLVE_TURN = 1.0f;

    float _rightZRotation = 0.0f;
    plat::Action<> OnClickAnimationComplete;
    glm::vec2 TouchScale{0.8f, 0.8f};

    float currentZRotation() const { return _currentZRotation; }
    bool canTouch() const { return _canTouch; }
    bool isTurning() const { return _turning; }

    void Initialize(Location* loc) override;
    using ItemDefClick::touchDown;
    void touchDown() override;
    void PlayTouchAnimation();
    // Turns the tile to its own angle for good.
    void Solve();
    // Bound in the scene.
    void EnableInteraction(bool enable) { _canTouch = enable; }
    bool IsRightPlaced() const;

private:
    void turn(float angle, float duration, bool touchAfter);

    glm::vec2 _initialScale{1.0f};
    float _currentZRotation = 0.0f;
    bool _canTouch = true;
    bool _turning = false;
};

} // namespace game
