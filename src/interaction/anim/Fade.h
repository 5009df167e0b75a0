#pragma once

#include "platform/render/Color.h"
#include "platform/tween/TweenRef.h"

namespace plat {
class SkeletonAnimation;
class SpriteRenderer;
} // namespace plat

namespace game {

// Tweens the alpha of a sprite's or a skeleton's colour to `alpha`, keeping its red, green and
// blue; the tween is bound to the renderer and dies with it.
plat::TweenRef fade(plat::SpriteRenderer& sprite, float alpha, float duration);
plat::TweenRef fade(plat::SkeletonAnimation& skeleton, float alpha, float duration);
// Shows the sprite's object at alpha 0 and fades it in to alpha 1: something that appears.
plat::TweenRef fadeIn(plat::SpriteRenderer& sprite, float duration);
// Tweens a sprite's whole colour, alpha included, to `colour`; bound to the renderer.
plat::TweenRef tint(plat::SpriteRenderer& sprite, plat::Color colour, float duration);

} // namespace game
