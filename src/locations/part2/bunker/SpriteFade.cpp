/*
 * Fades a sprite or a skeleton to a given alpha by letting the tween manager read and write the
 * renderer's colour through callbacks.
 */
#include "locations/part2/bunker/SpriteFade.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenManager.h"

namespace game {

plat::TweenRef fadeSprite(plat::TweenManager& tweens, plat::SpriteRenderer& sr, float alpha, float duration) {
    // The callbacks hold a handle instead of the reference, so a step that runs after the renderer
    // is gone reads plain white and writes nothing.
    plat::Handle<plat::SpriteRenderer> h(&sr);
    return tweens.alpha(
        sr, [h] { return h ? h->color() : plat::Color::white(); },
        [h](const plat::Color& c) {
            if (h) {
                h->setColor(c);
            }
        },
        alpha, duration);
}

plat::TweenRef fadeSkeleton(plat::TweenManager& tweens, plat::SkeletonAnimation& sk, float alpha,
                            float duration) {
    plat::Handle<plat::SkeletonAnimation> h(&sk);
    return tweens.alpha(
        sk, [h] { return h ? h->color() : plat::Color::white(); },
        [h](const plat::Color& c) {
            if (h) {
                h->setColor(c);
            }
        },
        alpha, duration);
}

} // namespace game
