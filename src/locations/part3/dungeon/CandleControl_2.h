#pragma once

#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;
class ItemDefClick;

// The candelabra lit by a match that strikes as it is picked up: the wick catches as soon as the
// flame touches it, the candles' animation plays, and at its end the candles can be found.
class CandleControl_2 : public plat::Component {
public:
    // The flame's shape, only tested against points: it is kept out of the pointer's world.
    plat::Handle<plat::Collider2D> _matchFireCollider;
    plat::Handle<plat::GameObject> _candleHeadPointToBurn;
    plat::Handle<plat::Animator> _candlesAnimator;
    plat::Handle<ItemDefClick> FF_candles;
    plat::Handle<ItemDefDrag_2> _match;
    plat::Handle<plat::SpriteRenderer> _matchFireSpriteRenderer;

    bool isFlameOn() const { return _matchFireIsOn; }
    bool isBurned() const { return _candleBurned; }

    void onStarted() override;
    void onFrame() override;
    // An event at the end of the candles' animation.
    void OnCandleAnimationFinished();

private:
    void lightTheMatch();
    void putOut();

    plat::Handle<plat::SpriteRenderer> _matchSpriteRenderer;
    bool _matchFireIsOn = false;
    bool _movingBackAnimationIsPlaying = false;
    bool _candleBurned = false;
};

} // namespace game
