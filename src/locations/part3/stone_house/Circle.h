#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

// A ring of the door lock: a touch turns it an eighth, and the rings linked to it turn with it.
class Circle : public ItemDefClick {
public:
    static constexpr int rotationAmountPerCircle = 8;
    static constexpr float TURN = 0.5f;
    static constexpr float SOLVE_TURN = 1.0f;

    float _rightZRotation = 0.0f;
    std::vector<plat::Handle<Circle>> _moveByClick;
    plat::Action<> OnClickAnimationComplete;

    float currentZRotation() const { return _currentZRotation; }
    bool canTouch() const { return _canTouch; }

    void Initialize(Location* loc) override;
    using ItemDefClick::touchDown;
    void touchDown(glm::vec3 mouseWorldPos) override;
    void Rotate();
    // Stops the ring at 0 or 180 for good.
    void Solve();
    bool IsRightPlaced() const;

private:
    float _zRotationPerClick = 45.0f;
    float _currentZRotation = 0.0f;
    bool _canTouch = true;
};

} // namespace game
