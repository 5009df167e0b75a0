#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class Findable;
class ItemDefDrag_2;

// The candle stub lit from a burning candle: the match catches fire only when it is held into
// that candle's flame, and lights the stub's wick; then the two loose candles can be stood beside
// it, and once both stand their light shows a find.
class CandlesControl : public plat::Component {
public:
    static constexpr float WICK_IN = 0.4f;

    // The flame's shape, only tested against points: it is kept out of the pointer's world.
    plat::Handle<plat::Collider2D> _matchFireCollider;
    plat::Handle<plat::GameObject> _fireCandleHeadPoint;
    plat::Handle<plat::GameObject> _candleHeadPointToBurn;
    plat::Handle<ItemDefDrag_2> _match;
    plat::Handle<plat::SpriteRenderer> _matchFireSpriteRenderer;
    plat::Handle<plat::SpriteRenderer> _candleBurnFire;
    plat::Handle<ItemDefDrag_2> _dragableCandle, _dragableCandle_1;
    plat::Handle<Findable> FF_Candle;

    bool isFlameOn() const { return _matchFireIsOn; }
    bool isBurned() const { return _candleBurned; }

    void onStarted() override;
    void onFrame() override;

private:
    void putOut();
    void RegisterCandlePlacement();

    plat::Handle<plat::SpriteRenderer> _matchSpriteRenderer;
    bool _matchFireIsOn = false;
    bool _movingBackAnimationIsPlaying = false;
    bool _candleBurned = false;
};

} // namespace game
