#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/narrative/INarrativeCloudGestureDetection.h"
#include "ui/narrative/ScrollListenerRef.h"

namespace game {

// The scroll touches of a voiced cloud in the location: its collider's presses and drags, in
// world positions through the main camera.
class NarrativeCloudGestureDetector : public plat::Component, public INarrativeCloudGestureDetection {
public:
    void AddListener(INarrativeScrollGestureEventsHandler* listener) override { _currListener.set(listener); }
    void EnableInteraction(bool enable);

    void onStarted() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    glm::vec3 pointerInWorld() const;

    plat::Handle<plat::Camera> _camera;
    ScrollListenerRef _currListener;
    plat::Handle<plat::Collider2D> _collider;
};

} // namespace game
