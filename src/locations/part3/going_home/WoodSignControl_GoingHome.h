#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemMovedAfterSwiped;

// The fallen wooden sign: the brick swiped off it, the nail in its hole, then the hammer swings
// three blows and the sign hangs again, ready to take.
class WoodSignControl_GoingHome : public plat::Component {
public:
    static constexpr float SWING_ANGLE = 40.0f;
    static constexpr float SWING_TIME = 0.2f;
    static constexpr int SWING_LOOPS = 6; // one-way legs: three blows

    plat::Handle<ItemDefDrag_2> _hammer;
    plat::Handle<ItemDefDrag_2> _nail;
    plat::Handle<ItemMovedAfterSwiped> _woodBrick;
    plat::Handle<plat::GameObject> _animHammer;
    plat::Handle<ItemDefClick> FF_Sign;
    plat::AudioClipRef _hammerHit;

    int hits() const { return _hits; }

    void onStarted() override;
    void RegisterHammerPlacement();

private:
    bool _hitting = true;
    int _hits = 0;
};

} // namespace game
