#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// Feeds the viewfinder the camera's position every frame, so it shows what lies under it.
class PolaroidCamera : public plat::Component {
public:
    static constexpr const char* CameraPosition = "_CameraPosition";

    // The renderer whose material is the viewfinder's.
    plat::Handle<plat::SpriteRenderer> camMaterial;

    void onFrame() override;
};

} // namespace game
