#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// A fighter's health bar: the bar's fill slides to its place for the health, and the trailing
// bar behind it follows once the slide ends, so the health just lost shows for a moment.
class HP_Progress : public plat::Component {
public:
    static constexpr float time = 0.6f;

    plat::Handle<plat::GameObject> secondProgress;
    plat::Handle<plat::SpriteRenderer> progressMask;
    float maskMinPos = 0.0f; // local x at health 0
    float maskMaxPos = 0.0f; // local x at health 1
    float secondProgressMaxScale = 1.0f;

    void SetProgress(float t);
    // Full at once.
    void Reset();
};

} // namespace game
