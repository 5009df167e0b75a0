#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Handle.h"

namespace game {

// The rock: a swipe left or right slides it aside for two seconds and the item under it can be
// taken; then it slides back.
class ItemRock : public ItemDefSwipe_2 {
public:
    static constexpr float MOVE_DUR = 0.25f;
    static constexpr float IDLE_TIME = 2.0f;

    enum class MoveState { none = 0, left = 1, right = 2, moving = 3 };

    float deltaMove = 1.0f;
    plat::Handle<ItemInter> itemUnderRock;
    float originPosX = 0.0f;
    float leftPos = 0.0f;
    float rightPos = 0.0f;
    MoveState state = MoveState::none;
    float timer = 0.0f;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    void onFrame() override;
    void resetTime() { timer = 0.0f; }
    void movedLeft();
    void movedRight();
    void moveToOrigin();

private:
    void slideTo(float x, MoveState arrived);
    void enableUnder(bool on);
};

} // namespace game
