/*
 * Shows health by sliding the fill between two local x positions, then scaling the trailing bar to
 * match. SetProgress animates and Reset jumps to full; both first stop a slide under way, so its
 * end cannot set the trail to an outdated health.
 */
#include "locations/part3/battle/HP_Progress.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void setTrailScale(const plat::Handle<plat::GameObject>& trail, float xScale) {
    if (plat::GameObject* go = trail.get()) {
        glm::vec3 s = go->transform().localScale();
        s.x = xScale;
        go->transform().setLocalScale(s);
    }
}

} // namespace

void HP_Progress::SetProgress(float t) {
    // clamp lets a NaN through, as comparisons with it are false, so it is turned into an empty
    // bar first.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    plat::SpriteRenderer* mask = progressMask.get();
    if (!mask) {
        setTrailScale(secondProgress, t * secondProgressMaxScale);
        return;
    }
    plat::GameObject& go = mask->gameObject();
    auto& tweens = engine().tweens();
    tweens.killTweensOf(go);
    plat::Handle<HP_Progress> self(this);
    // With the ends at -1 and 2, health 0.3 slides the fill to -0.1.
    tweens.moveLocalX(go, maskMinPos + t * (maskMaxPos - maskMinPos), time).onComplete([self, t] {
        if (self) {
            setTrailScale(self->secondProgress, t * self->secondProgressMaxScale);
        }
    });
}

void HP_Progress::Reset() {
    if (plat::SpriteRenderer* mask = progressMask.get()) {
        plat::GameObject& go = mask->gameObject();
        engine().tweens().killTweensOf(go);
        glm::vec3 p = go.transform().localPosition();
        p.x = maskMaxPos;
        go.transform().setLocalPosition(p);
    }
    setTrailScale(secondProgress, secondProgressMaxScale);
}

} // namespace game
