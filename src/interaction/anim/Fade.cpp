/*
 * Starts colour tweens on sprites and skeletons and returns them so callers can chain or stop
 * them. The alpha fades share one template, while tint moves all four channels.
 */
#include "interaction/anim/Fade.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// Works for any renderer with engine, color and setColor. The getter and setter reach it through a
// handle: once it is gone, reads give a clear colour and writes are skipped.
template <class R>
plat::TweenRef fadeColour(R& r, float alpha, float duration) {
    plat::Handle<R> h(&r);
    return r.engine().tweens().alpha(
        r, [h] { return h ? h->color() : plat::Color::clear(); },
        [h](const plat::Color& c) {
            if (h) {
                h->setColor(c);
            }
        },
        alpha, duration);
}

} // namespace

plat::TweenRef fade(plat::SpriteRenderer& sprite, float alpha, float duration) {
    return fadeColour(sprite, alpha, duration);
}

plat::TweenRef fadeIn(plat::SpriteRenderer& sprite, float duration) {
    // Alpha drops to 0 before the object is activated; the other order could show the sprite at
    // its old alpha for a moment.
    sprite.setColor(sprite.color().withAlpha(0.0f));
    sprite.gameObject().setActive(true);
    return fade(sprite, 1.0f, duration);
}

plat::TweenRef fade(plat::SkeletonAnimation& skeleton, float alpha, float duration) {
    return fadeColour(skeleton, alpha, duration);
}

plat::TweenRef tint(plat::SpriteRenderer& sprite, plat::Color colour, float duration) {
    plat::Handle<plat::SpriteRenderer> h(&sprite);
    // Uses the general colour tween, since the alpha one would leave red, green and blue as they
    // are.
    return sprite.engine().tweens().to<plat::Color>(
        sprite, [h] { return h ? h->color() : plat::Color::clear(); },
        [h](const plat::Color& c) {
            if (h) {
                h->setColor(c);
            }
        },
        colour, duration);
}

} // namespace game
