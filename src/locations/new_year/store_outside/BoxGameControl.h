#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>
#include <vector>

namespace plat {
class GameObject;
}

namespace game {

class ClickCatcher;
class ItemDefClick;
class ItemDefSwipe_2;

// Boxes stacked on a teddy bear: each swiped up or down slides off the stack, the next one below
// wakes, and after the last the bear shakes itself free.
class BoxGameControl : public plat::Component {
public:
    std::vector<plat::Handle<ItemDefSwipe_2>> items; // top first
    plat::Handle<plat::GameObject> box;
    plat::Handle<plat::GameObject> bearToMove;
    plat::Handle<plat::GameObject> bearTarget;
    plat::Handle<ClickCatcher> boxGroundCollect;
    plat::Handle<ItemDefClick> bearCollect;
    glm::vec2 upDownShiftMin{0.0f};
    glm::vec2 upDownShiftMax{0.0f};
    int finalSortingOrder = 40;

    void onStarted() override;
    void OnBoxSwiped(SwipeDirection direction, ItemDefSwipe_2& swiped, ItemDefSwipe_2* next);

private:
    void freeTheBear();
};

} // namespace game
