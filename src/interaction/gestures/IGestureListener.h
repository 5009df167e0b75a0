#pragma once

#include "interaction/gestures/SwipeDirection.h"

#include <glm/glm.hpp>

namespace game {

// What a gesture detector tells the one listener on its object.
class IGestureListener {
public:
    virtual ~IGestureListener() = default;
    virtual void touchDown() = 0;
    virtual void touchDown(glm::vec3 mouseWorldPos) = 0;
    virtual void touchUp(bool isDragged) = 0;
    virtual void clicked() = 0;
    virtual void doubleClicked() = 0;
    virtual void dragged(glm::vec3 mouseWorldPos) = 0;
    virtual void swiped(SwipeDirection dir) = 0;
};

} // namespace game
