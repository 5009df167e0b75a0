/*
 * Drives the chip's finishing show through two independent tweens, one on shader values of its
 * sprite and one on its rotation. Both are held as members so that a repeated start replaces them
 * and destruction stops them.
 */
#include "locations/prequel/bunker/VertexChip.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void VertexChip::onStarted() {
    // The renderer's material is its own copy already.
    sr_ = gameObject().getComponent<plat::SpriteRenderer>();
    if (plat::SpriteRenderer* sr = sr_.get()) {
        sr->material().setFloat(BLINK_P, 0.0f);
    }
}

void VertexChip::onDestroyed() {
    animTween_.kill();
    seq_.kill();
}

float VertexChip::blink() const {
    const plat::SpriteRenderer* sr = sr_.get();
    return sr ? sr->material().getFloat(BLINK_P) : 0.0f;
}

void VertexChip::activateAnimation() {
    auto& tw = engine().tweens();
    if (plat::SpriteRenderer* sr = sr_.get()) {
        plat::Handle<plat::SpriteRenderer> ref(sr);
        animTween_.kill();
        // Runs from the present blink value to 1, writing the same number to both shader values.
        // If the renderer is gone, the getter answers with the end value and the setter does
        // nothing.
        animTween_ = tw.to<float>(
                           *sr, [ref] { return ref ? ref->material().getFloat(BLINK_P) : 1.0f; },
                           [ref](const float& v) {
                               if (ref) {
                                   ref->material().setFloat(BLINK_P, v);
                                   ref->material().setFloat(GLOW, v); // what the renderer draws as lit
                               }
                           },
                           1.0f, BLINK_TIME)
                         .setEase(plat::Ease::Linear);
    }
    seq_.kill();
    // The wobble swings between the present angle and 8 degrees more, not to both sides: from 10
    // degrees it goes to 18 and back, 0.27 seconds each way, until killed.
    const glm::vec3 turned = transform().localEulerAngles() + glm::vec3(0.0f, 0.0f, WOBBLE_ANGLE);
    seq_ = tw.rotateLocal(gameObject(), turned, WOBBLE_LEG)
               .setEase(plat::Ease::Linear)
               .setLoops(-1, plat::LoopType::Yoyo);
}

} // namespace game
