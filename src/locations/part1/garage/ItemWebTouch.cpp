/*
 * Restarts the cobweb's wobble on each touch.
 */
#include "locations/part1/garage/ItemWebTouch.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemWebTouch::touchDown() {
    auto& tweens = engine().tweens();
    // The running tween is killed and the scale restored first; otherwise repeated touches would
    // start from a half-wobbled scale and distort the web.
    tweens.killTweensOf(gameObject());
    const glm::vec2 s = originScale();
    transform().setLocalScale({s, transform().localScale().z});
    tweens.punchScale(gameObject(), {0.1f, -0.1f, 0.0f}, 1.3f, 5, 1.0f).setEase(plat::Ease::Linear);
}

} // namespace game
