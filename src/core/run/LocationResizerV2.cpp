/*
 * Places a background at the lower marker and picks one uniform scale from its playable share:
 * playableAreaX of its width and texMaxH of its height. onStarted must run first, since it finds
 * the sprite that Resize() measures. After that onFrame compares both shares with the values of
 * the last completed fit and calls Resize() on a difference.
 */
#include "core/run/LocationResizerV2.h"

#include "core/hub/GameManager.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace game {

void LocationResizerV2::onStarted() {
    bgSr_ = gameObject().getComponent<plat::SpriteRenderer>();
    // Read before the first Resize(), which overwrites the local scale.
    originScale_ = transform().localScale().x;
    Resize();
}

void LocationResizerV2::onFrame() {
    if (texMaxH != prevTex_) {
        Resize();
    }
    // A fit made just above has already stored both shares, so this does not run a second one in
    // the same frame.
    if (playableAreaX != prevPlayableAreaX_) {
        Resize();
    }
}

void LocationResizerV2::Resize() {
    plat::Log::line("RES__ RESIZE_IN RESIZER");
    GameManager* gm = GameManager::shared();
    plat::GameObject* topPoint = gm ? gm->topPoint.get() : nullptr;
    plat::GameObject* bottomPoint = gm ? gm->bottomPoint.get() : nullptr;
    plat::Camera* cam = gm ? gm->mainCamera.get() : nullptr;
    if (!topPoint || !bottomPoint || !cam) {
        plat::Log::warn("RES__", "no markers or camera on the game manager: '{}' keeps its size",
                        gameObject().name());
        // Leaves before the shares are stored, so a pending change stays pending and onFrame tries
        // again on the next frame.
        return;
    }
    const float bottom = bottomPoint->transform().position().y;
    const float visibleH = topPoint->transform().position().y - bottom;
    prevPlayableAreaX_ = playableAreaX;
    prevTex_ = texMaxH;
    // Scale 1 comes first because the bounds measured below must not include the previous fit.
    transform().setLocalScale(glm::vec3(1.0f));
    transform().setPosition({0.0f, bottom, 0.0f});

    const float sh = 2.0f * cam->orthographicSize();
    const float sw = sh * cam->aspect();
    plat::Log::line(fmt::format("RES__ sh: {}", sh));
    plat::Log::line(fmt::format("RES__ sw: {}", sw));

    const glm::vec3 bgSize = bgSr_ ? bgSr_->bounds().size() : glm::vec3(0.0f);
    const float pw = bgSize.x * playableAreaX;
    const float ph = bgSize.y * texMaxH;
    plat::Log::line(fmt::format("RES__ bgSize: ){} : {})", pw, ph));
    plat::Log::line(fmt::format("RES__ texMaxH: {}", texMaxH));
    plat::Log::line(fmt::format("RES__ playableAreaX: {}", playableAreaX));

    // With sw 10, a background 8 wide and playableAreaX 0.5, pw is 4 and the scale 2.5.
    float targetScale = sw / pw;
    // Compared with the playable height at scale 1, not at the width-fitted scale.
    if (visibleH < ph) {
        plat::Log::line("RES__ ON HEIGHT");
        targetScale = visibleH / ph;
    }
    plat::Log::line(fmt::format("RES__ targetScale: {}", targetScale));
    plat::Log::line(fmt::format("RES__ visibleScreenH: {}", visibleH));
    transform().setLocalScale({targetScale, targetScale, 1.0f});
}

} // namespace game
