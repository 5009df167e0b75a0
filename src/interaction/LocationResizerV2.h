#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace game {

// Scales a location's background so its playable part fills the screen.
// Stand-in until the resizers step: only the starting scale the drag items read.
class LocationResizerV2 : public plat::Component {
public:
    float OriginScale() const { return originScale_; }

    void onStarted() override { originScale_ = transform().localScale().x; }

private:
    float originScale_ = 1.0f;
};

} // namespace game
