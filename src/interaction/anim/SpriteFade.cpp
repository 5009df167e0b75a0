/*
 * Tweens a sprite's alpha from its current value to endAlpha; the handle makes reads and writes
 * harmless once the sprite is gone.
 */
#include "interaction/anim/SpriteFade.h"

#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

plat::TweenRef fadeSprite(plat::SpriteRenderer& sr, float endAlpha, float duration) {
    plat::Handle<plat::SpriteRenderer> s(&sr);
    return sr.engine().tweens().alpha(
        sr, [s] { return s ? s->color() : plat::Color::clear(); },
        [s](const plat::Color& c) {
            if (s) {
                s->setColor(c);
            }
        },
        endAlpha, duration);
}

} // namespace game
