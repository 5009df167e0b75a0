#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class CamFocusData;
class CamFocuser;
class Circle;
class ItemDefClick;
class MiniGameUI;

// The rings on the house door: the goal makes the lock blink; a click zooms in and opens the
// rings; lined up (or skipped) they open the door, once.
class DoorController : public plat::Component {
public:
    static constexpr float WIN_DELAY = 0.5f;
    static constexpr float SKIP_WIN_DELAY = 1.1f;
    static constexpr float COVER_BLINK = 0.6f;
    static constexpr float COVER_IN = 0.3f;
    static constexpr float COVER_OUT = 0.6f;
    static constexpr float LINE_BLINK = 1.0f;

    plat::Handle<plat::GameObject> _doorOpen;
    plat::Handle<plat::GameObject> _miniGame;
    plat::Handle<ItemDefClick> _miniGameOnDoor;
    std::vector<plat::Handle<Circle>> _circles;
    plat::Handle<MiniGameUI> _minigameUi;
    plat::Handle<CamFocusData> _cameraTarget;
    plat::Handle<plat::SpriteRenderer> _blackBackground;
    plat::Handle<plat::SpriteRenderer> _doorLine;
    plat::AudioClipRef _clueActivation;
    plat::Action<> OnMiniGameComplete;

    bool won() const { return _won; }

    void onStarted() override;
    // Called by the goal.
    void EnableGame();
    // Bound to the door item.
    void OpenMiniGame();
    void RegisterCircleClick();
    void SolveMiniGame();
    plat::Routine Win(float startDelay);

private:
    CamFocuser* focuser();

    plat::Handle<CamFocuser> _camFocuser;
    bool _won = false;
};

} // namespace game
