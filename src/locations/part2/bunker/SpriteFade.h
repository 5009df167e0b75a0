#pragma once

#include "platform/tween/TweenRef.h"

namespace plat {
class SpriteRenderer;
class SkeletonAnimation;
class TweenManager;
} // namespace plat

namespace game {

// Alpha tweens on a sprite's or a skeleton's colour; the tween dies with the renderer.
plat::TweenRef fadeSprite(plat::TweenManager& tweens, plat::SpriteRenderer& sr, float alpha, float duration);
plat::TweenRef fadeSkeleton(plat::TweenManager& tweens, plat::SkeletonAnimation& sk, float alpha,
                            float duration);

} // namespace game
