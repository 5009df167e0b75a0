/*
 * Passes fire from a burning candle to a match and from the match to a wick, then lets two loose
 * candles be placed. Contact is polled in onFrame, where the flame's shape is tested against two
 * points in turn; the touch callbacks only reset the flags. _candleBurned ends the polling and at
 * the same time opens the placing of the candles, whose callbacks lead to the find.
 */
#include "locations/part3/dungeon/CandlesControl.h"

#include "core/run/Findable.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/dungeon/MatchFlame.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

bool contains(const plat::Collider2D& collider, const plat::GameObject& point) {
    return collider.overlapPoint(glm::vec2(point.transform().position()));
}

} // namespace

void CandlesControl::onStarted() {
    plat::Handle<CandlesControl> self(this);
    if (ItemDefDrag_2* match = _match.get()) {
        _matchSpriteRenderer = match->gameObject().getComponent<plat::SpriteRenderer>();
        match->onTouchedUp.add([self] {
            if (self) {
                self->putOut();
            }
        });
        match->onTouchedDown.add([self] {
            CandlesControl* c = self.get();
            if (!c) {
                return;
            }
            // Picking the match up is what allows it to catch fire again after a release.
            c->_movingBackAnimationIsPlaying = false;
            if (plat::SpriteRenderer* sr = c->_matchSpriteRenderer.get()) {
                MatchFlame::inHand(*sr);
            }
        });
    }
    for (ItemDefDrag_2* candle : {_dragableCandle.get(), _dragableCandle_1.get()}) {
        if (!candle) {
            continue;
        }
        // Asked at the time of placing, so a candle dropped too early is refused yet can be tried
        // again once the wick burns.
        candle->additionalConditionForPlacing.add([self] { return self && self->_candleBurned; });
        candle->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterCandlePlacement();
            }
        });
    }
}

void CandlesControl::onFrame() {
    plat::Collider2D* flame = _matchFireCollider.get();
    if (_candleBurned || !flame) {
        return;
    }
    plat::GameObject* burning = _fireCandleHeadPoint.get();
    // The match must be unlit and in hand: after a release the flag keeps it from catching fire if
    // its way back crosses the burning candle.
    if (!_matchFireIsOn && !_movingBackAnimationIsPlaying && burning && contains(*flame, *burning)) {
        if (plat::SpriteRenderer* fire = _matchFireSpriteRenderer.get()) {
            _matchFireIsOn = true;
            if (plat::SpriteRenderer* sr = _matchSpriteRenderer.get()) {
                fire->setSortingLayerName(sr->sortingLayerName());
                // The fire takes the match's layer and the next order up, so a match at order 5
                // gets its fire at 6 and is not drawn over it.
                fire->setSortingOrder(sr->sortingOrder() + 1);
            }
            MatchFlame::light(*fire);
        }
    }
    plat::GameObject* wick = _candleHeadPointToBurn.get();
    // Unlike the first test this one needs a lit match, so an unlit one held to the wick does
    // nothing.
    if (_matchFireIsOn && wick && contains(*flame, *wick)) {
        if (ItemDefDrag_2* match = _match.get()) {
            match->disableInteractionAtFinish = true;
            match->enableInteraction(false);
        }
        _candleBurned = true;
        if (plat::SpriteRenderer* fire = _candleBurnFire.get()) {
            fade(*fire, 1.0f, WICK_IN);
        }
    }
}

void CandlesControl::putOut() {
    _matchFireIsOn = false;
    _movingBackAnimationIsPlaying = true;
    MatchFlame::putOut(_matchFireSpriteRenderer.get(), _matchSpriteRenderer.get());
}

void CandlesControl::RegisterCandlePlacement() {
    ItemDefDrag_2* a = _dragableCandle.get();
    ItemDefDrag_2* b = _dragableCandle_1.get();
    // Runs after either candle is placed, in whichever order: the first call finds one standing
    // and does nothing, the second shows the find. If either handle is empty the find stays as it
    // is.
    if (a && b && a->isPlaced() && b->isPlaced()) {
        if (Findable* find = FF_Candle.get()) {
            find->gameObject().setActive(true);
        }
    }
}

} // namespace game
