/*
 * Lights a match while it is held and sets the candles burning when its flame shape covers the
 * wick. Touch callbacks only switch the flame and its flags, while onFrame polls for contact until
 * the candle burns. The candles' animation then reports its end through OnCandleAnimationFinished,
 * which makes them clickable.
 */
#include "locations/part3/dungeon/CandleControl_2.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/dungeon/MatchFlame.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CandleControl_2::onStarted() {
    ItemDefDrag_2* match = _match.get();
    if (!match) {
        return;
    }
    _matchSpriteRenderer = match->gameObject().getComponent<plat::SpriteRenderer>();
    plat::Handle<CandleControl_2> self(this);
    match->onTouchedUp.add([self] {
        if (self) {
            self->putOut();
        }
    });
    // Ends the pause begun by putOut: from release until the match is back in its place,
    // lightTheMatch refuses to strike it.
    match->onMovedBackAfterOutsidePlaced.add([self] {
        if (self) {
            self->_movingBackAnimationIsPlaying = false;
        }
    });
    match->onTouchedDown.add([self] {
        CandleControl_2* c = self.get();
        if (!c) {
            return;
        }
        c->lightTheMatch();
        if (plat::SpriteRenderer* sr = c->_matchSpriteRenderer.get()) {
            MatchFlame::inHand(*sr);
        }
    });
}

void CandleControl_2::lightTheMatch() {
    plat::SpriteRenderer* fire = _matchFireSpriteRenderer.get();
    if (_matchFireIsOn || _movingBackAnimationIsPlaying || !fire) {
        return;
    }
    _matchFireIsOn = true;
    if (plat::SpriteRenderer* sr = _matchSpriteRenderer.get()) {
        // A tween still running on the match's sprite would go on changing it after the match is
        // lit again.
        engine().tweens().killTweensOf(*sr);
    }
    MatchFlame::light(*fire);
}

void CandleControl_2::putOut() {
    _matchFireIsOn = false;
    _movingBackAnimationIsPlaying = true;
    MatchFlame::putOut(_matchFireSpriteRenderer.get(), _matchSpriteRenderer.get());
}

void CandleControl_2::onFrame() {
    plat::Collider2D* flame = _matchFireCollider.get();
    plat::GameObject* wick = _candleHeadPointToBurn.get();
    if (_candleBurned || !flame || !wick) {
        return;
    }
    if (!flame->overlapPoint(glm::vec2(wick->transform().position()))) {
        return;
    }
    if (ItemDefDrag_2* match = _match.get()) {
        match->disableInteractionAtFinish = true;
        match->enableInteraction(false);
    }
    if (plat::Animator* anim = _candlesAnimator.get()) {
        anim->setEnabled(true);
    }
    // From now on onFrame returns at its first test, so the match is disabled and the animator
    // switched on only once.
    _candleBurned = true;
}

// Interaction is enabled here and not on contact with the wick, so it waits for the animation's
// event.
void CandleControl_2::OnCandleAnimationFinished() {
    if (ItemDefClick* candles = FF_candles.get()) {
        candles->enableInteraction(true);
    }
}

} // namespace game
