#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenRef.h"

namespace game {

// Tweens the renderer's alpha to endAlpha; the tween dies with the renderer.
plat::TweenRef fadeSprite(plat::SpriteRenderer& sr, float endAlpha, float duration);

} // namespace game
