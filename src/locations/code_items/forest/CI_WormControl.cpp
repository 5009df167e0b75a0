/*
 * Turns a horizontal pull into the stretch of a worm object, while the hole's skeleton shows the
 * matching clip. Touching reveals the worm, dragging scales it and decides whether the pull is
 * long enough, and release hides it. After a long pull, interaction stays off until the crawl-in
 * clip completes.
 */
#include "locations/code_items/forest/CI_WormControl.h"

#include "core/sound/SoundManager.h"
#include "platform/anim/TrackEntry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

plat::Transform* CI_WormControl::wormTransform() const {
    plat::GameObject* go = worm.get();
    return go ? &go->transform() : nullptr;
}

void CI_WormControl::loop(const char* anim) {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, anim, true);
    }
}

void CI_WormControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    plat::Transform* w = wormTransform();
    if (w) {
        // Measured before the worm is hidden; a width of 2 gives a pull-out length of 3 and a
        // maximum of 8.
        if (auto* sr = w->gameObject().getComponent<plat::SpriteRenderer>()) {
            wormSize = sr->bounds().size();
        }
    }
    stretchPullOutLength = 1.5f * wormSize.x;
    stretchMaxLength = 4.0f * wormSize.x;
    loop(IDLE);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animCompleted(e); });
    }
    if (w) {
        w->gameObject().setActive(false);
        wormOriginScale = glm::vec2(w->localScale());
    }
}

void CI_WormControl::touchDown() {
    ItemInter::touchDown();
    loop(NO_WORM_IDLE);
    if (plat::Transform* w = wormTransform()) {
        w->gameObject().setActive(true);
    }
}

void CI_WormControl::dragged(glm::vec3 mouseWorldPos) {
    plat::Transform* w = wormTransform();
    if (!w) {
        return;
    }
    // Pulled to the left: how far the finger is from the hole.
    const float d = w->position().x - mouseWorldPos.x;
    // Outside this range the last scale stays. With width 2 and d = 5, k is 0.5: 2.5 times as
    // long, 0.7 of the original height.
    if (d >= wormSize.x && d < stretchMaxLength) {
        const float span = stretchMaxLength - wormSize.x;
        const float k = span > 0.0f ? std::clamp((d - wormSize.x) / span, 0.0f, 1.0f) : 0.0f;
        w->setLocalScale({d / wormSize.x, (0.4f + 0.6f * (1.0f - k)) * wormOriginScale.y, 1.0f});
        if (d > 0.3f * stretchMaxLength && !isStretched) {
            SoundManager::PlaySound(wormStretchedSound, 1.0f);
            isStretched = true;
        }
    }
    // Recomputed on each drag, so moving back towards the hole cancels the pull.
    shouldPulOut = d > stretchPullOutLength;
}

void CI_WormControl::touchUp(bool isDragged) {
    ItemInter::touchUp(isDragged);
    loop(IDLE);
    isStretched = false;
    if (plat::Transform* w = wormTransform()) {
        w->gameObject().setActive(false);
        w->setLocalScale({wormOriginScale.x, wormOriginScale.y, 0.0f});
    }
    if (shouldPulOut) {
        SoundManager::PlaySound(wormPulledOut, 1.0f);
        loop(GETTING_BACK);
        enableInteraction(false);
    }
    shouldPulOut = false;
}

void CI_WormControl::animCompleted(const plat::TrackEntry& e) {
    // Idle clips loop and complete too; only the crawl-in may restore interaction.
    if (e.animationName() != GETTING_BACK) {
        return;
    }
    loop(IDLE);
    enableInteraction(true);
}

} // namespace game
