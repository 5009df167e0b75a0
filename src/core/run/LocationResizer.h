#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// The older background resizer: fits the picture and a blurred backdrop to the screen.
class LocationResizer : public plat::Component {
public:
    plat::Handle<plat::SpriteRenderer> bluredBg;
    float texMaxH = 0.0f;

    void onStarted() override;
    void onFrame() override;
    void resize();

private:
    float prevTex_ = 0.0f;
};

} // namespace game
