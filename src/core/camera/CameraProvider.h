#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// Gives every component the main camera without a scene reference.
class CameraProvider : public plat::Component {
public:
    static CameraProvider* shared() { return cameraProvider_; }

    plat::Handle<plat::Camera> cam;
    plat::Camera* Camera() const { return cam.get(); }

    void onCreated() override;
    void onDestroyed() override;

private:
    static inline CameraProvider* cameraProvider_ = nullptr;
};

} // namespace game
