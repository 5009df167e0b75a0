/*
 * Fades match and flame sprites in and out, first killing the tweens already running on a sprite
 * so that two never drive its alpha at once.
 */
#include "locations/part3/dungeon/MatchFlame.h"

#include "interaction/anim/Fade.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <utility>

namespace game {

void MatchFlame::light(plat::SpriteRenderer& flame) {
    flame.engine().tweens().killTweensOf(flame);
    // Starts from fully transparent, so the flame catches the same way even if an earlier fade
    // stopped halfway.
    flame.setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.0f});
    fade(flame, 1.0f, FLAME_IN);
}

void MatchFlame::inHand(plat::SpriteRenderer& match) {
    match.engine().tweens().killTweensOf(match); // its fade-out would hide it in the hand
    match.setColor(match.color().withAlpha(1.0f));
}

void MatchFlame::putOut(plat::SpriteRenderer* flame, plat::SpriteRenderer* match) {
    for (auto [sr, seconds] : {std::pair{flame, FLAME_OUT}, std::pair{match, MATCH_OUT}}) {
        // Either pointer may be null; the other sprite still fades.
        if (sr) {
            sr->engine().tweens().killTweensOf(*sr);
            fade(*sr, 0.0f, seconds);
        }
    }
}

} // namespace game
