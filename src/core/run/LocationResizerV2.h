#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// Scales a location's background (and the items under it) so its playable part fills the screen.
class LocationResizerV2 : public plat::Component {
public:
    float texMaxH = 0.5f;
    float playableAreaX = 0.5f;

    plat::SpriteRenderer* bgSr() const { return bgSr_.get(); }
    void setBgSr(plat::SpriteRenderer* sr) { bgSr_ = sr; }
    float OriginScale() const { return originScale_; }

    void onStarted() override;
    void onFrame() override;
    void Resize();

private:
    plat::Handle<plat::SpriteRenderer> bgSr_;
    float prevPlayableAreaX_ = 0.0f;
    float prevTex_ = 0.0f;
    float originScale_ = 1.0f;
};

} // namespace game
