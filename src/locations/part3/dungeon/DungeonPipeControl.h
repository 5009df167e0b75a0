#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefSpin;
class ItemMovedAfterSwiped;

// The water pipe with a gap: the little pipe swiped out of its hiding place is dragged into the
// gap, which swaps the dummy valve for a working one; turning it makes water drip from the pipe
// until the bucket below is full.
class DungeonPipeControl : public plat::Component {
public:
    static constexpr float DROP_TIME = 0.45f;
    static constexpr float SPLASH_TIME = 0.45f;
    static constexpr float SHUT_TIME = 1.5f;
    static constexpr float SHUT_ANGLE = -360.0f;

    // The same object carries an ItemDefDrag_2, off until the pipe is out.
    plat::Handle<ItemMovedAfterSwiped> _liitlePipe;
    plat::Handle<ItemDefSpin> _pipeVintFake, _pipeVint;
    plat::Handle<plat::SpriteRenderer> _waterDrop, _waterSpilled;
    plat::AudioClipRef _waterDropSound;
    plat::Action<> OnWaterTurnedOn;
    bool PlayWaterDropSound = true;

    bool IsWaterTurnedOn() const { return _isWaterTurnedOn; }

    void onStarted() override;
    void TurnOnWater();
    void TurnOffWater();
    void RegisterPipePlacement();

private:
    void handOverThePipe();
    void swapTheValves();
    void drip();
    void splash();

    bool _isWaterTurnedOn = false;
};

} // namespace game
