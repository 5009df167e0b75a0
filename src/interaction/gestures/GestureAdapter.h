#pragma once

#include "interaction/gestures/IGestureListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class GestureDetector;

// Base of gesture listeners: attaches itself to the detector on its own object and gives every
// gesture an empty hook.
class GestureAdapter : public plat::Component, public IGestureListener {
public:
    GestureDetector* gestureDetector() const { return gestureDetector_.get(); }

    // Derived classes call this first.
    void onStarted() override;

    void touchDown() override {}
    void touchDown(glm::vec3 mouseWorldPos) override { (void)mouseWorldPos; }
    void touchUp(bool isDragged) override { (void)isDragged; }
    void clicked() override {}
    void doubleClicked() override {}
    void dragged(glm::vec3 mouseWorldPos) override { (void)mouseWorldPos; }
    void swiped(SwipeDirection dir) override { (void)dir; }

private:
    plat::Handle<GestureDetector> gestureDetector_;
};

} // namespace game
