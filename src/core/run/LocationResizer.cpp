/*
 * Scales the object's sprite to the camera's width, or down to the gap between the game manager's
 * two marker points if it would be too tall, and stands it on the lower one. Both the start and
 * the frame check end in resize(), which records the texMaxH it used; a later difference triggers
 * the next fit.
 */
#include "core/run/LocationResizer.h"

#include "core/hub/GameManager.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace game {

void LocationResizer::onStarted() {
    resize();
}

void LocationResizer::onFrame() {
    if (texMaxH != prevTex_) {
        plat::Log::line("Resized tex");
        resize();
    }
}

void LocationResizer::resize() {
    GameManager* gm = GameManager::shared();
    plat::GameObject* topPoint = gm ? gm->topPoint.get() : nullptr;
    plat::GameObject* bottomPoint = gm ? gm->bottomPoint.get() : nullptr;
    plat::Camera* cam = gm ? gm->mainCamera.get() : nullptr;
    auto* sr = gameObject().getComponent<plat::SpriteRenderer>();
    if (!topPoint || !bottomPoint || !cam || !sr) {
        plat::Log::warn("RES__", "nothing to fit '{}' with", gameObject().name());
        // Recorded on failure too, so onFrame does not repeat the warning each frame; the next
        // attempt waits for texMaxH to change.
        prevTex_ = texMaxH;
        return;
    }
    const float bottom = cam->screenToWorldPoint(bottomPoint->transform().position()).y;
    const float top = cam->screenToWorldPoint(topPoint->transform().position()).y;
    prevTex_ = texMaxH;
    transform().setLocalScale(glm::vec3(1.0f));
    transform().setPosition({0.0f, bottom, 0.0f});

    const glm::vec3 size = sr->bounds().size();
    const float screenW = 2.0f * cam->orthographicSize() * cam->aspect();
    float s = screenW / size.x;
    transform().setLocalScale(glm::vec3(s));
    // With screenW 10, a 5 by 10 sprite, texMaxH 0.8 and a gap of 12, the width gives scale 2; the
    // used height 16 exceeds 12, so the scale becomes 12 / 8 = 1.5.
    if (top - bottom < sr->bounds().size().y * texMaxH) {
        s = (top - bottom) / (size.y * texMaxH);
        transform().setLocalScale(glm::vec3(s));
    }

    plat::SpriteRenderer* backdrop = bluredBg.get();
    if (!backdrop) {
        return;
    }
    plat::Log::line("Name: " + gameObject().name());
    plat::Transform* parent = transform().parent();
    plat::Log::line("Name parent: " + (parent ? parent->gameObject().name() : std::string()));
    const glm::vec3 b = backdrop->bounds().size();
    const float screenH = 2.0f * cam->orthographicSize();
    backdrop->transform().setLocalScale(glm::vec3(screenH / b.y));
    if (screenW > backdrop->bounds().size().x) {
        backdrop->transform().setLocalScale(glm::vec3(screenW / b.x));
    }
}

} // namespace game
