#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Action.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/Ease.h"

#include <glm/glm.hpp>

namespace game {

// Swiped away to a local point; when the completion condition refuses, it slides back and can
// be swiped again.
class ItemMovedAfterSwiped : public ItemDefSwipe_2 {
public:
    glm::vec2 destPoint{0.0f}; // local
    float dur = 1.0f;
    plat::Ease ease = plat::Ease::Linear;
    plat::SceneEvent<> OnStartMoving;
    plat::Predicate<SwipeDirection> additionalConditionForCompletion;

    glm::vec3 destPos() const { return destPos_; }
    SwipeDirection swipedDirection() const { return swipedDirection_; }
    bool isSwipeSoundPlayed() const { return isSwipeSoundPlayed_; }

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    void playActionFinishedSound() override;
    void actionFinished() override;

private:
    void moveEnded();

    glm::vec3 destPos_{0.0f};
    SwipeDirection swipedDirection_ = SwipeDirection::up;
    bool isSwipeSoundPlayed_ = false;
};

} // namespace game
