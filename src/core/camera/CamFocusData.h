#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace game {

// Placed at a focus point of a location: where and how far the camera zooms.
class CamFocusData : public plat::Component {
public:
    float camOrthoSize = 5.0f;
    float focusAnimDuration = 1.0f;
    plat::Ease ease = plat::Ease::Linear;
};

} // namespace game
